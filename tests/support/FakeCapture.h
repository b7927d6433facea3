#pragma once
// A screen that can be read back: every capture is a plain picture of the asked size (one pixel
// per logical unit), remembered with its rectangle, and saving writes a real, small PNG file, so
// the album can read what the game wrote. `readable` false plays a host that cannot read the
// screen; `writable` false a disk that refuses the file.
#include <filesystem>
#include <vector>

#include "platform/Capture.h"

namespace pawvilla {

class FakeCapture : public Capture {
public:
    bool readable = true;
    bool writable = true;
    std::vector<CaptureRect> captured;
    std::vector<std::filesystem::path> saved;

    RgbaImage capture(const CaptureRect& rect) override;
    bool savePng(const RgbaImage& image, const std::filesystem::path& file) override;
};

// A valid PNG of a plain colour, of any size (uncompressed; for test files).
std::vector<unsigned char> encodeTestPng(const RgbaImage& image);
// The pixel size a PNG file says it has; {0, 0} when the file is no PNG.
std::pair<int, int> pngSize(const std::filesystem::path& file);

}  // namespace pawvilla
