/*
 * Builds, combines and inverts 2D transforms that map x to a*x + c*y + tx and y to b*x + d*y + ty.
 */
#include "engine/Math.h"

#include <numbers>

namespace pawvilla {

Transform2D Transform2D::rotation(float degrees) {
    // Exact values at right angles, so a node turned by 90 degrees stays on whole units.
    float deg = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -90 becomes 270 here and still gets exact values.
    if (deg < 0) deg += 360.0f;
    float s, c;
    if (deg == 0) {
        s = 0;
        c = 1;
    } else if (deg == 90) {
        s = 1;
        c = 0;
    } else if (deg == 180) {
        s = 0;
        c = -1;
    } else if (deg == 270) {
        s = -1;
        c = 0;
    } else {
        double r = double(degrees) * std::numbers::pi / 180.0;
        s = float(std::sin(r));
        c = float(std::cos(r));
    }
    return {c, s, -s, c, 0, 0};
}

Transform2D Transform2D::trs(Vec2 t, float degrees, Vec2 s) {
    // The rightmost factor acts first: scale, then rotate, then move.
    return translation(t) * rotation(degrees) * scaling(s);
}

Transform2D Transform2D::operator*(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Transform2D Transform2D::inverse(bool* ok) const {
    float det = determinant();
    // A zero scale on either axis ends here, so callers that may meet one should pass `ok`.
    if (std::fabs(det) < 1e-12f) {
        if (ok) *ok = false;
        return {};
    }
    if (ok) *ok = true;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone through the inverted axes: scale 2 with tx = 10 gives 0.5 and -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace pawvilla
