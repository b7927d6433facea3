/*
 * Turns a cutout of the screen into a PNG file in the photos folder. save() checks the image, the
 * folder and the name in turn, and stops at the first problem with a text that says why. The
 * counter lives in the game context, not in the camera, so copies of a camera share one sequence
 * of numbers.
 */
#include "game/photos/PhotoCamera.h"

#include <system_error>

#include "base/Log.h"
#include "game/data/GameContext.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace pawvilla {
namespace {

// The running counter of the photo names, for the life of the game.
struct PhotoCounter {
    // Starts at 1 in each run; names left by earlier runs are skipped by the search in save().
    int next = 1;
};

}  // namespace

fs::path PhotoCamera::photosFolder() const {
    const std::string data = platform().appInfo->dataFolder();
    if (data.empty()) return {};
    // The empty last part gives the path its closing separator.
    return fs::path(data) / settings.folderName / "";
}

RgbaImage PhotoCamera::capture(const CaptureRect& rect) const {
    return platform().capture->capture(rect);
}

SavedPhoto PhotoCamera::save(const RgbaImage& image, const std::vector<int32_t>& catIds,
                             const std::vector<std::string>& itemIds) const {
    SavedPhoto out;
    if (image.empty()) {
        out.problem = "this game cannot read the screen, so no photo was taken";
        return out;
    }
    const fs::path folder = photosFolder();
    if (folder.empty()) {
        out.problem = "the game keeps no files in this run, so the photo cannot be stored";
        return out;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories also returns false when the folder is already there, so the result is
    // judged by the error and by what now stands at the path.
    if (ec || !fs::is_directory(folder, ec)) {
        out.problem =
            "the photos folder " + folder.string() + " cannot be made" + (ec ? ": " + ec.message() : "");
        return out;
    }
    // A reference, so each increase below is kept for the next photo.
    int& counter = gameContext().get<PhotoCounter>().next;
    const DateTime now = platform().clock->now();
    fs::path file;
    // The time is read once, so tries differ only in the counter: if the name with 0001 is taken,
    // the next try uses 0002. Without the counter a second try would give the same name, so the
    // loop ends at once.
    for (int tries = 0; tries < 10000; ++tries) {
        const std::string base = PhotoNames::baseName(settings, now, image.width, image.height, counter);
        if (settings.useCounter) ++counter;
        file = folder / PhotoNames::fileName(catIds, itemIds, base);
        // The shared picture is meant to be overwritten; photos never are.
        if (!settings.useCounter || !fs::exists(file, ec)) break;
    }
    if (!platform().capture->savePng(image, file)) {
        out.problem =
            "the photo cannot be written to " + folder.string() + " (is the disk full or read-only?)";
        return out;
    }
    // Set only after the write succeeded, because ok() goes by this path alone.
    out.file = file;
    return out;
}

}  // namespace pawvilla
