#pragma once
// Picture sizes and real alpha masks for the engine's hit tests, decoded with SDL_image. The size
// is the picture's own (the PNG's pixels, the SVG's declared size), read from the header; the
// mask is decoded only when a hit test first needs it, and kept at 128 pixels on the longer
// side, which is plenty to tell a cat's ear from the air beside it and costs about 2 ms.
#include "engine/ImageInfoSource.h"

namespace pawvilla {

class SdlImageInfoSource : public ImageInfoSource {
public:
    static constexpr int kMaskLongestSide = 128;

    std::optional<ImageInfo> read(const std::filesystem::path& file) override;
    std::shared_ptr<const AlphaMask> readAlpha(const std::filesystem::path& file) override;
};

}  // namespace pawvilla
