#pragma once
// Vector pictures rasterised in earlier sessions, kept on disk in a folder of the user's cache
// (the desktop game's: $XDG_CACHE_HOME/pawvilla/pictures): drawing a room's large pictures from their SVG
// costs tens of milliseconds each, reading back their pixels well under one. An entry is named after a hash
// of the SVG file's bytes, the size it was drawn at and the rasteriser, so an edited picture or
// another SDL_image draws afresh; an entry that does not read back whole is drawn afresh too. The
// folder is kept under a size budget, the entries used longest ago going first.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace pawvilla {

class PictureDiskCache {
public:
    static constexpr uint64_t kDefaultBudget = uint64_t(192) << 20;

    explicit PictureDiskCache(std::filesystem::path folder, uint64_t budgetBytes = kDefaultBudget);

    // The picture drawn from `svg` (the file's bytes) at `width` x `height` pixels, as an RGBA32
    // surface the caller frees; null when it is not kept. Safe to call from several threads.
    SDL_Surface* find(std::string_view svg, int width, int height) const;
    // Keeps `rgba` (an RGBA32 surface) as the picture drawn from `svg` at its size. Failures
    // (a full disk, a folder that cannot be made) only mean the next session draws it again.
    void store(std::string_view svg, const SDL_Surface& rgba);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path entryFile(std::string_view svg, int width, int height) const;

private:
    void keepUnderBudget();

    std::filesystem::path folder_;
    uint64_t budget_;
    std::mutex mutex_;
    bool pruned_ = false;  // the folder is measured once a session, at the first new entry
    bool folderReady_ = false;
    std::atomic<unsigned> written_{0};  // names the entries being written, one per thread at a time
};

}  // namespace pawvilla
