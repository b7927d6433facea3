/*
 * Writes what was photographed into a file name and reads it back. fileName() puts the cat ids and
 * item ids before the base name, getCatIds() takes the digit groups at the front, and getItemIds()
 * searches between those and the product name. Writing and reading depend on the same "_"
 * separators, so a change to one side needs the same change to the other, and photos already
 * stored keep the old layout.
 */
#include "game/photos/PhotoNames.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

namespace pawvilla {

// With every optional part off, baseName() returns exactly "share".
CaptureSettings CaptureSettings::forShare() {
    CaptureSettings s;
    s.customFileName = "share";
    s.useProductName = false;
    s.useCameraName = false;
    s.useDate = false;
    s.useResolution = false;
    s.useCounter = false;
    return s;
}

namespace PhotoNames {
namespace {

// Drops the folders, so digits or underscores in a path are not taken for ids.
std::string nameOf(const std::string& file) {
    return std::filesystem::path(file).filename().string();
}

// Zero-padded from year to second, so names sort by time; there are no colons, which some file
// systems refuse.
std::string dateText(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d-%02d-%02d", t.year(), t.month(), t.day(), t.hour(),
                  t.minute(), t.second());
    return buf;
}

// The leading run of digit groups that each end in "_" ("3_17_" of "3_17_S_Bed_...").
size_t catIdRunLength(const std::string& name) {
    size_t end = 0, i = 0;
    while (i < name.size()) {
        size_t j = i;
        while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j]))) ++j;
        // Stops at the first group that is not digits closed by "_". In "3_2027-01-02" the run is
        // 2 long: "2027" is followed by "-" and so is not taken for a cat.
        if (j == i || j >= name.size() || name[j] != '_') break;
        end = i = j + 1;
    }
    return end;
}

}  // namespace

std::string baseName(const CaptureSettings& s, const DateTime& time, int width, int height, int counter) {
    // A custom name wins over the product name. With neither, the name starts empty and the first
    // part added gets no "_" before it.
    std::string name =
        s.customFileName.empty() && s.useProductName ? std::string(kProductName) : s.customFileName;
    auto add = [&](const std::string& part) { name += (name.empty() ? "" : "_") + part; };
    if (s.useCameraName) add(s.cameraName);
    if (s.useDate) add(dateText(time));
    if (s.useResolution) add(std::to_string(width) + "x" + std::to_string(height));
    if (s.useCounter) {
        char buf[16];
        // Four digits is the least width, not a limit: 7 gives "0007" and 12345 gives "12345".
        std::snprintf(buf, sizeof buf, "%04d", counter);
        add(buf);
    }
    // With every part switched off the time still gives the photo a name.
    if (name.empty()) name = dateText(time);
    return name;
}

// Cats {3, 17} and item S_CatHeadBed1 give "3_17_S_CatHeadBed1_" before the base name. A cat id
// must not be negative, as a "-" would end the digit run when the name is read.
std::string fileName(const std::vector<int32_t>& catIds, const std::vector<std::string>& itemIds,
                     const std::string& base) {
    std::string name;
    for (int32_t id : catIds) name += std::to_string(id) + "_";
    for (const std::string& id : itemIds) name += id + "_";
    return name + base + ".png";
}

std::vector<int32_t> getCatIds(const std::string& file) {
    const std::string name = nameOf(file);
    std::vector<int32_t> ids;
    const size_t run = catIdRunLength(name);
    size_t i = 0;
    while (i < run) {
        // Always finds one, because the run ends just after a "_".
        const size_t j = name.find('_', i);
        try {
            ids.push_back(int32_t(std::stol(name.substr(i, j - i))));
        } catch (const std::exception&) {
            // Digits too many for an id: no cat of ours, the photo keeps the others.
        }
        i = j + 1;
    }
    return ids;
}

std::vector<std::string> getItemIds(const std::string& file) {
    const std::string name = nameOf(file);
    std::string rest = name.substr(catIdRunLength(name));
    size_t cut = rest.find(kProductName);
    if (cut == std::string::npos) cut = rest.find("Pawvilla");
    if (cut == std::string::npos) return {};
    // Cuts off the product name and all that follows, so a custom or camera part behind it cannot
    // pass for an item.
    rest.resize(cut);
    // Every "S_..." or "L_..." run of letters and digits, left to right, as the pattern
    // ([S|L]_[a-zA-Z\d]+) finds them (its class also takes "|").
    std::vector<std::string> ids;
    size_t i = 0;
    // An id needs at least one character after its "_", hence the two places kept ahead of i.
    while (i + 2 < rest.size()) {
        const char c = rest[i];
        size_t j = i + 2;
        while (j < rest.size() && std::isalnum(static_cast<unsigned char>(rest[j]))) ++j;
        // In "S_CatHeadBed1_" the match covers places 0 to 12 and the search goes on at 13. A
        // match ends at the next "_", so an id with a second underscore would come back shortened.
        // When nothing matches, the search moves one character on.
        if ((c == 'S' || c == 'L' || c == '|') && rest[i + 1] == '_' && j > i + 2) {
            ids.push_back(rest.substr(i, j - i));
            i = j;
        } else {
            ++i;
        }
    }
    return ids;
}

bool isAlbumPhoto(const std::string& file) {
    if (file.find("share") != std::string::npos) return false;
    std::string ext = std::filesystem::path(file).extension().string();
    // Lowercased so that ".PNG" counts too; the cast to unsigned char is needed because tolower is
    // undefined for negative values.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

}  // namespace PhotoNames
}  // namespace pawvilla
