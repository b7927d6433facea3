#include "render/SdlImageInfoSource.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "render/PictureLoader.h"

namespace pawvilla {

namespace {

// Samples the surface's alpha down to at most kMaskLongestSide on the longer side. Null when
// every pixel is fully opaque: the engine then treats the picture as solid, at no cost.
std::shared_ptr<const AlphaMask> maskOf(SDL_Surface* s, int longest) {
    int w = s->w, h = s->h;
    if (std::max(w, h) > longest) {
        if (w >= h) {
            h = std::max(1, int(double(h) * longest / w + 0.5));
            w = longest;
        } else {
            w = std::max(1, int(double(w) * longest / h + 0.5));
            h = longest;
        }
    }
    auto mask = std::make_shared<AlphaMask>();
    mask->width = w;
    mask->height = h;
    mask->alpha.resize(size_t(w) * size_t(h));
    bool opaque = true;
    SDL_LockSurface(s);
    const auto* base = static_cast<const uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        int sy = std::min(s->h - 1, int((y + 0.5) * s->h / h));
        const uint8_t* row = base + size_t(sy) * size_t(s->pitch);
        for (int x = 0; x < w; ++x) {
            int sx = std::min(s->w - 1, int((x + 0.5) * s->w / w));
            uint8_t a = row[size_t(sx) * 4 + 3];  // RGBA32: alpha is the fourth byte
            mask->alpha[size_t(y) * size_t(w) + size_t(x)] = a;
            opaque = opaque && a == 255;
        }
    }
    SDL_UnlockSurface(s);
    if (opaque) return nullptr;
    return mask;
}

}  // namespace

std::optional<ImageInfo> SdlImageInfoSource::read(const std::filesystem::path& file) {
    // The declared size comes from the header, exactly as the engine reads it without us.
    std::optional<ImageInfo> info = HeaderImageInfoSource().read(file);
    if (info) return info;
    if (isSvgFile(file)) {
        // SDL_image draws what it can of a broken SVG, often nothing at all: a file cut short is
        // reported and left out rather than shown as an empty space without a word.
        log::warning("picture is not a whole SVG document (cut short?): " + file.string());
        return std::nullopt;
    }
    // Without a readable header the picture is decoded at its own size, which then is the size.
    std::string error;
    SDL_Surface* surface = loadPictureSurface(file, 0, &error);
    if (!surface) return std::nullopt;
    info = ImageInfo{surface->w, surface->h, maskOf(surface, kMaskLongestSide)};
    SDL_FreeSurface(surface);
    return info;
}

std::shared_ptr<const AlphaMask> SdlImageInfoSource::readAlpha(const std::filesystem::path& file) {
    // Asked only when a tap first needs to tell the picture from the air around it.
    std::string error;
    SDL_Surface* surface = loadPictureSurface(file, isSvgFile(file) ? kMaskLongestSide : 0, &error);
    if (!surface) {
        log::warning("picture cannot be decoded: " + file.string() + " (" + error + ")");
        return nullptr;
    }
    std::shared_ptr<const AlphaMask> mask = maskOf(surface, kMaskLongestSide);
    SDL_FreeSurface(surface);
    return mask;
}

}  // namespace pawvilla
