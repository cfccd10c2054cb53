#include "engine/render/NineSlice.h"

#include <algorithm>

namespace eng {

namespace {
// Splits one axis: source cuts [0, a, length - b, length], destination cuts likewise with the
// border scaled, both borders shrunk alike when they would not fit.
void Cuts(int length, int a, int b, float dstStart, float dstLength, float scale, int src[4], float dst[4]) {
    a = std::clamp(a, 0, length);
    b = std::clamp(b, 0, length - a);
    float da = a * scale, db = b * scale;
    if (da + db > dstLength && da + db > 0) {
        float shrink = dstLength / (da + db);
        da *= shrink;
        db *= shrink;
    }
    src[0] = 0, src[1] = a, src[2] = length - b, src[3] = length;
    dst[0] = dstStart, dst[1] = dstStart + da, dst[2] = dstStart + dstLength - db, dst[3] = dstStart + dstLength;
}
}  // namespace

NineSlice NineSlice::Cut(int textureWidth, int textureHeight, SliceBorder border, const SDL_FRect& dst, float scale) {
    int sx[4], sy[4];
    float dx[4], dy[4];
    Cuts(textureWidth, border.left, border.right, dst.x, dst.w, scale, sx, dx);
    // Canvas y runs down: the top border comes first.
    Cuts(textureHeight, border.top, border.bottom, dst.y, dst.h, scale, sy, dy);
    NineSlice out;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SlicePiece p;
            p.src = {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            p.dst = {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (p.src.w <= 0 || p.src.h <= 0 || p.dst.w <= 0 || p.dst.h <= 0) continue;
            out.pieces[static_cast<size_t>(out.count++)] = p;
        }
    return out;
}

}  // namespace eng
