// Opaque handle to a voice of an AudioDevice. The generation makes a handle to a destroyed voice
// stale even after its slot is reused; the default handle names no voice.
#pragma once
#include <cstdint>

namespace eng {

struct AudioVoiceId {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(AudioVoiceId, AudioVoiceId) = default;
};

}  // namespace eng
