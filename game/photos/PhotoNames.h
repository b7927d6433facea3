#pragma once
// What a photo file is called. The name is the record of the photo: the album and the hints read
// the photographed cats and items back from it, so the layout is fixed:
//
//   <cat id>_..._<goods id>_..._<base name>.png     e.g.
//   3_17_S_CatHeadBed1_Pawvilla_2027-01-02-10-15-00_0001.png
//
// The base name is the custom name, else the product name, then the camera name, the date and
// time, the resolution and a four-digit counter, each when the settings ask for it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace pawvilla {

// The game's product name: the album finds where the item ids end by it.
inline constexpr char kProductName[] = "Pawvilla";

struct CaptureSettings {
    std::string folderName = "Screenshots";
    std::string customFileName;
    bool useProductName = true;
    bool useCameraName = false;
    std::string cameraName = "Camera";
    bool useDate = true;
    bool useResolution = false;
    bool useCounter = true;

    // The settings of the shared picture: "share" and nothing else.
    static CaptureSettings forShare();
};

namespace PhotoNames {

// The base name without prefixes and extension ("Pawvilla_2027-01-02-10-15-00_0001").
std::string baseName(const CaptureSettings& settings, const DateTime& time, int width, int height,
                     int counter);
// The whole file name: cat ids and goods ids each followed by "_", the base name, ".png".
std::string fileName(const std::vector<int32_t>& catIds, const std::vector<std::string>& itemIds,
                     const std::string& baseName);

// The cat ids at the start of a photo's name (a path or a bare name); empty without any.
std::vector<int32_t> getCatIds(const std::string& file);
// The goods ids between the cat ids and the product name; empty when the name holds neither
// the product name nor "Pawvilla".
std::vector<std::string> getItemIds(const std::string& file);
// Whether a file of the photos folder is an album photo: ".png" in any case, and not the
// shared picture (nothing whose name holds "share").
bool isAlbumPhoto(const std::string& file);

}  // namespace PhotoNames
}  // namespace pawvilla
