#pragma once
// Textures for pictures, made on first use and kept while they are drawn. Vector pictures are
// rasterised near the size they take on screen (rounded up to a size step, so a picture that
// grows a little does not make a new texture every frame); raster pictures are loaded once.
// A picture that cannot be loaded is reported once with its path and drawn as a checker box.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pawvilla {

class PictureDiskCache;

class PictureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool placeholder = false;
    };

    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The texture to draw `file` with when its longer side covers about `longestSidePixels`.
    // `label` names the picture in the report when it is missing (its resource path).
    Texture get(const std::filesystem::path& file, float longestSidePixels, const std::string& label);
    // The magenta and black checker drawn for missing pictures.
    Texture placeholder();

    // A picture a frame is about to draw, as get() will be asked for it.
    struct Wanted {
        const std::filesystem::path* file = nullptr;
        float longestSidePixels = 0;
        const std::string* label = nullptr;
    };
    // Makes the textures of those not made yet, decoding their files on several threads at once
    // (a new screen brings many pictures; one after the other they would hold its first frame up).
    void prepare(const std::vector<Wanted>& pictures);

    // Vector pictures drawn in earlier sessions are read back from here, and new ones kept.
    void setDiskCache(std::shared_ptr<PictureDiskCache> cache) { disk_ = std::move(cache); }

    // The size step a vector picture is rasterised at for a wanted longer side: the smallest
    // step at or above it (steps grow by an eighth of an octave), never above kMaxSide.
    static int sizeStep(float longestSidePixels);
    static constexpr int kMinSide = 8;
    static constexpr int kMaxSide = 4096;

    // Called once per frame: textures not drawn for a while are released when the cache is
    // over its budget.
    void endFrame();
    void clear();

    const std::set<std::string>& reportedMissing() const { return reported_; }
    size_t textureCount() const { return entries_.size(); }
    // Every file rasterised or decoded so far this session (for measurements and tests).
    const std::set<std::string>& filesLoaded() const { return loaded_; }
    size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Texture tex;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };
    Texture load(const std::filesystem::path& file, int step, const std::string& label);
    // Makes the texture of a decoded surface (freed here); null: the file did not load, `error` says why.
    Texture adopt(const std::filesystem::path& file, int step, const std::string& label, SDL_Surface* s,
                  std::string error);
    int stepFor(const std::filesystem::path& file, float longestSidePixels) const;

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, Entry> entries_;  // (file, size step; 0 for raster)
    std::set<std::string> failed_;                          // files that did not load
    std::set<std::string> reported_;
    std::set<std::string> loaded_;
    Texture placeholder_;
    std::shared_ptr<PictureDiskCache> disk_;
    size_t bytes_ = 0;
    size_t budget_ = size_t(256) << 20;
    uint64_t frame_ = 0;
};

}  // namespace pawvilla
