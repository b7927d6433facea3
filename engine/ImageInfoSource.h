#pragma once
// What the engine needs to know about a picture file without drawing it: its pixel size and,
// where the source can decode pixels, its alpha channel (for taps that ignore transparent
// parts). The desktop host plugs in a decoder that provides real alpha; the built-in
// `HeaderImageInfoSource` reads only PNG and SVG headers and treats every pixel as opaque.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

// Alpha per pixel, rows from the top of the picture (as stored in image files).
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;  // width * height values, 0..255

    // Alpha 0..1 at normalised picture coordinates (u right, v up; both 0..1, clamped).
    float alphaAt(float u, float v) const;
};

struct ImageInfo {
    int width = 0;
    int height = 0;
    std::shared_ptr<const AlphaMask> alpha;  // null: opaque everywhere
};

class ImageInfoSource {
public:
    virtual ~ImageInfoSource() = default;
    // Empty when the file cannot be read or is not a picture this source understands. A source
    // may leave the alpha mask out here and give it in readAlpha(), which is only asked once a
    // hit test needs it.
    virtual std::optional<ImageInfo> read(const std::filesystem::path& file) = 0;
    // The alpha mask (null: opaque everywhere). By default what read() gives.
    virtual std::shared_ptr<const AlphaMask> readAlpha(const std::filesystem::path& file);
};

// PNG (width and height from the IHDR chunk) and SVG (width/height attributes of the root
// element, else its viewBox). No alpha mask. Only the start of a PNG is read.
class HeaderImageInfoSource : public ImageInfoSource {
public:
    std::optional<ImageInfo> read(const std::filesystem::path& file) override;

    static std::optional<ImageInfo> readPng(const std::string& bytes);
    static std::optional<ImageInfo> readSvg(const std::string& text);
};

// Reads each file once through another source and answers from memory after that: for hosts
// that open the game many times over on files that do not change.
class RememberingImageInfoSource : public ImageInfoSource {
public:
    explicit RememberingImageInfoSource(std::shared_ptr<ImageInfoSource> inner) : inner_(std::move(inner)) {}
    std::optional<ImageInfo> read(const std::filesystem::path& file) override;
    std::shared_ptr<const AlphaMask> readAlpha(const std::filesystem::path& file) override;

private:
    std::shared_ptr<ImageInfoSource> inner_;
    std::map<std::string, std::optional<ImageInfo>> read_;
    std::map<std::string, std::shared_ptr<const AlphaMask>> masks_;
};

}  // namespace pawvilla
