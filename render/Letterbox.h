#pragma once
// The fit of the game's logical screen (portrait, y up, origin bottom-left) into a window's
// pixels (y down, origin top-left): scaled uniformly as large as it fits, centred, with bars on
// the two sides that are left over.
#include "engine/Math.h"

namespace pawvilla {

struct Letterbox {
    Vec2 logical{540, 960};
    int pixelWidth = 540;
    int pixelHeight = 960;
    float scale = 1;    // pixels per logical unit
    float offsetX = 0;  // left bar, pixels
    float offsetY = 0;  // top bar, pixels

    static Letterbox fit(Vec2 logical, int pixelWidth, int pixelHeight);

    // Logical point -> pixel point.
    Vec2 toPixels(Vec2 logicalPoint) const;
    // Pixel point -> logical point (may lie outside the logical screen when it is on a bar).
    Vec2 toLogical(Vec2 pixelPoint) const;
    // Whether a pixel point lies on the game's picture rather than on a bar.
    bool inContent(Vec2 pixelPoint) const;
    // The logical point nearest to a pixel point that is still on the screen.
    Vec2 toLogicalClamped(Vec2 pixelPoint) const;

    // The picture's own pixel rectangle, as integers (x, y from the top-left, width, height).
    int contentX() const;
    int contentY() const;
    int contentWidth() const;
    int contentHeight() const;
};

// Window coordinates (points) -> drawable pixels, for windows whose drawable is larger than the
// window on high-density screens.
Vec2 windowToPixels(Vec2 windowPoint, int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

}  // namespace pawvilla
