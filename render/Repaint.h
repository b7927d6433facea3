#pragma once
// Which parts of a kept picture must be drawn again for the next frame. Each item of a frame is
// known by a hash of everything that decides its pixels and by the pixel box it may touch; where
// the items of two frames agree, so do their pixels, and only the boxes of the items that differ
// (where they were and where they are now) are repainted. A seated cat that changes its pose
// repaints the cat's box, not the room.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/DrawList.h"

namespace pawvilla {

// Whole pixels, from the top-left; x1 and y1 are just past the box.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * int64_t(y1 - y0); }
    bool overlaps(const PixelBox& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    PixelBox joined(const PixelBox& o) const;
    PixelBox cut(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

struct ShownItem {
    uint64_t hash = 0;
    PixelBox box;
    bool operator==(const ShownItem&) const = default;
};

struct RepaintPlan {
    bool whole = false;           // draw the whole picture (too much changed to pay off)
    std::vector<PixelBox> areas;  // otherwise these, none overlapping; empty: nothing changed
};

// What an item shows and the pixel box it may touch, `drawn` being the part of its node's space
// it covers (its rectangle, or the block a text was set in), cut to its clip and to `screen`.
ShownItem shownItemOf(const DrawItem& item, const Rect& drawn, const PixelBox& screen);

// At most this many areas: the rest is joined into them, each pass over the items costing a
// little on its own.
inline constexpr size_t kMaxRepaintAreas = 8;
// Past this share of the picture a whole paint is as cheap.
inline constexpr double kWholeRepaintShare = 0.6;

// The areas of `screen` to repaint to turn the picture of `before` into that of `after`.
RepaintPlan planRepaint(const std::vector<ShownItem>& before, const std::vector<ShownItem>& after,
                        const PixelBox& screen);

}  // namespace pawvilla
