#include "render/PictureCache.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "base/Log.h"
#include "render/PictureLoader.h"

namespace pawvilla {

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

PictureCache::~PictureCache() {
    clear();
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

void PictureCache::clear() {
    for (auto& [key, e] : entries_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    entries_.clear();
    bytes_ = 0;
}

int PictureCache::sizeStep(float side) {
    if (!(side > kMinSide)) return kMinSide;
    if (side >= kMaxSide) return kMaxSide;
    // 8 * 2^(k/8): about 9% between steps, so a picture is never shrunk by more than that.
    double k = std::ceil(8.0 * std::log2(double(side) / kMinSide) - 1e-9);
    int step = int(std::ceil(kMinSide * std::pow(2.0, k / 8.0) - 1e-6));
    if (step < side) step = int(std::ceil(side));
    return step > kMaxSide ? kMaxSide : step;
}

PictureCache::Texture PictureCache::placeholder() {
    if (placeholder_.texture) return placeholder_;
    const int n = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return placeholder_;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            p[0] = magenta ? 255 : 20;
            p[1] = magenta ? 0 : 20;
            p[2] = magenta ? 255 : 20;
            p[3] = 255;
        }
    placeholder_.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (placeholder_.texture) {
        SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(placeholder_.texture, SDL_BLENDMODE_BLEND);
    }
    placeholder_.width = n;
    placeholder_.height = n;
    placeholder_.placeholder = true;
    return placeholder_;
}

PictureCache::Texture PictureCache::get(const std::filesystem::path& file, float longestSidePixels,
                                        const std::string& label) {
    const std::string key = file.string();
    if (failed_.count(key)) return placeholder();
    const int step = isSvgFile(file) ? sizeStep(longestSidePixels) : 0;
    auto it = entries_.find({key, step});
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex;
    }
    return load(file, step, label);
}

PictureCache::Texture PictureCache::load(const std::filesystem::path& file, int step,
                                         const std::string& label) {
    const std::string key = file.string();
    std::string error;
    if (!file.empty()) loaded_.insert(key);
    SDL_Surface* s = file.empty() ? nullptr : loadPictureSurface(file, step, &error);
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    if (!t) {
        if (s) error = SDL_GetError();
        if (file.empty()) error = "no file";
        if (s) SDL_FreeSurface(s);
        failed_.insert(key);
        std::string name = label.empty() ? key : label;
        if (reported_.insert(name).second)
            log::warning("picture missing or unreadable: " + name +
                         (key.empty() || key == name ? "" : " (" + key + ")") + ": " + error);
        return placeholder();
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    Entry e;
    e.tex = {t, s->w, s->h, false};
    e.bytes = size_t(s->w) * size_t(s->h) * 4;
    e.lastUsed = frame_;
    SDL_FreeSurface(s);
    bytes_ += e.bytes;
    entries_[{key, step}] = e;
    return e.tex;
}

void PictureCache::endFrame() {
    ++frame_;
    if (bytes_ <= budget_) return;
    // Oldest first, but never what was drawn in the last second.
    while (bytes_ > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed + 60 < frame_ &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end()) break;
        SDL_DestroyTexture(oldest->second.tex.texture);
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

}  // namespace pawvilla
