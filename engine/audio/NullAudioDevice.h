// The silent back end (headless runs, machines without sound): a voice plays for its clip's
// length divided by its playback rate, looping ones forever, as Update advances real time.
#pragma once
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

class NullAudioDevice : public AudioDevice {
public:
    const char* BackendName() const override { return "null"; }

    // Seconds into the clip of a playing voice (0 when not playing); for tests and tools.
    double Position(AudioVoiceId id) const;

protected:
    void Acquire(uint32_t slot) override;
    void Start(uint32_t slot) override;
    void Halt(uint32_t slot) override;
    bool Playing(uint32_t slot) const override { return state[slot].playing; }
    void ApplyGain(uint32_t, float) override {}
    void ApplyRate(uint32_t, float) override {}
    void ApplyLoop(uint32_t, bool) override {}
    void Release(uint32_t slot) override { Halt(slot); }
    void Advance(double realDt) override;

private:
    struct State {
        bool playing = false;
        double position = 0.0;
    };
    std::vector<State> state;
};

}  // namespace eng
