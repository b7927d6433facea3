/*
 * Draws the current frame on request, reads part of it back as RGBA, and moves such images to and
 * from picture files. A capture first calls the host's draw function, then uses the letterbox it
 * returns to find the pixels, so the area always fits the frame just drawn. Failures come back as
 * an empty image or false.
 */
#include "render/FrameCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include "base/Log.h"
#include "render/PictureLoader.h"

namespace pawvilla {

FrameCapture::FrameCapture(SDL_Renderer* renderer, std::function<Letterbox()> drawFrame)
    : renderer_(renderer), drawFrame_(std::move(drawFrame)) {}

// An area without width or height gives an empty image, and so does a failed read, rather than a
// buffer of blank pixels.
RgbaImage readPixels(SDL_Renderer* renderer, int x, int y, int w, int h) {
    RgbaImage img;
    if (w <= 0 || h <= 0) return img;
    img.width = w;
    img.height = h;
    img.pixels.resize(size_t(w) * size_t(h) * 4);
    SDL_Rect r{x, y, w, h};
    if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) != 0) {
        log::warning(std::string("the frame cannot be read back: ") + SDL_GetError());
        return {};
    }
    // What is on screen is opaque, whatever the back buffer keeps in its alpha channel.
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

RgbaImage FrameCapture::capture(const CaptureRect& rect) {
    // Written as !(x > 0) so that NaN is turned away as well.
    if (!(rect.width > 0) || !(rect.height > 0)) return {};
    Letterbox box = drawFrame_();
    // Logical units from the top-left -> pixels, clamped to the picture (never the bars).
    float s = box.scale;
    int cx0 = box.contentX(), cy0 = box.contentY();
    int cx1 = cx0 + box.contentWidth(), cy1 = cy0 + box.contentHeight();
    // Both edges are rounded and clamped, then subtracted. With scale 2, offsetX 10, x 5 and width
    // 20 the edges are 20 and 60, so 40 pixels. An area wholly outside the picture shrinks to
    // nothing and yields an empty image.
    int x0 = std::clamp(int(std::lround(box.offsetX + rect.x * s)), cx0, cx1);
    int y0 = std::clamp(int(std::lround(box.offsetY + rect.y * s)), cy0, cy1);
    int x1 = std::clamp(int(std::lround(box.offsetX + (rect.x + rect.width) * s)), cx0, cx1);
    int y1 = std::clamp(int(std::lround(box.offsetY + (rect.y + rect.height) * s)), cy0, cy1);
    return readPixels(renderer_, x0, y0, x1 - x0, y1 - y0);
}

RgbaImage FrameCapture::captureScreen() {
    Letterbox box = drawFrame_();
    return readPixels(renderer_, box.contentX(), box.contentY(), box.contentWidth(), box.contentHeight());
}

bool FrameCapture::savePng(const RgbaImage& image, const std::filesystem::path& file) {
    return writePng(image, file);
}

bool writePng(const RgbaImage& image, const std::filesystem::path& file) {
    if (image.empty() || image.pixels.size() != size_t(image.width) * size_t(image.height) * 4) return false;
    // The surface borrows the image's pixels without copying them, so the image must outlive it;
    // SDL_FreeSurface leaves them alone.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    std::filesystem::path tmp = file;
    // The temporary file sits beside the target, so the rename stays within one folder.
    tmp += ".part";
    bool ok = IMG_SavePNG(s, tmp.string().c_str()) == 0;
    SDL_FreeSurface(s);
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        log::warning("picture cannot be saved: " + file.string());
        return false;
    }
    return true;
}

RgbaImage readPng(const std::filesystem::path& file) {
    RgbaImage img;
    SDL_Surface* s = loadPictureSurface(file, 0);
    if (!s) return img;
    img.width = s->w;
    img.height = s->h;
    img.pixels.resize(size_t(s->w) * size_t(s->h) * 4);
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may be wider than its width times 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(img.pixels.data() + size_t(y) * size_t(s->w) * 4,
                    static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch), size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

}  // namespace pawvilla
