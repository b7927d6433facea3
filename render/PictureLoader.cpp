/*
 * Reads a picture file into memory and decodes it to an RGBA32 surface. SVG files are checked,
 * given a pixel size from their proportions, looked up in the disk cache and rasterised only on a
 * miss; other files go straight to SDL_image. Successful routes hand the surface to the caller,
 * and failures report through one local helper.
 */
#include "render/PictureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/ImageInfoSource.h"
#include "render/PictureDiskCache.h"

namespace pawvilla {

bool isSvgFile(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".svg";
}

namespace {

bool readWhole(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return bool(in) || in.eof();
}

// Takes over `s`: it is returned as it is or freed after conversion, also when the conversion
// fails.
SDL_Surface* toRgba(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

SDL_Surface* loadPictureSurface(const std::filesystem::path& file, int longestSide, std::string* error,
                                PictureDiskCache* diskCache) {
    auto fail = [&](const std::string& why) -> SDL_Surface* {
        if (error) *error = why;
        return nullptr;
    };
    std::string bytes;
    if (!readWhole(file, bytes)) return fail("cannot read the file");
    if (bytes.empty()) return fail("the file is empty");

    SDL_Surface* surface = nullptr;
    if (isSvgFile(file)) {
        int w = 0, h = 0;
        // SDL_image draws what it can of a broken SVG, often nothing at all: such a file is
        // refused, so it shows as a missing picture instead of an empty space.
        auto info = HeaderImageInfoSource::readSvg(bytes);
        if (!info) return fail("not a whole SVG document (cut short?)");
        if (longestSide > 0) {
            // Rasterise at the requested size, keeping the drawing's own proportions.
            if (info->width > 0 && info->height > 0) {
                if (info->width >= info->height) {
                    w = longestSide;
                    // A 1000 x 300 drawing at 108 gives 108 x 32 (32.4 rounded); the lower limit
                    // of 1 keeps a very thin drawing from losing its short side.
                    h = std::max(1, int(double(longestSide) * info->height / info->width + 0.5));
                } else {
                    h = longestSide;
                    w = std::max(1, int(double(longestSide) * info->width / info->height + 0.5));
                }
            }
        }
        if (diskCache && w > 0 && h > 0)
            if (SDL_Surface* kept = diskCache->find(bytes, w, h)) return kept;
        // The stream reads from `bytes` in place, so the string must outlive it.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        surface = IMG_LoadSizedSVG_RW(rw, w, h);
        // The sized SVG call leaves the stream open, unlike IMG_Load_RW below, whose second
        // argument of 1 closes it.
        SDL_RWclose(rw);
        // store() names the entry by the surface's real size and find() looks under the asked one,
        // so a surface of another size is not kept.
        if (diskCache && surface && w > 0 && h > 0 && surface->w == w && surface->h == h) {
            surface = toRgba(surface);
            if (surface) diskCache->store(bytes, *surface);
        }
    } else {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        surface = IMG_Load_RW(rw, 1);
    }
    if (!surface) return fail(IMG_GetError());
    if (surface->w <= 0 || surface->h <= 0) {
        SDL_FreeSurface(surface);
        return fail("the picture has no pixels");
    }
    surface = toRgba(surface);
    if (!surface) return fail(SDL_GetError());
    return surface;
}

}  // namespace pawvilla
