/*
 * Keeps the authored settings of a sound source and mirrors them onto a device voice that is made
 * at the first Play. Setters store the value first and forward it only while a voice exists;
 * VoiceDevice copies the stored clip, volume, pitch, loop and group into a fresh voice, so changes
 * made earlier still count. HasVoice guards uses of the kept device pointer, because the provided
 * device can be replaced between calls.
 */
#include "engine/audio/AudioSource.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"

namespace eng {

SWARM_COMPONENT(AudioSource);

AudioSource::~AudioSource() { ReleaseVoice(); }

void AudioSource::Visit(Fields& f) {
    f.Field("clip", clip);
    f.Field("volume", volume);
    f.Field("pitch", pitch);
    f.Field("outputGroup", outputGroup);
    f.Field("loop", loop);
    f.Field("playOnStart", playOnStart);
    f.Method("Play", [this] { Play(); });
    f.Method("Stop", [this] { Stop(); });
}

AudioDevice* AudioSource::VoiceDevice() {
    AudioDevice* current = Locator<AudioDevice>::Get();
    if (!current) {
        // Shared by all sources, so a run without a device logs one line and not one per Play.
        static bool told = false;
        if (!told) Log::Error("audio: no audio device was provided; sources stay silent");
        told = true;
        return nullptr;
    }
    if (!HasVoice()) {
        // First use, or the run's device was replaced (tests): a fresh voice with our settings.
        ReleaseVoice();
        device = current;
        voice = device->CreateVoice();
        device->SetClip(voice, clip.Get());
        device->SetVolume(voice, volume);
        device->SetPitch(voice, pitch);
        device->SetLoop(voice, loop);
        // Comes after `device` and `voice` are set, since ApplyGroup works on those members.
        ApplyGroup();
    }
    return device;
}

void AudioSource::ApplyGroup() {
    AudioGroupId group = kNoAudioGroup;
    if (!outputGroup.empty()) {
        group = device->Mixer().FindGroup(outputGroup);
        if (group == kNoAudioGroup)
            Log::Error("audio: " + Name() + " names the output group '" + outputGroup +
                       "', which the mixer does not have");
    }
    // Also sent when no group was found, which takes the voice out of the group it had before.
    device->SetGroup(voice, group);
}

void AudioSource::ReleaseVoice() {
    // After a device change HasVoice is false, so the old pointer is dropped without being
    // followed. A second call finds no device and does nothing, which lets both OnDestroy and the
    // destructor call this.
    if (HasVoice()) device->DestroyVoice(voice);
    device = nullptr;
    voice = {};
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    static const std::string kNone;
    const std::string& path = value ? value->Name() : kNone;
    clip.Set(value, path);  // copied into the kept storage: sources change clips at every play
    if (HasVoice()) device->SetClip(voice, clip.Get());
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (HasVoice()) device->SetVolume(voice, volume);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    if (HasVoice()) device->SetPitch(voice, pitch);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (HasVoice()) device->SetLoop(voice, loop);
}

void AudioSource::SetOutputGroup(const std::string& group) {
    outputGroup = group;
    if (HasVoice()) ApplyGroup();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    if (AudioDevice* d = VoiceDevice()) d->Play(voice);
}

void AudioSource::Stop() {
    if (HasVoice()) device->Stop(voice);
}

bool AudioSource::IsPlaying() const { return HasVoice() && device->IsPlaying(voice); }

bool AudioSource::HasVoice() const {
    // Only while the device that made the voice is still the provided one (so still alive).
    return device && device == Locator<AudioDevice>::Get() && device->IsValid(voice);
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

// The voice is kept, so a source that is enabled again can Play without making a new one.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseVoice(); }

}  // namespace eng
