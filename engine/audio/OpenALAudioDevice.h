// The OpenAL Soft back end. A voice holds an OpenAL source only while it plays (sources are
// pooled and handed back when playback ends), so idle voices cost no device resources. Each clip
// becomes one buffer on first play, and a reversed copy the first time it plays at a negative
// pitch.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

class OpenALAudioDevice : public AudioDevice {
public:
    // Null with the reason in whyNot when the device or its context cannot be made.
    static std::unique_ptr<OpenALAudioDevice> Open(const std::string& deviceName,
                                                   std::string& whyNot);
    ~OpenALAudioDevice() override;
    OpenALAudioDevice(const OpenALAudioDevice&) = delete;
    OpenALAudioDevice& operator=(const OpenALAudioDevice&) = delete;

    const char* BackendName() const override { return "openal"; }
    const std::string& DeviceName() const { return deviceName; }

protected:
    void Acquire(uint32_t slot) override;
    void Start(uint32_t slot) override;
    void Halt(uint32_t slot) override;
    bool Playing(uint32_t slot) const override;
    void ApplyGain(uint32_t slot, float gain) override;
    void ApplyRate(uint32_t slot, float rate) override;
    void ApplyLoop(uint32_t slot, bool loop) override;
    void Release(uint32_t slot) override { Halt(slot); }
    void Advance(double realDt) override;

private:
    struct Buffers {
        std::shared_ptr<const AudioClip> clip;  // kept alive as long as its buffers
        ALuint forward = 0;
        ALuint reverse = 0;
    };

    OpenALAudioDevice(ALCdevice* device, ALCcontext* context, std::string deviceName);
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip, bool reversed);
    ALuint TakeSource();

    ALCdevice* device;
    ALCcontext* context;
    std::string deviceName;
    std::vector<ALuint> sources;      // by slot; 0 = not playing
    std::vector<ALuint> idleSources;  // made and free for reuse
    std::unordered_map<const AudioClip*, Buffers> buffers;
    bool reportedNoSource = false;
};

}  // namespace eng
