/*
 * Draws a list of items with an SDL renderer, either whole with paint() or, through
 * paintChanges(), into a kept texture where only the changed areas are drawn again. Both end in
 * drawItem(), which sets the clip and sends boxes, pictures and texts to drawQuad().
 * updateLetterbox() supplies the screen position that clipping, clearing and the kept texture's
 * size rely on, so it comes before painting. The clip last set is remembered in currentClip_; code
 * that changes the clip or the render target directly clears clipSet_ to have it set anew.
 */
#include "render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/Node.h"

namespace pawvilla {

namespace {

// Around the letterboxed picture, and under a scene that leaves parts of the screen empty.
constexpr SDL_Color kBarColour{24, 20, 30, 255};
// Used by both whole and partial painting, which must fill with the same colour or the repainted
// areas would show.
constexpr SDL_Color kScreenColour{44, 36, 52, 255};

Uint8 toByte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The on-screen size of the whole picture (not just its filled part), so a bar that fills up
// keeps one texture.
float longestSide(const DrawItem& d) {
    Vec2 ex = d.toPixels.applyVector({d.local.size.x, 0});
    Vec2 ey = d.toPixels.applyVector({0, d.local.size.y});
    // A bar showing u from 0 to 0.25 across 50 pixels counts as 200 wide. The lower limit avoids
    // dividing by zero for an empty range.
    float fullW = length(ex) / std::max(d.u1 - d.u0, 1e-3f);
    float fullH = length(ey) / std::max(d.v1 - d.v0, 1e-3f);
    const int sw = d.sprite->width(), sh = d.sprite->height();
    if (sw > 0 && sh > 0) {
        // The larger of the two scales is taken, so a stretched picture has enough pixels on both
        // axes: a 400 x 100 sprite shown at 200 x 100 has scales 0.5 and 1, giving 400.
        float k = std::max(fullW / float(sw), fullH / float(sh));
        return k * float(std::max(sw, sh));
    }
    return std::max(fullW, fullH);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer), pictures_(renderer), texts_(renderer, fonts) {}

SceneRenderer::~SceneRenderer() {
    if (kept_) SDL_DestroyTexture(kept_);
}

Letterbox SceneRenderer::updateLetterbox(Vec2 logicalSize) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox::fit(logicalSize, w, h);
    return box_;
}

void SceneRenderer::applyClip(const PixelClip& itemClip) {
    // Nothing is ever drawn on the bars, whatever sticks out of the screen.
    PixelClip screen{true, box_.contentX(), box_.contentY(), box_.contentWidth(), box_.contentHeight()};
    PixelClip c = screen;
    if (itemClip.on) {
        int x0 = std::max(screen.x, itemClip.x), y0 = std::max(screen.y, itemClip.y);
        int x1 = std::min(screen.x + screen.w, itemClip.x + itemClip.w);
        int y1 = std::min(screen.y + screen.h, itemClip.y + itemClip.h);
        c = {true, x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    if (areaSet_) {
        PixelBox cut = PixelBox{c.x, c.y, c.x + c.w, c.y + c.h}.cut(area_);
        c = {true, cut.x0, cut.y0, cut.x1 - cut.x0, cut.y1 - cut.y0};
    }
    if (clipSet_ && c == currentClip_) return;
    SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &r);
    currentClip_ = c;
    clipSet_ = true;
}

void SceneRenderer::paint(const DrawList& list) {
    // The pictures not drawn before are decoded together first (a new screen brings many).
    std::vector<PictureCache::Wanted> wanted;
    // Asks for the same file and size as drawItem() will, so its get() finds the entry; items with
    // an empty clip are left out because drawItem() skips them.
    for (const DrawItem& d : list.items)
        if (d.kind == DrawItem::Kind::Picture && !(d.clip.on && (d.clip.w <= 0 || d.clip.h <= 0)))
            wanted.push_back({&d.sprite->file, longestSide(d),
                              d.sprite->path.empty() ? &d.sprite->name : &d.sprite->path});
    pictures_.prepare(wanted);

    // The clip is taken off because a leftover one would cut the fill, and blending is off so that
    // the background replaces the old pixels.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBarColour.r, kBarColour.g, kBarColour.b, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect screen{box_.contentX(), box_.contentY(), box_.contentWidth(), box_.contentHeight()};
    SDL_SetRenderDrawColor(renderer_, kScreenColour.r, kScreenColour.g, kScreenColour.b, 255);
    SDL_RenderFillRect(renderer_, &screen);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const DrawItem& d : list.items) drawItem(d);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
}

void SceneRenderer::drawItem(const DrawItem& d) {
    if (d.clip.on && (d.clip.w <= 0 || d.clip.h <= 0)) return;
    applyClip(d.clip);
    switch (d.kind) {
        case DrawItem::Kind::Box:
            drawQuad(nullptr, 0, 0, d, d.local, 0, 0, 1, 1, Snap::Edges);
            break;
        case DrawItem::Kind::Picture: {
            const Sprite& s = *d.sprite;
            PictureCache::Texture t = pictures_.get(s.file, longestSide(d), s.path.empty() ? s.name : s.path);
            // u and v refer to the sprite's own picture; the checker is shown whole instead.
            if (t.placeholder)
                drawQuad(t.texture, t.width, t.height, d, d.local, 0, 0, 1, 1, Snap::Edges);
            else
                drawQuad(t.texture, t.width, t.height, d, d.local, d.u0, d.v0, d.u1, d.v1, Snap::Edges);
            break;
        }
        case DrawItem::Kind::Text:
            drawText(d);
            break;
    }
}

void SceneRenderer::drawQuad(SDL_Texture* texture, int texW, int texH, const DrawItem& d, const Rect& local,
                             float u0, float v0, float u1, float v1, Snap snap) {
    const Transform2D& m = d.toPixels;
    // Local y points up while pixel y points down, so the top edge is the one with the largest
    // local y.
    Vec2 tl = m.apply({local.min.x, local.max().y});
    Vec2 tr = m.apply(local.max());
    Vec2 br = m.apply({local.max().x, local.min.y});
    Vec2 bl = m.apply(local.min);
    Vec2 ex = tr - tl, ey = bl - tl;
    float w = length(ex), h = length(ey);
    if (w < 0.01f || h < 0.01f) return;
    const SDL_Color col{toByte(d.color.r), toByte(d.color.g), toByte(d.color.b), toByte(d.color.a)};
    if (col.a == 0) return;

    // The dot product of the edges, relative to their lengths, is the cosine of the corner: up to
    // 0.001, about 0.06 degrees off square, counts as a rectangle.
    const bool rectangular = std::fabs(ex.x * ey.x + ex.y * ey.y) <= 1e-3f * w * h;
    if (rectangular) {
        double angle = std::atan2(double(ex.y), double(ex.x)) * 180.0 / M_PI;
        // A negative cross product means the corners run the other way round. With edges (-10, 0)
        // and (0, 10) it is -100 and the angle is 180; turning by 180 and flipping vertically
        // gives the left-right mirror image wanted.
        const bool mirrored = ex.x * ey.y - ex.y * ey.x < 0;
        Vec2 c = (tl + br) * 0.5f;
        SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
        const bool upright = std::fabs(angle) < 1e-3;
        if (upright && !mirrored) {
            // Whole pixels: edges stay crisp and a picture drawn at its own size is copied 1:1.
            // Texts keep their exact size (one texel per pixel); pictures round both edges, so two
            // that touch on screen still touch.
            float x0 = std::round(dst.x), y0 = std::round(dst.y);
            if (snap == Snap::Size) {
                dst = {x0, y0, std::max(1.0f, std::round(dst.w)), std::max(1.0f, std::round(dst.h))};
            } else {
                // Edges at 10.4, 20.6 and 30.2 of two touching pictures become 10, 21 and 30.
                // Rounding position and size apart would end the first at 20 and leave a gap.
                float x1 = std::round(dst.x + dst.w), y1 = std::round(dst.y + dst.h);
                dst = {x0, y0, std::max(1.0f, x1 - x0), std::max(1.0f, y1 - y0)};
            }
        }
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            // The SDL fill call takes no angle, so a turned box goes on to the triangles.
            if (upright) {
                SDL_RenderFillRectF(renderer_, &dst);
                return;
            }
        } else {
            SDL_Rect src{int(std::lround(u0 * texW)), int(std::lround(v0 * texH)), 0, 0};
            src.w = std::max(1, int(std::lround(u1 * texW)) - src.x);
            src.h = std::max(1, int(std::lround(v1 * texH)) - src.y);
            // Textures come from caches and keep the tint of their last use, so it is set for each
            // copy.
            SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(texture, col.a);
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                              mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
            return;
        }
    }
    // Sheared or turned boxes: two triangles.
    SDL_Vertex v[4];
    const Vec2 pts[4] = {tl, tr, br, bl};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{pts[i].x, pts[i].y}, col, {us[i], vs[i]}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    if (texture) {
        // The tint is in the vertex colours here, so the texture's own is made neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
}

bool SceneRenderer::placeText(const DrawItem& d, TextBlock& b, Rect& block) {
    const Transform2D& m = d.toPixels;
    // The determinant is the area scale, so its root is a mean scale when the axes differ: 2 and 8
    // give 4.
    const float k = std::sqrt(std::fabs(m.determinant()));  // pixels per unit of the node
    if (k <= 0) return false;
    TextRequest r;
    r.text = d.text;
    r.language = language_;
    r.pixelSize = std::max(1, int(std::lround(d.fontSize * k)));
    r.minPixelSize = std::max(1, int(std::lround(d.minFontSize * k)));
    r.bold = d.bold;
    r.wrap = d.wrap;
    r.hAlign = d.hAlign;
    r.boxWidth = std::max(1, int(std::floor(d.local.size.x * k)));
    r.boxHeight = std::max(1, int(std::floor(d.local.size.y * k)));
    b = texts_.render(r);
    if (!b.texture) return false;
    // Where the block sits in the box, in pixels from the box's top-left corner.
    float bx = d.hAlign == HAlign::Left    ? 0.0f
               : d.hAlign == HAlign::Right ? float(r.boxWidth - b.width)
                                           : float(r.boxWidth - b.width) * 0.5f;
    float by = d.vAlign == VAlign::Top ? 0.0f
               : d.vAlign == VAlign::Bottom
                   ? float(r.boxHeight - b.height)
                   : std::round(float(r.boxHeight - b.height) * 0.5f) - float(b.opticalOffset);
    // A 100 x 40 box at the origin with k = 2 is 200 x 80 pixels. A centred 60 x 20 block with no
    // optical offset has bx = 70 and by = 30, so its lower left corner is at (35, 40 - 50 / 2) =
    // (35, 15).
    block.min = {d.local.min.x + bx / k, d.local.max().y - (by + float(b.height)) / k};
    block.size = {float(b.width) / k, float(b.height) / k};
    return true;
}

void SceneRenderer::drawText(const DrawItem& d) {
    TextBlock b;
    Rect block;
    if (!placeText(d, b, block)) return;
    if (!b.fits && d.node) {
        std::string path = d.node->path();
        if (overflowReported_.insert(path).second)
            log::warning("text does not fit its box even at its smallest size, drawn larger than the box: " +
                         path + " \"" + utf8Prefix(d.text, 40) + "\"");
    }
    drawQuad(b.texture, b.width, b.height, d, block, 0, 0, 1, 1, Snap::Size);
}

PixelBox SceneRenderer::screenBox() const {
    return {box_.contentX(), box_.contentY(), box_.contentX() + box_.contentWidth(),
            box_.contentY() + box_.contentHeight()};
}

ShownItem SceneRenderer::shownItem(const DrawItem& d) {
    Rect drawn = d.local;
    if (d.kind == DrawItem::Kind::Text) {
        // The block may reach beyond d.local, so the repaint box is taken from where the text
        // really lands.
        TextBlock b;
        if (!placeText(d, b, drawn)) return {drawItemHash(d), {}};  // draws nothing
    }
    return shownItemOf(d, drawn, screenBox());
}

bool SceneRenderer::keepPicture() {
    if (keepFailed_) return false;
    const int w = box_.pixelWidth, h = box_.pixelHeight;
    if (kept_ && keptWidth_ == w && keptHeight_ == h) return true;
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    // A new texture holds nothing yet, so the next paint has to be a whole one.
    keptValid_ = false;
    SDL_RendererInfo info;
    // The software renderer shifts what a scaled picture shows when a clip cuts it, so parts
    // repainted there would not match; it draws every frame whole. A GPU's clip only masks.
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || std::string(info.name) == "software" ||
        !(info.flags & SDL_RENDERER_TARGETTEXTURE)) {
        keepFailed_ = true;
        return false;
    }
    kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!kept_) {
        log::warning(std::string("the picture cannot be kept between frames, each is drawn whole: ") +
                     SDL_GetError());
        keepFailed_ = true;
        return false;
    }
    // Copied pixel for pixel to the output.
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    keptWidth_ = w;
    keptHeight_ = h;
    return true;
}

void SceneRenderer::paintChanges(const DrawList& list) {
    if (!keepPicture()) {
        paint(list);
        ++counts_.whole;
        return;
    }
    std::vector<ShownItem> now;
    now.reserve(list.items.size());
    for (const DrawItem& d : list.items) now.push_back(shownItem(d));
    RepaintPlan plan;
    // The language is compared apart because it belongs to the renderer and not to the DrawItem
    // being hashed.
    plan.whole = !keptValid_ || keptLanguage_ != language_;
    if (!plan.whole) plan = planRepaint(shown_, now, screenBox());

    SDL_SetRenderTarget(renderer_, kept_);
    clipSet_ = false;
    if (plan.whole) {
        paint(list);
        ++counts_.whole;
    } else if (!plan.areas.empty()) {
        ++counts_.partial;
        for (const PixelBox& a : plan.areas) {
            counts_.pixels += a.area();
            // applyClip() cuts each item's clip to this area, which leaves pixels outside it
            // untouched.
            area_ = a;
            areaSet_ = true;
            clipSet_ = false;
            SDL_Rect r{a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0};
            SDL_RenderSetClipRect(renderer_, &r);
            // The old pixels are replaced first; translucent items would otherwise add up over
            // their earlier drawing. The bars need no fill, as areas are cut to the screen.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, kScreenColour.r, kScreenColour.g, kScreenColour.b, 255);
            SDL_RenderFillRect(renderer_, &r);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            // Unchanged items that reach into the area are drawn too, in list order, so what lies
            // above and below stays the same.
            for (size_t i = 0; i < list.items.size(); ++i)
                if (now[i].box.overlaps(a)) drawItem(list.items[i]);
        }
        // Left set, it would cut a later whole paint to the last area.
        areaSet_ = false;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
    // Copied even when nothing changed, because SDL does not promise that the output keeps its
    // content after it is presented.
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
    shown_ = std::move(now);
    keptValid_ = true;
    keptLanguage_ = language_;
}

void SceneRenderer::endFrame() {
    pictures_.endFrame();
    texts_.endFrame();
}

}  // namespace pawvilla
