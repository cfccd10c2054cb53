#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Absorbs the rounding of summed frame deltas (and of float rates) so that a 1 s clip ends after
// exactly 60 frames; a microsecond is far below anything audible.
constexpr double kEndSlack = 1e-6;
}  // namespace

double NullAudioDevice::Position(AudioVoiceId id) const {
    return IsPlaying(id) ? state[id.index].position : 0.0;
}

void NullAudioDevice::Acquire(uint32_t slot) {
    if (state.size() <= slot) state.resize(slot + 1);
    state[slot] = State{};
}

void NullAudioDevice::Start(uint32_t slot) {
    // A clip without frames has nothing to play, looped or not.
    state[slot] = State{VoiceAt(slot).clip->Length() > 0.0, 0.0};
}

void NullAudioDevice::Halt(uint32_t slot) { state[slot] = State{}; }

void NullAudioDevice::Advance(double realDt) {
    if (realDt <= 0.0) return;
    for (uint32_t slot = 0; slot < state.size(); ++slot) {
        State& s = state[slot];
        if (!s.playing) continue;
        const Voice& v = VoiceAt(slot);
        const double length = v.clip->Length();
        s.position += realDt * PlaybackRate(v.pitch);
        if (s.position + kEndSlack < length) continue;
        if (v.loop)
            s.position = std::max(0.0, s.position - length * std::floor((s.position + kEndSlack) / length));
        else
            s = State{};
    }
}

}  // namespace eng
