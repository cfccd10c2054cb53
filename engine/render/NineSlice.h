// The nine pieces of a sliced (nine-slice) draw: a texture cut by its border (source pixels)
// into corners that keep their size, edges that stretch along one axis and a centre that
// stretches along both, mapped onto a destination rect. Borders wider than the destination
// shrink in proportion, so the corners never overlap.
#pragma once
#include <SDL_rect.h>

#include <array>

namespace eng {

struct SliceBorder {
    int left = 0, right = 0, top = 0, bottom = 0;  // source pixels
};

struct SlicePiece {
    SDL_Rect src{};
    SDL_FRect dst{};
};

struct NineSlice {
    std::array<SlicePiece, 9> pieces{};
    int count = 0;  // pieces with area on both sides, in pieces[0..count)

    // `scale`: destination pixels per source pixel of the border.
    static NineSlice Cut(int textureWidth, int textureHeight, SliceBorder border, const SDL_FRect& dst, float scale);
};

}  // namespace eng
