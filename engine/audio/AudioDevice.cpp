/*
 * Keeps the back-end-independent state of voices and passes changes on to the back end's hooks. A
 * handle is a slot index plus a generation, and calls that take one resolve it through Find, so a
 * stale handle goes no further. A voice's own settings reach the hooks at once; mixer changes wait
 * for Update, which compares revisions before it advances the back end.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenALAudioDevice.h"
#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<AudioDevice> AudioDevice::Create(bool headless, const std::string& deviceName) {
    if (headless) return std::make_unique<NullAudioDevice>();
    std::string whyNot;
    if (auto device = OpenALAudioDevice::Open(deviceName, whyNot)) return device;
    Log::Info("audio: no sound device could be opened (" + whyNot + "); the game runs silent");
    return std::make_unique<NullAudioDevice>();
}

float AudioDevice::PlaybackRate(float pitch) {
    if (!std::isfinite(pitch)) return 1.0f;
    // The sign is dropped here: -2 gives 2, and 0 gives 0.01. The voice itself keeps the signed
    // pitch.
    return std::clamp(std::fabs(pitch), kMinRate, kMaxRate);
}

AudioVoiceId AudioDevice::CreateVoice() {
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = uint32_t(voices.size());
        voices.emplace_back();
    }
    Voice& v = voices[slot];
    const uint32_t generation = v.generation;
    // Clears what the slot's last voice left behind but keeps the generation, without which old
    // handles would match again.
    v = Voice{};
    v.generation = generation;
    v.alive = true;
    ++liveVoices;
    Acquire(slot);
    return {slot, generation};
}

void AudioDevice::DestroyVoice(AudioVoiceId id) {
    Voice* v = Find(id);
    if (!v) return;
    // Runs while the slot still holds its clip and settings, before they are dropped.
    Release(id.index);
    v->clip.reset();
    v->alive = false;
    // Zero is the "no voice" generation, so skip it when the counter wraps.
    if (++v->generation == 0) v->generation = 1;
    freeSlots.push_back(id.index);
    --liveVoices;
}

bool AudioDevice::IsValid(AudioVoiceId id) const { return Find(id) != nullptr; }

AudioDevice::Voice* AudioDevice::Find(AudioVoiceId id) {
    return const_cast<Voice*>(static_cast<const AudioDevice*>(this)->Find(id));
}

const AudioDevice::Voice* AudioDevice::Find(AudioVoiceId id) const {
    if (!id || id.index >= voices.size()) return nullptr;
    const Voice& v = voices[id.index];
    return v.alive && v.generation == id.generation ? &v : nullptr;
}

float AudioDevice::SlotGain(uint32_t slot) const {
    const Voice& v = voices[slot];
    // Volume 0.5 in a group at -20 dB (gain 0.1) gives 0.05. The slot is not checked, so callers
    // must pass a valid one.
    return v.volume * mixer.GroupGain(v.group);
}

void AudioDevice::SetClip(AudioVoiceId id, std::shared_ptr<const AudioClip> clip) {
    Voice* v = Find(id);
    if (!v) return;
    // Halted before the swap, so the old clip is still held by the voice while the back end stops
    // playing it.
    Halt(id.index);
    v->clip = std::move(clip);
}

void AudioDevice::SetVolume(AudioVoiceId id, float volume) {
    Voice* v = Find(id);
    if (!v) return;
    // NaN is tested on its own because a comparison with it is false and would not reliably bring
    // it to zero.
    v->volume = std::isnan(volume) ? 0.0f : std::max(volume, 0.0f);
    ApplyGain(id.index, SlotGain(id.index));
}

void AudioDevice::SetPitch(AudioVoiceId id, float pitch) {
    Voice* v = Find(id);
    if (!v) return;
    v->pitch = pitch;
    ApplyRate(id.index, PlaybackRate(pitch));
}

void AudioDevice::SetGroup(AudioVoiceId id, AudioGroupId group) {
    Voice* v = Find(id);
    if (!v) return;
    v->group = group;
    ApplyGain(id.index, SlotGain(id.index));
}

void AudioDevice::SetLoop(AudioVoiceId id, bool loop) {
    Voice* v = Find(id);
    if (!v) return;
    v->loop = loop;
    ApplyLoop(id.index, loop);
}

void AudioDevice::Play(AudioVoiceId id) {
    Voice* v = Find(id);
    if (!v) return;
    // Halting first makes a playing voice start over, and leaves one without a clip stopped.
    Halt(id.index);
    if (v->clip) Start(id.index);
}

void AudioDevice::Stop(AudioVoiceId id) {
    if (Find(id)) Halt(id.index);
}

bool AudioDevice::IsPlaying(AudioVoiceId id) const { return Find(id) && Playing(id.index); }

const std::shared_ptr<const AudioClip>& AudioDevice::Clip(AudioVoiceId id) const {
    // The getter returns a reference, so the answer for a stale handle needs an object that
    // outlives the call.
    static const std::shared_ptr<const AudioClip> none;
    const Voice* v = Find(id);
    return v ? v->clip : none;
}

float AudioDevice::Volume(AudioVoiceId id) const {
    const Voice* v = Find(id);
    // Read from a fresh Voice, so the answer stays in step with the default declared in the
    // struct.
    return v ? v->volume : Voice{}.volume;
}

float AudioDevice::Pitch(AudioVoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->pitch : Voice{}.pitch;
}

AudioGroupId AudioDevice::Group(AudioVoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->group : kNoAudioGroup;
}

bool AudioDevice::Loop(AudioVoiceId id) const {
    const Voice* v = Find(id);
    return v && v->loop;
}

float AudioDevice::EffectiveGain(AudioVoiceId id) const {
    return Find(id) ? SlotGain(id.index) : 0.0f;
}

void AudioDevice::Update(double realDt) {
    // Several mixer changes between two updates cost one pass over the voices. Dead slots are
    // skipped, as the hooks expect live ones.
    if (appliedRevision != mixer.Revision()) {
        appliedRevision = mixer.Revision();
        for (uint32_t slot = 0; slot < voices.size(); ++slot)
            if (voices[slot].alive) ApplyGain(slot, SlotGain(slot));
    }
    Advance(realDt);
}

}  // namespace eng
