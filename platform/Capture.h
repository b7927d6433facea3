#pragma once
// Reading back what is on screen (photos of the room) and storing it as a PNG file.
//
// Rectangles are in the game's logical screen units, measured from the top-left corner of the
// screen with y pointing down (the way a photo cutout is described: its top edge from the top of
// the screen). The captured picture has the real pixel resolution of the frame, so a photo taken
// on a large window is sharper than the logical size suggests.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace pawvilla {

// 8-bit RGBA, rows from the top, no padding: pixels.size() == width * height * 4.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    // Colour of one pixel as 0xRRGGBBAA; 0 outside the picture.
    uint32_t at(int x, int y) const;
};

struct CaptureRect {
    float x = 0;  // left edge
    float y = 0;  // top edge, from the top of the screen
    float width = 0;
    float height = 0;
};

class Capture {
public:
    virtual ~Capture() = default;
    // The part of the current frame inside `rect` (clamped to the screen). Empty when nothing
    // could be read (no frame, or the rectangle lies outside the screen).
    virtual RgbaImage capture(const CaptureRect& rect) = 0;
    // Writes `image` as a PNG file; false (and the file left untouched or absent) on failure.
    virtual bool savePng(const RgbaImage& image, const std::filesystem::path& file) = 0;
};

inline uint32_t RgbaImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* p = pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace pawvilla
