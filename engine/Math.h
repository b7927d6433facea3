#pragma once
// Small 2D maths for the view tree. Coordinates are logical screen units with y pointing up and
// the origin at the bottom-left of the screen; rotations are in degrees, counter-clockwise.
#include <cmath>

namespace pawvilla {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    // Component-wise product (sizes times fractions, scales).
    constexpr Vec2 scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
    float length() const { return std::sqrt(x * x + y * y); }
};

// RGBA, each 0..1. `a` is the opacity.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {1, 1, 1, 0}; }
};

// Axis-aligned rectangle: `min` is the bottom-left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    constexpr Vec2 max() const { return min + size; }
    constexpr Vec2 center() const { return min + size * 0.5f; }
    constexpr float width() const { return size.x; }
    constexpr float height() const { return size.y; }
    // Edges included, so a point on the border of a button still counts as on it.
    constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform2D translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Transform2D scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Transform2D rotation(float degrees);
    // Translate * rotate * scale: the usual local transform of a node.
    static Transform2D trs(Vec2 t, float degrees, Vec2 s);

    Transform2D operator*(const Transform2D& o) const;  // this after o
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    // A degenerate transform (scale 0) has no inverse; the identity is returned and `ok` cleared.
    Transform2D inverse(bool* ok = nullptr) const;
};

inline float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

}  // namespace pawvilla
