// A component that plays one clip: clip, volume, pitch, output group (by mixer group name) and
// loop, with Play, Stop and IsPlaying. It holds a voice of the provided AudioDevice, made on first
// use; a disabled or inactive source is silent, and the voice goes with the component.
//
// Authored: {"type": "AudioSource", "clip": "audio/x.wav", "volume": 1, "pitch": 1,
//            "outputGroup": "sound", "loop": false, "playOnStart": false}
#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    ~AudioSource() override;
    void Visit(Fields& f) override;

    std::shared_ptr<AudioClip> Clip() const { return clip.Get(); }
    void SetClip(std::shared_ptr<AudioClip> value);
    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    // A group of the device's mixer by name ("sound", "music"); "" plays ungrouped. An unknown
    // name logs an error naming this object and plays ungrouped.
    const std::string& OutputGroup() const { return outputGroup; }
    void SetOutputGroup(const std::string& group);

    // From the start of the clip; nothing without a clip, a device, or while inactive.
    void Play();
    void Stop();
    bool IsPlaying() const;

    AudioVoiceId Voice() const { return voice; }

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioDevice* VoiceDevice();  // the provided device with this source's voice, or null
    bool HasVoice() const;
    void ApplyGroup();
    void ReleaseVoice();

    AssetRef<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnStart = false;
    std::string outputGroup;

    AudioDevice* device = nullptr;  // the device that made `voice`
    AudioVoiceId voice;
};

}  // namespace eng
