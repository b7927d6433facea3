/*
 * Walks the node trees, turns visible images and texts into DrawItems, and hashes such items so
 * that two frames can be compared. A Walker goes down each tree, handing children the transform,
 * opacity and clip gathered so far, and appends to the one DrawList it refers to. Drawing order is
 * simply the order of appending, so nothing is sorted afterwards. The hashing reads finished items
 * only and never goes back to the nodes.
 */
#include "render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Node.h"

namespace pawvilla {

namespace {

// Pressed and disabled buttons are shown darker, as players expect from a button.
constexpr float kPressedShade = 0.78f;
constexpr float kDisabledShade = 0.6f;

// The negative y scale turns y-up into y-down. With scale 2, offsetY 10 and a logical height of
// 960, y = 960 lands on pixel row 10 and y = 0 on row 1930.
Transform2D letterboxTransform(const Letterbox& b) {
    // x' = ox + x*s, y' = oy + (H - y)*s
    return {b.scale, 0, 0, -b.scale, b.offsetX, b.offsetY + b.logical.y * b.scale};
}

// A clip that is off means no limit, so the other one is returned as it is. Rectangles that do not
// meet give a clip that is on with size 0: spans 0..100 and 150..200 give x0 = 150, x1 = 100 and
// so w = 0. It must stay on, since off would show everything.
PixelClip intersect(const PixelClip& a, const PixelClip& b) {
    if (!a.on) return b;
    if (!b.on) return a;
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {true, x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The box around all four transformed corners is taken, because the transform flips y and may turn
// the node, so no single corner is sure to be the top-left one. For a turned node the clip is
// therefore larger than the node itself.
PixelClip clipOf(const Node& n, const Transform2D& toPixels) {
    Rect r = n.localRect();
    Vec2 c[4] = {toPixels.apply(r.min), toPixels.apply({r.min.x, r.max().y}), toPixels.apply(r.max()),
                 toPixels.apply({r.max().x, r.min.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The edges are rounded and the size is taken from them, so rectangles sharing an edge still
    // meet: 10.4..20.6 becomes 10..21, width 11, where rounding the length 10.2 would give 10.
    int ix0 = int(std::lround(x0)), iy0 = int(std::lround(y0));
    return {true, ix0, iy0, std::max(0, int(std::lround(x1)) - ix0), std::max(0, int(std::lround(y1)) - iy0)};
}

struct Walker {
    const Transform2D screen;
    DrawList& out;

    // The opacity and clip are copies, so what one subtree changes does not reach its siblings.
    void visit(const Node& n, const Transform2D& parentToPixels, float groupAlpha, PixelClip clip) {
        if (!n.activeSelf() || n.isDestroying()) return;
        for (const auto* g : n.getComponents<CanvasGroup>())
            if (g->enabled()) groupAlpha *= g->alpha();
        // Opacity is only multiplied on the way down, so at zero nothing below could show and the
        // whole subtree is skipped.
        if (groupAlpha <= 0.0f) return;
        const Transform2D toPixels = parentToPixels * n.localTransform();
        if (clip.on && (clip.w <= 0 || clip.h <= 0)) return;

        const Button* button = n.getComponent<Button>();
        for (const auto& c : n.components()) {
            if (!c->isLive()) continue;
            if (const auto* img = dynamic_cast<const Image*>(c.get()))
                addImage(n, *img, button, toPixels, groupAlpha, clip);
            else if (const auto* txt = dynamic_cast<const Text*>(c.get()))
                addText(n, *txt, toPixels, groupAlpha, clip);
        }
        // Only the children get the narrower clip; the node's own images and texts above were
        // added with the inherited one.
        PixelClip childClip = n.clipsChildren() ? intersect(clip, clipOf(n, toPixels)) : clip;
        for (const auto& child : n.children()) visit(*child, toPixels, groupAlpha, childClip);
    }

    void addImage(const Node& n, const Image& img, const Button* button, const Transform2D& toPixels,
                  float alpha, const PixelClip& clip) {
        DrawItem d;
        d.node = &n;
        d.toPixels = toPixels;
        d.clip = clip;
        d.color = img.color();
        d.color.a *= alpha;
        SpriteRef sprite = img.sprite();
        // Only the button's target image reacts to its state. Disabled is tested before pressed,
        // so a disabled button never shows its pressed look, and a pressed sprite replaces the
        // darkening instead of adding to it.
        if (button && button->targetImage() == &img) {
            if (!button->isInteractable()) {
                d.color.r *= kDisabledShade;
                d.color.g *= kDisabledShade;
                d.color.b *= kDisabledShade;
            } else if (button->isPressed()) {
                if (button->pressedSprite()) {
                    sprite = button->pressedSprite();
                } else {
                    d.color.r *= kPressedShade;
                    d.color.g *= kPressedShade;
                    d.color.b *= kPressedShade;
                }
            }
        }
        if (d.color.a <= 0.0f) return;
        d.local = img.drawnLocalRect();
        if (d.local.size.x <= 0 || d.local.size.y <= 0) return;
        d.kind = sprite ? DrawItem::Kind::Picture : DrawItem::Kind::Box;
        d.sprite = sprite;
        // With a fill amount of 0.25, a horizontal fill ends at u1 = 0.25, while the other one
        // starts at v0 = 0.75 and so keeps the bottom quarter.
        if (img.type() == ImageType::Filled) {
            if (img.fillMethod() == FillMethod::Horizontal)
                d.u1 = img.fillAmount();
            else
                d.v0 = 1.0f - img.fillAmount();  // filled from the bottom; pictures store rows from the top
        }
        out.items.push_back(std::move(d));
    }

    void addText(const Node& n, const Text& t, const Transform2D& toPixels, float alpha,
                 const PixelClip& clip) {
        if (t.text().empty()) return;
        DrawItem d;
        d.kind = DrawItem::Kind::Text;
        d.node = &n;
        d.toPixels = toPixels;
        d.clip = clip;
        d.local = n.localRect();
        d.color = t.color();
        d.color.a *= alpha;
        if (d.color.a <= 0.0f || d.local.size.x <= 0 || d.local.size.y <= 0) return;
        d.text = t.text();
        d.fontSize = t.fontSize();
        // Without best fit the minimum is held at or below the font size: size 12 with a minimum
        // of 14 gives 12.
        d.minFontSize = t.bestFit() ? t.minFontSize() : std::min(t.minFontSize(), t.fontSize());
        d.bold = t.fontStyle() == FontStyle::Bold;
        d.wrap = t.wrap();
        d.hAlign = t.hAlign();
        d.vAlign = t.vAlign();
        out.items.push_back(std::move(d));
    }
};

// FNV-1a over the bytes of the values that make up an item.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // Hashes the raw bytes of the value, so use it only for types without padding, whose stray
    // bytes could differ between equal values.
    template <typename T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
};

}  // namespace

uint64_t drawItemHash(const DrawItem& d) {
    Hasher hs;
    hs.value(int(d.kind));
    // Copied into a plain float array so that no padding is hashed. Bits are compared, not
    // numbers: 0.0 and -0.0 hash differently, which costs at most a needless redraw.
    const float f[] = {d.toPixels.a,  d.toPixels.b,  d.toPixels.c,  d.toPixels.d,   d.toPixels.tx,
                       d.toPixels.ty, d.local.min.x, d.local.min.y, d.local.size.x, d.local.size.y,
                       d.u0,          d.v0,          d.u1,          d.v1,           d.color.r,
                       d.color.g,     d.color.b,     d.color.a};
    hs.bytes(f, sizeof f);
    const void* sprite = d.sprite.get();
    hs.value(sprite);
    if (d.sprite) {
        // A sprite freed and another made at its address must not pass for the same picture.
        const auto& file = d.sprite->file.native();
        hs.bytes(file.data(), file.size());
    }
    hs.bytes(d.text.data(), d.text.size());
    // The flags are widened to int so that the array has one element type and no gaps.
    const int i[] = {d.fontSize, d.minFontSize, d.bold,   d.wrap,   int(d.hAlign), int(d.vAlign),
                     d.clip.on,  d.clip.x,      d.clip.y, d.clip.w, d.clip.h};
    hs.bytes(i, sizeof i);
    return hs.h;
}

// Item hashes are fed in by position, so two items that swap places change the result too.
uint64_t DrawList::signature() const {
    Hasher hs;
    for (const auto& d : items) hs.value(drawItemHash(d));
    hs.value(items.size());
    return hs.h;
}

// Null roots are skipped. Each root starts with full opacity and a clip that is off.
DrawList buildDrawList(const std::vector<Node*>& roots, const Letterbox& box) {
    DrawList list;
    Walker w{letterboxTransform(box), list};
    for (const Node* r : roots)
        if (r) w.visit(*r, w.screen, 1.0f, {});
    return list;
}

}  // namespace pawvilla
