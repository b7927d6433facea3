#pragma once
// The camera of the photos: where they go (the "Screenshots" folder in the game's data folder),
// reading a cutout of the drawn screen through the capture port, and writing it under the name
// that records what was in the frame.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/photos/PhotoNames.h"
#include "platform/Capture.h"

namespace pawvilla {

struct SavedPhoto {
    std::filesystem::path file;  // empty when nothing was written
    std::string problem;         // what went wrong, for the log and the player
    bool ok() const { return !file.empty(); }
};

class PhotoCamera {
public:
    CaptureSettings settings;

    // "<data folder>/Screenshots/"; empty when the game keeps no files.
    std::filesystem::path photosFolder() const;
    // The part of the drawn screen inside `rect` (logical units, from the top-left); empty
    // where the host cannot read the screen (the headless run).
    RgbaImage capture(const CaptureRect& rect) const;
    // Writes `image` as a photo of these cats and items (the folder is made when missing). The
    // counter advances with every photo, and a name already taken moves it on.
    SavedPhoto save(const RgbaImage& image, const std::vector<int32_t>& catIds,
                    const std::vector<std::string>& itemIds) const;
};

}  // namespace pawvilla
