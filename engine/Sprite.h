#pragma once
// A picture known to the resources: its name (the file name without extension, e.g. "Back_3"),
// its resource path ("Images/Cats/Ginger/Animation_2/Back_3"), the file the host draws, its
// pixel size and an optional alpha mask for hit tests.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ImageInfoSource.h"
#include "engine/Math.h"

namespace pawvilla {

struct Sprite {
    std::string name;
    std::string path;
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    std::shared_ptr<const AlphaMask> alpha;

    Vec2 size() const { return {float(width), float(height)}; }
    // Alpha 0..1 at normalised coordinates; 1 without a mask.
    float alphaAt(float u, float v) const { return alpha ? alpha->alphaAt(u, v) : 1.0f; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace pawvilla
