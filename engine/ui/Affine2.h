// A 2D affine map: p' = (a x + c y + tx, b x + d y + ty). Takes interface elements from their own
// space (y up, origin at the pivot) to canvas pixels (y down) through every parent on the way.
#pragma once
#include "engine/core/Math.h"

namespace eng {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise in a y-up space.
    static Affine2 Rotate(float degrees);
    // Translate, then rotate, then scale, as a Transform places its children.
    static Affine2 TRS(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2 operator*(const Affine2& inner) const;
    // The inverse; identity for a degenerate map (a zero scale).
    Affine2 Inverse() const;
    float Determinant() const { return a * d - b * c; }
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
};

}  // namespace eng
