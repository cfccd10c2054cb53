// The audio service: plays sounds and music by id from two catalogues of authored AudioItems.
// Each play borrows a pooled AudioComponent, gives it a random clip of the item, its volume and
// pitch, routes it to the sound or music group of the mixer and follows it with a track routine
// (fade-out, loop, return to the pool). Also sets the mixer volumes in decibels, mutes both
// groups while an ad shows and fades everything out on a restart.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Data/AudioItem.h"
#include "game/Manager/IService.h"

class AudioComponent;
class PoolManager;

class AudioManager : public eng::Component, public IService {
public:
    // Settings keys of the stored volumes, and their value when nothing is stored.
    static constexpr const char* kSoundVolumeKey = "sound_volume_key";
    static constexpr const char* kMusicVolumeKey = "music_volume_key";
    static constexpr float kDefaultVolume = 0.8f;
    // What StopAudio turns both groups down to (-60 dB).
    static constexpr float kStoppedVolume = 0.001f;

    void Visit(eng::Fields& f) override;
    void OnDestroy() override;

    eng::Routine Init(ProgressCallback progress) override;

    void PlaySound(const std::string& id);
    void PlayMusic(const std::string& id);
    void PlayResources(const std::string& key, bool add);
    void Restart();

    // Linear volume, 0 to 1.
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void StopAudio();
    void ResumeAudio();

    // 20·log10(volume); silence (the mixer's floor) for 0, negatives and NaN, never -inf.
    static float VolumeToDecibels(float volume);

    // Read access for tools and tests.
    float SoundVolume() const { return soundVolume; }
    float MusicVolume() const { return musicVolume; }
    bool IsStopped() const { return isStopped; }
    const std::map<std::string, std::shared_ptr<AudioItem>>& Sounds() const { return sounds; }
    const std::map<std::string, std::shared_ptr<AudioItem>>& Music() const { return music; }
    // The sources lent for plays and not yet given back.
    std::vector<AudioComponent*> LentSources() const;

private:
    using Catalogue = std::map<std::string, std::shared_ptr<AudioItem>>;

    void Play(const std::string& id, bool isMusic);
    void SetVolume(const std::string& paramName, float volume);
    AudioComponent* GetUpdatedSource(const std::shared_ptr<AudioItem>& props);
    void ReturnSource(AudioComponent* source);

    eng::Routine LoadCatalogue(ProgressCallback progress, std::vector<eng::AssetRef<AudioItem>> references,
                               std::string key, Catalogue* catalogue);
    eng::Routine FadeRoutine(eng::Ref<AudioComponent> source, float startVolume, float targetVolume, float duration);
    eng::Routine TrackRoutine(eng::Ref<AudioComponent> component, std::shared_ptr<AudioItem> props, bool isMusic);
    eng::Routine RestartRoutine();

    // The mixer is the audio device's; these name its output groups.
    std::string soundMixer = "sound";
    std::string musicMixer = "music";
    std::vector<eng::AssetRef<AudioItem>> soundsReference;
    std::vector<eng::AssetRef<AudioItem>> musicReference;

    Catalogue sounds;
    Catalogue music;
    std::vector<eng::Ref<AudioComponent>> audio;
    // Sources a restart is fading out and has not given back yet.
    std::vector<eng::Ref<AudioComponent>> fadingOut;
    eng::Ref<PoolManager> poolManager;
    float soundVolume = 0;
    float musicVolume = 0;
    bool isStopped = false;
    float originalSoundVolume = 0;
    float originalMusicVolume = 0;
};
