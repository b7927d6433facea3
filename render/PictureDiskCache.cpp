/*
 * Stores rasterised pictures as raw RGBA files, each a 24-byte header followed by the rows without
 * padding. find() and store() derive the same file name from the SVG's bytes and the pixel size,
 * and find() checks the header against them before it reads pixels. The first successful store()
 * also trims the folder, oldest modification time first; find() renews that time on a hit, which
 * makes the order one of last use.
 */
#include "render/PictureDiskCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pawvilla {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'P', 'W', 'V', 'R'};
// Part of both the header and the key, so raising it renames entries as well as making old headers
// fail the check.
constexpr uint32_t kFormat = 1;
constexpr size_t kHeaderBytes = 24;  // magic, format, width, height, key

// The running hash is passed in, so keyOf() can chain the SVG's bytes and the numbers into one
// value.
uint64_t fnv1a(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// Names what was drawn and how: the SVG's bytes, the pixel size and the rasteriser's version.
uint64_t keyOf(std::string_view svg, int width, int height) {
    uint64_t h = fnv1a(0xcbf29ce484222325ull, svg.data(), svg.size());
    const SDL_version* image = IMG_Linked_Version();
    // Widened to one type, so the hashed array has no padding bytes of undefined value.
    const uint32_t parts[] = {kFormat,      uint32_t(width), uint32_t(height),
                              image->major, image->minor,    image->patch};
    return fnv1a(h, parts, sizeof(parts));
}

// Least significant byte first on any machine: 0x01020304 is stored as 04 03 02 01.
void put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint32_t get32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

}  // namespace

PictureDiskCache::PictureDiskCache(fs::path folder, uint64_t budgetBytes)
    : folder_(std::move(folder)), budget_(budgetBytes) {}

fs::path PictureDiskCache::entryFile(std::string_view svg, int width, int height) const {
    // The longest name for positive sizes is 16 + 1 + 10 + 1 + 10 + 5 = 43 characters, which fits
    // with its terminator.
    char name[48];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.rgba",
                  static_cast<unsigned long long>(keyOf(svg, width, height)), width, height);
    return folder_ / name;
}

SDL_Surface* PictureDiskCache::find(std::string_view svg, int width, int height) const {
    if (width <= 0 || height <= 0) return nullptr;
    const fs::path file = entryFile(svg, width, height);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    unsigned char header[kHeaderBytes];
    SDL_Surface* s = nullptr;
    const uint64_t key = keyOf(svg, width, height);
    if (std::fread(header, 1, kHeaderBytes, f) == kHeaderBytes && std::memcmp(header, kMagic, 4) == 0 &&
        get32(header + 4) == kFormat && int(get32(header + 8)) == width &&
        int(get32(header + 12)) == height &&
        (uint64_t(get32(header + 16)) | (uint64_t(get32(header + 20)) << 32)) == key) {
        s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        bool whole = s != nullptr;
        // The file is read row by row because the surface's pitch may be wider than its pixels.
        const size_t row = size_t(width) * 4;
        for (int y = 0; whole && y < height; ++y)
            whole = std::fread(static_cast<unsigned char*>(s->pixels) + size_t(y) * size_t(s->pitch), 1, row,
                               f) == row;
        // Nothing may follow the pixels: a longer file is not one of ours.
        if (whole) whole = std::fgetc(f) == EOF;
        if (!whole && s) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
    }
    std::fclose(f);
    if (s) {
        // Used now: the budget lets go of it last.
        std::error_code ec;
        fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
    }
    return s;
}

void PictureDiskCache::store(std::string_view svg, const SDL_Surface& rgba) {
    if (rgba.format->format != SDL_PIXELFORMAT_RGBA32 || rgba.w <= 0 || rgba.h <= 0) return;
    {
        // The lock covers only making the folder; entries are written outside it, so threads can
        // store at once. A failed attempt leaves folderReady_ false and the next store() tries
        // again.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!folderReady_) {
            std::error_code ec;
            fs::create_directories(folder_, ec);
            folderReady_ = !ec;
            if (!folderReady_) return;
        }
    }
    const fs::path file = entryFile(svg, rgba.w, rgba.h);
    // Written beside it and renamed into place, so a reader never sees half an entry.
    const fs::path temp =
        file.string() + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++written_);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return;
    unsigned char header[kHeaderBytes];
    std::memcpy(header, kMagic, 4);
    put32(header + 4, kFormat);
    put32(header + 8, uint32_t(rgba.w));
    put32(header + 12, uint32_t(rgba.h));
    const uint64_t key = keyOf(svg, rgba.w, rgba.h);
    put32(header + 16, uint32_t(key));
    put32(header + 20, uint32_t(key >> 32));
    bool ok = std::fwrite(header, 1, kHeaderBytes, f) == kHeaderBytes;
    const size_t row = size_t(rgba.w) * 4;
    for (int y = 0; ok && y < rgba.h; ++y)
        ok = std::fwrite(static_cast<const unsigned char*>(rgba.pixels) + size_t(y) * size_t(rgba.pitch), 1,
                         row, f) == row;
    // fclose() comes first in the expression so that the file is closed even after a failed write;
    // it also flushes, so a full disk may only show here.
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) fs::rename(temp, file, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        return;
    }
    // mutex_ is free again here, as it must be: keepUnderBudget() locks it itself and std::mutex
    // is not recursive.
    keepUnderBudget();
}

void PictureDiskCache::keepUnderBudget() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (pruned_) return;
    pruned_ = true;
    struct Entry {
        fs::path file;
        uint64_t bytes;
        fs::file_time_type used;
    };
    std::vector<Entry> entries;
    uint64_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!it->is_regular_file(e)) continue;
        const uint64_t bytes = it->file_size(e);
        if (e) continue;
        entries.push_back({it->path(), bytes, it->last_write_time(e)});
        total += bytes;
    }
    if (total <= budget_) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& e : entries) {
        if (total <= budget_) break;
        std::error_code r;
        // Only bytes really removed are subtracted. With a budget of 100 and files of 60, 40 and
        // 30 from oldest to newest, removing the 60 leaves 70 and the loop stops.
        if (fs::remove(e.file, r)) total -= e.bytes;
    }
}

}  // namespace pawvilla
