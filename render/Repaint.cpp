#include "render/Repaint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pawvilla {

PixelBox PixelBox::joined(const PixelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::cut(const PixelBox& o) const {
    PixelBox c{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return c.empty() ? PixelBox{} : c;
}

namespace {

// Boxes that never overlap: a new one swallows those it meets, and past the limit the two whose
// join wastes the least become one.
class Areas {
public:
    void add(PixelBox b) {
        if (b.empty()) return;
        for (bool met = true; met;) {
            met = false;
            for (size_t i = 0; i < boxes_.size(); ++i) {
                if (!boxes_[i].overlaps(b)) continue;
                b = b.joined(boxes_[i]);
                boxes_.erase(boxes_.begin() + std::ptrdiff_t(i));
                met = true;
                break;
            }
        }
        boxes_.push_back(b);
        if (boxes_.size() <= kMaxRepaintAreas) return;
        size_t bi = 0, bj = 1;
        int64_t least = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < boxes_.size(); ++i)
            for (size_t j = i + 1; j < boxes_.size(); ++j) {
                const int64_t waste =
                    boxes_[i].joined(boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
                if (waste < least) least = waste, bi = i, bj = j;
            }
        const PixelBox j = boxes_[bi].joined(boxes_[bj]);
        boxes_.erase(boxes_.begin() + std::ptrdiff_t(bj));
        boxes_.erase(boxes_.begin() + std::ptrdiff_t(bi));
        add(j);
    }
    std::vector<PixelBox> take() { return std::move(boxes_); }

private:
    std::vector<PixelBox> boxes_;
};

}  // namespace

ShownItem shownItemOf(const DrawItem& d, const Rect& drawn, const PixelBox& screen) {
    ShownItem item;
    item.hash = drawItemHash(d);
    const Transform2D& m = d.toPixels;
    const Vec2 c[4] = {m.apply(drawn.min), m.apply({drawn.min.x, drawn.max().y}), m.apply(drawn.max()),
                       m.apply({drawn.max().x, drawn.min.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Edges are rounded to whole pixels when drawn, and filtering may reach a pixel further.
    constexpr int kMargin = 2;
    constexpr float kFar = 1e6f;  // keeps the conversion in range for pictures far off screen
    PixelBox b{int(std::floor(std::clamp(x0, -kFar, kFar))) - kMargin,
               int(std::floor(std::clamp(y0, -kFar, kFar))) - kMargin,
               int(std::ceil(std::clamp(x1, -kFar, kFar))) + kMargin,
               int(std::ceil(std::clamp(y1, -kFar, kFar))) + kMargin};
    if (d.clip.on) b = b.cut({d.clip.x, d.clip.y, d.clip.x + d.clip.w, d.clip.y + d.clip.h});
    item.box = b.cut(screen);
    return item;
}

RepaintPlan planRepaint(const std::vector<ShownItem>& before, const std::vector<ShownItem>& after,
                        const PixelBox& screen) {
    Areas areas;
    auto add = [&](const ShownItem& item) { areas.add(item.box.cut(screen)); };
    if (before.size() == after.size()) {
        // The usual change: items that stay in their places with another pose, colour or place.
        for (size_t i = 0; i < after.size(); ++i)
            if (!(before[i] == after[i])) add(before[i]), add(after[i]);
    } else {
        // Items came or went: what lies between the first and the last difference is repainted,
        // where it was and where it is.
        size_t head = 0;
        while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
        size_t tail = 0;
        while (tail < before.size() - head && tail < after.size() - head &&
               before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        for (size_t i = head; i < before.size() - tail; ++i) add(before[i]);
        for (size_t i = head; i < after.size() - tail; ++i) add(after[i]);
    }
    RepaintPlan plan;
    plan.areas = areas.take();
    int64_t covered = 0;
    for (const PixelBox& b : plan.areas) covered += b.area();
    if (double(covered) > kWholeRepaintShare * double(screen.area())) {
        plan.whole = true;
        plan.areas.clear();
    }
    return plan;
}

}  // namespace pawvilla
