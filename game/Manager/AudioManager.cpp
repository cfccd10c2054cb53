/*
 * Turns a sound or music id into a play on a borrowed source and sees that the source comes back.
 * Init applies the stored volumes, connects the weapon sounds and fills the two catalogues. Play
 * looks up the item, GetUpdatedSource borrows and sets up a source, and TrackRoutine waits for the
 * end, fades, repeats and returns it. `audio` lists the sources out on loan, and fades and tracks
 * remember the loan number they began with. A restart fades what is playing, returns what is lent
 * and then ends the component's routines.
 */
#include "game/Manager/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Components/AudioComponent.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Weapon/WeaponSounds.h"

SWARM_COMPONENT(AudioManager);

namespace {

// A routine that outlives its play (a fade-in longer than the clip, a restart's fade) must leave
// the source alone once it is lent for another play.
bool OnLoan(const eng::Ref<AudioComponent>& source, uint64_t loan) {
    AudioComponent* c = source.Get();
    // Relies on BeginLoan changing the number for each lend: the component alone cannot tell an
    // old play from a new one, because the pool reuses it.
    return c && c->Loan() == loan && c->Source();
}

// The file name without folder or extension: "audio/coin.json" gives "coin".
std::string AssetName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

}  // namespace

void AudioManager::Visit(eng::Fields& f) {
    f.Field("soundMixer", soundMixer);
    f.Field("musicMixer", musicMixer);
    f.Field("soundsReference", soundsReference);
    f.Field("musicReference", musicReference);
    // An argument that is not a string becomes an empty id, which Play reports and refuses instead
    // of the conversion throwing.
    f.Method("PlaySound", eng::MethodFn([this](const eng::Json& id) {
                 PlaySound(id.is_string() ? id.get<std::string>() : std::string());
             }));
    f.Method("PlayMusic", eng::MethodFn([this](const eng::Json& id) {
                 PlayMusic(id.is_string() ? id.get<std::string>() : std::string());
             }));
}

// Takes back the callback that Init handed to WeaponSounds, which would otherwise outlive this
// component.
void AudioManager::OnDestroy() { WeaponSounds::SetPlayer({}); }

eng::Routine AudioManager::Init(ProgressCallback progress) {
    isStopped = false;
    poolManager = ServicesManager::Instance->Get<PoolManager>();

    // The stored volumes reach the mixer here: a settings slider whose authored value equals the
    // stored one never raises a change, and the groups would stay at 0 dB.
    eng::KeyValueStore* store = eng::Locator<eng::KeyValueStore>::Get();
    SetSoundVolume(store ? store->GetFloat(kSoundVolumeKey, kDefaultVolume) : kDefaultVolume);
    SetMusicVolume(store ? store->GetFloat(kMusicVolumeKey, kDefaultVolume) : kDefaultVolume);

    // Holds a Ref and tests it on each call, so a shot fired after the manager is gone plays
    // nothing. The callback is in place before the catalogues are filled; until its item is
    // loaded, an id is logged as unknown.
    WeaponSounds::SetPlayer([self = eng::Ref<AudioManager>(this)](const std::string& id) {
        if (AudioManager* manager = self.Get()) manager->PlaySound(id);
    });

    co_await LoadCatalogue(progress, soundsReference, "sound", &sounds);
    co_await LoadCatalogue(progress, musicReference, "music", &music);
    co_await eng::NextFrame{};
}

// Loads one asset at a time, checking once a frame whether it is done. The references and key are
// taken by value because the routine is suspended between frames and needs its own copies; the
// catalogue is a pointer and must outlive the routine. An asset that cannot be used is logged and
// skipped, so the rest still load.
eng::Routine AudioManager::LoadCatalogue(ProgressCallback progress, std::vector<eng::AssetRef<AudioItem>> references,
                                         std::string key, Catalogue* catalogue) {
    for (const eng::AssetRef<AudioItem>& reference : references) {
        auto load = eng::LoadAsync<AudioItem>(reference.Path());
        while (!load->IsDone()) {
            if (progress) progress(load->Progress(), key);
            co_await eng::NextFrame{};
        }
        std::shared_ptr<AudioItem> item = load->Result();
        if (!item) {
            eng::Log::Error("audio: the " + key + " asset \"" + reference.Path() + "\" could not be loaded; skipped");
            continue;
        }
        // GetUpdatedSource picks a clip without checking for an empty list, so items with none
        // must be kept out here.
        if (item->PlayableClips().empty()) {
            eng::Log::Error("audio: the " + key + " asset \"" + reference.Path() + "\" (id \"" + item->ID() +
                            "\") has no clip to play; skipped");
            continue;
        }
        // The first item with an id wins; a later one is only logged.
        if (catalogue->count(item->ID())) {
            eng::Log::Info("Дубляж id: " + item->ID() + " у объекта: " + AssetName(reference.Path()));
            continue;
        }
        // std::move is only a cast here, so the pointer is still set when ID() is read, whichever
        // argument is evaluated first.
        catalogue->emplace(item->ID(), std::move(item));
    }
}

void AudioManager::PlaySound(const std::string& id) { Play(id, false); }

void AudioManager::PlayMusic(const std::string& id) { Play(id, true); }

void AudioManager::Play(const std::string& id, bool isMusic) {
    const Catalogue& catalogue = isMusic ? music : sounds;
    auto it = catalogue.find(id);
    // An empty id is refused even if an item with an empty ID was catalogued.
    if (id.empty() || it == catalogue.end()) {
        eng::Log::Error("Звука с id: " + id + " не существует");
        return;
    }
    std::shared_ptr<AudioItem> props = it->second;
    AudioComponent* source = GetUpdatedSource(props);
    if (!source) return;
    // The mixer group is chosen before Play, so that the first samples already go through the
    // right volume.
    source->Source()->SetOutputGroup(isMusic ? musicMixer : soundMixer);
    source->Source()->Play();
    StartRoutine(TrackRoutine(source, std::move(props), isMusic));
}

AudioComponent* AudioManager::GetUpdatedSource(const std::shared_ptr<AudioItem>& props) {
    PoolManager* pool = poolManager.Get();
    AudioComponent* source = pool ? pool->GetAudioSource() : nullptr;
    if (!source) {
        eng::Log::Error("audio: no audio source to play \"" + props->ID() + "\" on");
        return nullptr;
    }
    eng::AudioSource* speaker = source->Source();
    // Checked before BeginLoan and before the source is listed, so the failed source goes straight
    // back to the pool and leaves no trace in `audio`.
    if (!speaker) {
        eng::Log::Error("audio: the audio-source template has no AudioSource; \"" + props->ID() + "\" is not played");
        pool->ReturnAudioSource(source);
        return nullptr;
    }
    // Must come before any fade is started below, since FadeRoutine remembers the loan number
    // current at its call.
    source->BeginLoan();
    // Keeps one entry per source, so that LentSources does not report it twice.
    if (std::none_of(audio.begin(), audio.end(), [source](const eng::Ref<AudioComponent>& a) { return a == source; }))
        audio.emplace_back(source);
    source->SetID(props->ID());

    // Catalogued items have at least one playable clip.
    const auto& clips = props->PlayableClips();
    speaker->SetClip(clips[size_t(eng::Random::Range(0, int(clips.size())))]);
    speaker->SetVolume(props->Volume());
    // Without the pitch option the pitch is set back to 1, because a pooled source may still carry
    // the one from its last play.
    speaker->SetPitch(props->Pitch() ? eng::Random::Range(props->MinPitch(), props->MaxPitch()) : 1.0f);
    if (props->FadeIn()) StartRoutine(FadeRoutine(source, 0, props->Volume(), props->FadeInDuration()));
    return source;
}

// Takes the source off the list and then hands it to the pool. A source that is not listed, such
// as one a restart is fading, still reaches the pool.
void AudioManager::ReturnSource(AudioComponent* source) {
    if (!source) return;
    std::erase_if(audio, [source](const eng::Ref<AudioComponent>& a) { return a == source; });
    if (PoolManager* pool = poolManager.Get()) pool->ReturnAudioSource(source);
}

// This is a plain function that returns the tween's routine, so the loan number is read at the
// call and not when the tween first runs. The volume moves in a straight line: from 0.8 to 0, a
// share of 0.25 gives 0.6.
eng::Routine AudioManager::FadeRoutine(eng::Ref<AudioComponent> source, float startVolume, float targetVolume,
                                       float duration) {
    // Writes only while the source is still lent for the play it was started for.
    uint64_t loan = source ? source->Loan() : 0;
    return eng::RunTween({.duration = duration,
                          .onUpdate =
                              [source, loan, startVolume, targetVolume](float share) {
                                  if (OnLoan(source, loan))
                                      source->Source()->SetVolume(startVolume + share * (targetVolume - startVolume));
                              },
                          .onComplete =
                              [source, loan, targetVolume] {
                                  // Sets the exact target, so rounding in the last update leaves
                                  // no remainder.
                                  if (OnLoan(source, loan)) source->Source()->SetVolume(targetVolume);
                              }});
}

// Follows one play from its start to the return of its source. The shared pointer keeps the item
// alive across the waits.
eng::Routine AudioManager::TrackRoutine(eng::Ref<AudioComponent> component, std::shared_ptr<AudioItem> props,
                                        bool isMusic) {
    uint64_t loan = component->Loan();
    std::shared_ptr<eng::AudioClip> clip = component->Source()->Clip();
    // Game time and the clip's own length, whatever the pitch: a track ends with the game's pace.
    float wait = clip ? float(clip->Length()) : 0.0f;
    // The fade takes up the end of the clip: 10 s with a 2 s fade-out waits 8 s and then fades for
    // 2 s.
    if (props->FadeOut()) wait -= props->FadeOutDuration();
    co_await eng::WaitForSeconds{wait};

    if (props->FadeOut()) {
        eng::RoutineHandle fade =
            StartRoutine(FadeRoutine(component, props->Volume(), props->FadeOutVolume(), props->FadeOutDuration()));
        co_await eng::WaitFor(fade);
    }
    // The repeat goes through Play again, so it draws a new clip and pitch and starts a track
    // routine of its own. It begins before this source is returned.
    if (props->Loop()) {
        if (isMusic)
            PlayMusic(props->ID());
        else
            PlaySound(props->ID());
    }
    // A restart may have given this source back already and lent it for another play.
    if (OnLoan(component, loan)) ReturnSource(component.Get());
}

void AudioManager::Restart() { StartRoutine(RestartRoutine()); }

eng::Routine AudioManager::RestartRoutine() {
    // Plays that start during the fade below collect in the emptied `audio`, apart from the ones
    // handled here.
    std::vector<eng::Ref<AudioComponent>> listed = std::move(audio);
    audio.clear();
    for (const eng::Ref<AudioComponent>& ref : listed) {
        AudioComponent* source = ref.Get();
        if (!source) continue;
        if (source->Source()->IsPlaying()) {
            // Starts from the current volume, so a source caught in the middle of a fade does not
            // jump.
            StartRoutine(FadeRoutine(ref, source->Source()->Volume(), 0, 1));
            // The list is a member, so overlapping restarts share it: the first to wake returns
            // the sources of both.
            fadingOut.push_back(ref);
        } else if (PoolManager* pool = poolManager.Get()) {
            // Its clip ended while game time stood still; the stop below ends its track routine,
            // so nothing else would give it back.
            pool->ReturnAudioSource(source);
        }
    }

    // As long as the fades started above.
    co_await eng::WaitForSeconds{1};

    // Everything still lent goes back before the stop ends the routines that would have returned
    // it: the faded sources, and those lent since the restart began. Sources already back are
    // ignored by the pool.
    std::vector<eng::Ref<AudioComponent>> out = std::move(fadingOut);
    fadingOut.clear();
    out.insert(out.end(), audio.begin(), audio.end());
    // Walks a copy, because ReturnSource erases from `audio`.
    for (const eng::Ref<AudioComponent>& ref : out) ReturnSource(ref.Get());
    audio.clear();
    // Comes last, since this routine is itself among those being ended.
    StopAllRoutines();
}

void AudioManager::SetSoundVolume(float volume) {
    soundVolume = volume;
    SetVolume("SoundVolume", volume);
}

void AudioManager::SetMusicVolume(float volume) {
    musicVolume = volume;
    SetVolume("MusicVolume", volume);
}

float AudioManager::VolumeToDecibels(float volume) {
    // log10(0) is -inf and NaN compares false: both are the mixer's silence.
    if (!(volume > 0)) return eng::AudioMixer::kSilenceDb;
    // 1 gives 0 dB, 0.8 about -1.9 dB and 0.001 gives -60 dB; the floor catches volumes so small
    // that the logarithm falls below it.
    return std::max(20.0f * std::log10(volume), eng::AudioMixer::kSilenceDb);
}

void AudioManager::SetVolume(const std::string& paramName, float volume) {
    if (eng::AudioDevice* device = eng::Locator<eng::AudioDevice>::Get())
        device->Mixer().SetFloat(paramName, VolumeToDecibels(volume));
}

void AudioManager::StopAudio() {
    // A second stop must not run: it would save 0.001 as the volume to go back to, and ResumeAudio
    // would leave both groups nearly silent.
    if (isStopped) return;
    isStopped = true;
    originalSoundVolume = soundVolume;
    originalMusicVolume = musicVolume;
    SetSoundVolume(kStoppedVolume);
    SetMusicVolume(kStoppedVolume);
}

void AudioManager::ResumeAudio() {
    // Without a stop before it there are no saved volumes, and the initial zeros would mute both
    // groups.
    if (!isStopped) return;
    isStopped = false;
    SetSoundVolume(originalSoundVolume);
    SetMusicVolume(originalMusicVolume);
}

void AudioManager::PlayResources(const std::string& key, bool add) {
    // Gold is the one resource with sounds here; other keys are ignored without a log entry.
    if (key != "gold") return;
    PlaySound(add ? "ui_add_coins" : "ui_spend_coins");
}

std::vector<AudioComponent*> AudioManager::LentSources() const {
    std::vector<AudioComponent*> out;
    for (const eng::Ref<AudioComponent>& ref : audio)
        if (AudioComponent* c = ref.Get()) out.push_back(c);
    return out;
}
