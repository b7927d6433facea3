#pragma once
// A picture known to the resources: its name (the file name without extension, e.g. "Back_3"),
// its resource path ("Images/Cats/Ginger/Animation_2/Back_3"), the file the host draws, its
// pixel size and an optional alpha mask for hit tests.
//
// Nothing of the file is read until it is needed: the size on the first question about it (from
// the file's header), the alpha mask on the first hit test that asks for it. A catalogue of
// hundreds of pictures thus costs only the pictures a screen shows.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ImageInfoSource.h"
#include "engine/Math.h"

namespace pawvilla {

class Sprite {
public:
    std::string name;
    std::string path;
    std::filesystem::path file;

    Sprite() = default;
    // A picture whose size and mask are read from `file` through `source` when first asked.
    Sprite(std::string name, std::string path, std::filesystem::path file,
           std::shared_ptr<ImageInfoSource> source);

    int width() const;
    int height() const;
    Vec2 size() const { return {float(width()), float(height())}; }
    // Whether the file could be read as a picture (asked on the first use of the size).
    bool readable() const;
    // Sets a known size (and mask) instead of reading the file.
    void setSize(int width, int height);
    void setAlphaMask(std::shared_ptr<const AlphaMask> mask);
    // The alpha mask, read on first use; null when opaque everywhere or unknown.
    std::shared_ptr<const AlphaMask> alphaMask() const;
    // Alpha 0..1 at normalised coordinates; 1 without a mask.
    float alphaAt(float u, float v) const;
    // Whether the file was read for its size / its mask (for tests and measurements).
    bool sizeRead() const { return !sizePending_; }
    bool maskRead() const { return !maskPending_; }

private:
    void readSize() const;

    std::shared_ptr<ImageInfoSource> source_;
    mutable bool sizePending_ = false;
    mutable bool maskPending_ = false;
    mutable bool readable_ = true;
    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable std::shared_ptr<const AlphaMask> alpha_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace pawvilla
