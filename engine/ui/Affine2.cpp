/*
 * Builds, combines and inverts 2D affine maps, where (a, b) is the image of the x axis, (c, d)
 * that of the y axis and (tx, ty) that of the origin.
 */
#include "engine/ui/Affine2.h"

namespace eng {

Affine2 Affine2::Rotate(float degrees) {
    float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::TRS(Vec2 position, float degrees, Vec2 scale) {
    // Gives the product below for cosine 1 and sine 0, without the trigonometry.
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    return Translate(position) * Rotate(degrees) * Scale(scale);
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    // Scales multiply into the determinant: 1e-7 on both axes gives 1e-14, which counts as
    // degenerate.
    if (std::abs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace eng
