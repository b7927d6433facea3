/*
 * Draws texts into textures and caches them by their full request, so an unchanged text is laid
 * out and rasterised once while it stays in use. render looks in the cache and calls make on a
 * miss; endFrame advances the frame counter that dates the entries and drops the stale ones. The
 * cache owns the textures: a returned TextBlock only borrows its pointer, which dies with the
 * entry in endFrame or clear.
 */
#include "render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "base/Log.h"
#include "render/Fonts.h"
#include "render/TextLayout.h"

namespace pawvilla {

TextRenderer::TextRenderer(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

// Has to run while the SDL renderer still exists, because destroying that renderer frees its
// textures as well.
TextRenderer::~TextRenderer() {
    clear();
}

void TextRenderer::clear() {
    for (auto& [k, e] : cache_)
        if (e.block.texture) SDL_DestroyTexture(e.block.texture);
    cache_.clear();
}

TextBlock TextRenderer::render(const TextRequest& r) {
    if (auto it = cache_.find(r); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.block;
    }
    TextBlock b = make(r);
    // A block without a texture is cached too, so a text that could not be drawn is not tried
    // again on each frame.
    cache_[r] = Entry{b, frame_};
    return b;
}

void TextRenderer::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // The sweep runs on every 60th frame, so an entry last used at frame 10 outlives frame 300
        // (310 < 300 is false) and goes at frame 360.
        if (it->second.lastUsed + 300 < frame_) {
            if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

TextBlock TextRenderer::make(const TextRequest& r) {
    TextBlock block;
    if (r.text.empty() || fonts_.empty() || r.pixelSize <= 0) return block;
    const auto& faces = fonts_.faces(r.language, r.bold);
    // Picked once at the requested size and kept while the text shrinks, so measuring and drawing
    // use the same face.
    const FontFace& face = faces[fonts_.pickFace(r.language, r.bold, r.text, r.pixelSize)];

    TextMetrics m;
    m.width = [&](const std::string& line, int px) {
        TTF_Font* f = fonts_.font(face, px);
        int w = 0, h = 0;
        if (!f || line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
        return w;
    };
    m.lineHeight = [&](int px) {
        TTF_Font* f = fonts_.font(face, px);
        return f ? TTF_FontLineSkip(f) : px;
    };
    TextFit fit = fitText(r.text, r.boxWidth, r.boxHeight, r.pixelSize, std::min(r.minPixelSize, r.pixelSize),
                          r.wrap, m);
    TTF_Font* font = fonts_.font(face, fit.pixelSize);
    // Zero width covers texts of nothing but line breaks, and also a failed measurement, which
    // counts as 0.
    if (!font || fit.width <= 0 || fit.height <= 0) return block;

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, fit.width, fit.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return block;
    // Transparent white rather than black: linear scaling mixes neighbouring pixels, and black
    // would darken the letters' edges.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const int skip = TTF_FontLineSkip(font);
    int y = 0;
    for (const std::string& line : fit.lines) {
        if (!line.empty()) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (s) {
                // For a 150 pixel line in a 200 pixel block, x is 0, 50 or 25.
                int x = r.hAlign == HAlign::Left    ? 0
                        : r.hAlign == HAlign::Right ? fit.width - s->w
                                                    : (fit.width - s->w) / 2;
                SDL_Rect dst{x, y, s->w, s->h};
                // Copied, not blended: the block starts transparent and lines do not overlap.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, nullptr, out, &dst);
                SDL_FreeSurface(s);
            }
        }
        y += skip;
    }
    block.texture = SDL_CreateTextureFromSurface(renderer_, out);
    SDL_FreeSurface(out);
    if (!block.texture) return block;
    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(block.texture, SDL_ScaleModeLinear);
    block.width = fit.width;
    block.height = fit.height;
    block.pixelSize = fit.pixelSize;
    block.fits = fit.fits;
    int minx = 0, maxx = 0, miny = 0, capTop = 0, advance = 0;
    // The capitals' middle lies capTop / 2 above the baseline. With ascent 36, capTop 24 and skip
    // 44 the offset is 36 - 12 - 22 = 2. It holds for several lines too, as they are evenly
    // spaced, and stays 0 if the metrics cannot be read.
    if (TTF_GlyphMetrics32(font, 'H', &minx, &maxx, &miny, &capTop, &advance) == 0)
        block.opticalOffset = TTF_FontAscent(font) - capTop / 2 - skip / 2;
    return block;
}

}  // namespace pawvilla
