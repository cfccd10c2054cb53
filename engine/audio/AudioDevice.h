// The audio back end behind a handle-based voice API. A voice plays one clip at a volume and
// pitch through an output group of the mixer; effective gain = volume × the group's gain.
// OpenAL Soft plays voices for real; the null device keeps the same timing in silence. The engine
// calls Update with the real frame delta, so sound runs on whatever the game's time scale is.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoiceId.h"

namespace eng {

class AudioDevice {
public:
    // Playback speed is |pitch| clamped to this range (a pitch of 0 would hold a voice forever,
    // and OpenAL caps the speed anyway); a negative pitch plays the clip backwards.
    static constexpr float kMinRate = 0.01f;
    static constexpr float kMaxRate = 16.0f;

    // Headless: the null device. Otherwise OpenAL on deviceName (empty = the system default),
    // and when no device opens, the null device after one information line.
    static std::unique_ptr<AudioDevice> Create(bool headless, const std::string& deviceName = {});

    virtual ~AudioDevice() = default;
    virtual const char* BackendName() const = 0;

    AudioVoiceId CreateVoice();
    // Stops the voice; its handle and every copy go stale. A stale handle is ignored.
    void DestroyVoice(AudioVoiceId id);
    bool IsValid(AudioVoiceId id) const;
    size_t VoiceCount() const { return liveVoices; }

    // Setters on a stale handle do nothing; getters give the defaults. A new clip stops the voice.
    void SetClip(AudioVoiceId id, std::shared_ptr<const AudioClip> clip);
    void SetVolume(AudioVoiceId id, float volume);  // linear, ≥ 0
    void SetPitch(AudioVoiceId id, float pitch);    // takes effect at once; its sign at Play
    void SetGroup(AudioVoiceId id, AudioGroupId group);
    void SetLoop(AudioVoiceId id, bool loop);
    // From the start, also when already playing. Without a clip nothing plays.
    void Play(AudioVoiceId id);
    void Stop(AudioVoiceId id);
    bool IsPlaying(AudioVoiceId id) const;

    const std::shared_ptr<const AudioClip>& Clip(AudioVoiceId id) const;
    float Volume(AudioVoiceId id) const;
    float Pitch(AudioVoiceId id) const;
    AudioGroupId Group(AudioVoiceId id) const;
    bool Loop(AudioVoiceId id) const;
    float EffectiveGain(AudioVoiceId id) const;

    // Mixer changes reach playing voices at the next Update.
    AudioMixer& Mixer() { return mixer; }
    const AudioMixer& Mixer() const { return mixer; }

    // Once per frame with the real delta in seconds.
    void Update(double realDt);

    static float PlaybackRate(float pitch);

protected:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        AudioGroupId group = kNoAudioGroup;
        bool loop = false;
        bool alive = false;
        uint32_t generation = 1;
    };

    // Hooks by slot, called only for live voices: Acquire as a voice is made (slots are reused),
    // Release as it dies.
    virtual void Acquire(uint32_t slot) = 0;
    virtual void Start(uint32_t slot) = 0;  // play Voice(slot) from its start
    virtual void Halt(uint32_t slot) = 0;
    virtual bool Playing(uint32_t slot) const = 0;
    virtual void ApplyGain(uint32_t slot, float gain) = 0;
    virtual void ApplyRate(uint32_t slot, float rate) = 0;
    virtual void ApplyLoop(uint32_t slot, bool loop) = 0;
    virtual void Release(uint32_t slot) = 0;
    virtual void Advance(double realDt) = 0;

    const Voice& VoiceAt(uint32_t slot) const { return voices[slot]; }
    size_t SlotCount() const { return voices.size(); }
    float SlotGain(uint32_t slot) const;

private:
    Voice* Find(AudioVoiceId id);
    const Voice* Find(AudioVoiceId id) const;

    std::vector<Voice> voices;
    std::vector<uint32_t> freeSlots;
    size_t liveVoices = 0;
    AudioMixer mixer;
    uint64_t appliedRevision = 0;
};

}  // namespace eng
