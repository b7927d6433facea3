/*
 * Turns picture files into SDL textures and hands them out by file and size step. A request goes
 * through get(), which answers from the map or passes to load(); prepare() fills the same map
 * ahead of drawing, decoding on several threads. Both routes end in adopt(), where a surface
 * becomes a texture and is counted, or the file is marked as failed. Drawing stamps entries with
 * the frame number, and endFrame(), called once a frame, releases by that stamp.
 */
#include "render/PictureCache.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "render/PictureDiskCache.h"
#include "render/PictureLoader.h"

namespace pawvilla {

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// clear() leaves the placeholder alone, so it is destroyed separately here.
PictureCache::~PictureCache() {
    clear();
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

// Files marked as failed stay marked, so clearing does not make them load again.
void PictureCache::clear() {
    for (auto& [key, e] : entries_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    entries_.clear();
    bytes_ = 0;
}

int PictureCache::sizeStep(float side) {
    // Written as a negated test so that NaN also ends at the smallest step.
    if (!(side > kMinSide)) return kMinSide;
    if (side >= kMaxSide) return kMaxSide;
    // 8 * 2^(k/8): about 9% between steps, so a picture is never shrunk by more than that.
    double k = std::ceil(8.0 * std::log2(double(side) / kMinSide) - 1e-9);
    // For a side of 100, log2(100 / 8) * 8 is about 29.15, so k is 30 and 8 * 2^(30/8) = 107.6
    // becomes 108. The small subtractions keep a side that is exactly a step, such as 16, from
    // slipping to the next through rounding error.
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

int PictureCache::stepFor(const std::filesystem::path& file, float longestSidePixels) const {
    // Step 0 gives a raster file one entry whatever size is asked for.
    return isSvgFile(file) ? sizeStep(longestSidePixels) : 0;
}

PictureCache::Texture PictureCache::get(const std::filesystem::path& file, float longestSidePixels,
                                        const std::string& label) {
    const std::string key = file.string();
    // A file that failed once is not tried again at any step, which spares a disk read on later
    // frames.
    if (failed_.count(key)) return placeholder();
    const int step = stepFor(file, longestSidePixels);
    auto it = entries_.find({key, step});
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex;
    }
    return load(file, step, label);
}

void PictureCache::prepare(const std::vector<Wanted>& pictures) {
    struct Job {
        const Wanted* wanted;
        int step;
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    std::vector<Job> jobs;
    for (const Wanted& w : pictures) {
        if (!w.file || w.file->empty()) continue;
        const std::string key = w.file->string();
        if (failed_.count(key)) continue;
        const int step = stepFor(*w.file, w.longestSidePixels);
        if (entries_.count({key, step})) continue;
        // The same picture may be wanted several times in a frame. Adopting it twice would
        // overwrite the first entry, losing its texture and counting its bytes double.
        const bool twice = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) {
            return j.step == step && *j.wanted->file == *w.file;
        });
        if (!twice) jobs.push_back({&w, step, nullptr, {}});
    }
    if (jobs.size() < 2) return;  // one picture is as quick made where it is drawn

    // The decoding runs on worker threads; the textures are made here, where the renderer lives.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread is one of the workers: 3 jobs on 8 cores give 3 workers and 2 started
    // threads.
    const size_t workers = std::min<size_t>({jobs.size(), size_t(cores), 4});
    std::atomic<size_t> next{0};
    PictureDiskCache* disk = disk_.get();
    auto work = [&] {
        // fetch_add hands each index to one worker, so no two write to the same Job, and the
        // vector does not change size while they run.
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            Job& j = jobs[i];
            j.surface = loadPictureSurface(*j.wanted->file, j.step, &j.error, disk);
        }
    };
    std::vector<std::thread> threads;
    for (size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    for (Job& j : jobs) {
        loaded_.insert(j.wanted->file->string());
        adopt(*j.wanted->file, j.step, j.wanted->label ? *j.wanted->label : std::string(), j.surface,
              j.error);
    }
    // The decoded pixels were taken from the workers' own heaps and are in textures now: those
    // heaps give their pages back rather than keep them resident.
    malloc_trim(0);
}

PictureCache::Texture PictureCache::load(const std::filesystem::path& file, int step,
                                         const std::string& label) {
    std::string error;
    if (!file.empty()) loaded_.insert(file.string());
    SDL_Surface* s = file.empty() ? nullptr : loadPictureSurface(file, step, &error, disk_.get());
    return adopt(file, step, label, s, file.empty() ? "no file" : error);
}

PictureCache::Texture PictureCache::adopt(const std::filesystem::path& file, int step,
                                          const std::string& label, SDL_Surface* s, std::string error) {
    const std::string key = file.string();
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    if (!t) {
        // A surface without a texture means SDL refused it, so SDL's message replaces the
        // loader's; it is read before the surface is freed.
        if (s) error = SDL_GetError();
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
        // An entry last used in frame 100 can go from frame 161 on. Adding to lastUsed, rather
        // than subtracting from frame_, avoids unsigned wrap-around in the first frames.
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed + 60 < frame_ &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        // All that remains was drawn recently, so the cache stays over budget for now.
        if (oldest == entries_.end()) break;
        SDL_DestroyTexture(oldest->second.tex.texture);
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

}  // namespace pawvilla
