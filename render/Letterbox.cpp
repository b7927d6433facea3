/*
 * Computes the scale and bars that fit the logical screen into a window, and converts points both
 * ways with them. fit() sets the values the other methods rely on, and y is flipped in each
 * direction.
 */
#include "render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace pawvilla {

Letterbox Letterbox::fit(Vec2 logical, int pixelWidth, int pixelHeight) {
    Letterbox lb;
    lb.logical = logical;
    lb.pixelWidth = std::max(pixelWidth, 1);
    lb.pixelHeight = std::max(pixelHeight, 1);
    // An empty logical size keeps scale 1 and no bars, avoiding a division by zero.
    if (logical.x <= 0 || logical.y <= 0) return lb;
    // The smaller ratio wins so that both sides fit: 540x960 in 1080x2400 gives min(2, 2.5) = 2,
    // offsetX 0 and offsetY (2400 - 1920) / 2 = 240.
    lb.scale = std::min(float(lb.pixelWidth) / logical.x, float(lb.pixelHeight) / logical.y);
    lb.offsetX = (float(lb.pixelWidth) - logical.x * lb.scale) * 0.5f;
    lb.offsetY = (float(lb.pixelHeight) - logical.y * lb.scale) * 0.5f;
    return lb;
}

Vec2 Letterbox::toPixels(Vec2 p) const {
    return {offsetX + p.x * scale, offsetY + (logical.y - p.y) * scale};
}

Vec2 Letterbox::toLogical(Vec2 p) const {
    if (scale <= 0) return {};
    return {(p.x - offsetX) / scale, logical.y - (p.y - offsetY) / scale};
}

bool Letterbox::inContent(Vec2 p) const {
    Vec2 l = toLogical(p);
    return l.x >= 0 && l.y >= 0 && l.x <= logical.x && l.y <= logical.y;
}

Vec2 Letterbox::toLogicalClamped(Vec2 p) const {
    Vec2 l = toLogical(p);
    return {std::clamp(l.x, 0.0f, logical.x), std::clamp(l.y, 0.0f, logical.y)};
}

int Letterbox::contentX() const {
    return int(std::lround(offsetX));
}
int Letterbox::contentY() const {
    return int(std::lround(offsetY));
}
int Letterbox::contentWidth() const {
    // Position and width are rounded separately, so the cap keeps the right edge inside the
    // window.
    return std::min(int(std::lround(logical.x * scale)), pixelWidth - contentX());
}
int Letterbox::contentHeight() const {
    return std::min(int(std::lround(logical.y * scale)), pixelHeight - contentY());
}

Vec2 windowToPixels(Vec2 p, int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return p;
    return {p.x * float(pixelWidth) / float(windowWidth), p.y * float(pixelHeight) / float(windowHeight)};
}

}  // namespace pawvilla
