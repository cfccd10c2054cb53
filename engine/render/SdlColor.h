// Engine colours (0..1 floats) as the bytes SDL draws with.
#pragma once
#include <SDL.h>

#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

inline Uint8 ColorByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline SDL_Color ToSdlColor(Color c) {
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

}  // namespace eng
