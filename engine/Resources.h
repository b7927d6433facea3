#pragma once
// Read-only game resources under one root folder (assets/). Resource paths use "/" and are
// relative to the root; a path that would leave the root (absolute, or with "..") is refused.
//
//  - Text assets: `text("items")` reads the file at that path, or, without an extension, the
//    first of "<path>.json", ".xml", ".txt", ".csv" that exists. Cached.
//  - Pictures: `sprite("Images/Bowls/Bowl1")` finds "<path>.png" or "<path>.svg" (or the exact
//    file when an extension is given). Cached. The file itself is read through the
//    ImageInfoSource only when the picture's size (or alpha mask) is first asked for.
//  - Picture sheets: `sheet("Images/Cats/Ginger/Animation_2")` returns every picture of the
//    folder at that path, or of the list file "<path>.sheet.json"
//    ({"pictures": [{"name": "Back_1", "file": "back1.svg"}, ...]}, files relative to the list
//    file), each with its name; folder pictures come sorted by file name.
//
// A missing resource is reported once per path (log warning with the path) and reads as empty;
// it never throws. The `find...`/`has...` forms probe quietly.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ImageInfoSource.h"
#include "engine/Sprite.h"

namespace pawvilla {

class Resources {
public:
    explicit Resources(std::filesystem::path root = {}, std::shared_ptr<ImageInfoSource> images = nullptr);

    void setRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }
    void setImageInfoSource(std::shared_ptr<ImageInfoSource> images);
    // Forgets cached texts and pictures (and the "already reported" list).
    void clearCache();

    // --- texts ---
    std::optional<std::string> text(const std::string& path);
    bool hasText(const std::string& path);

    // --- pictures ---
    SpriteRef sprite(const std::string& path);
    SpriteRef findSprite(const std::string& path);  // quiet
    bool hasSprite(const std::string& path) { return findSprite(path) != nullptr; }

    // --- picture sheets ---
    std::vector<SpriteRef> sheet(const std::string& path);
    std::vector<SpriteRef> findSheet(const std::string& path);  // quiet
    bool hasSheet(const std::string& path);

    // The file a resource path refers to, if it exists ("items" -> root/items.json).
    std::optional<std::filesystem::path> resolveText(const std::string& path) const;
    std::optional<std::filesystem::path> resolvePicture(const std::string& path) const;

    // Paths reported missing so far (for tests and start-up checks).
    const std::set<std::string>& reportedMissing() const { return reported_; }
    // Logs "<what> not found: <path>" the first time a path is reported.
    void reportMissing(const std::string& what, const std::string& path);

    // Refuses absolute paths and paths with "..": resource paths come from data files.
    static bool isSafePath(const std::string& path);

private:
    SpriteRef loadSprite(const std::string& path, const std::filesystem::path& file, std::string name);
    std::optional<std::vector<SpriteRef>> loadSheet(const std::string& path);

    std::filesystem::path root_;
    std::shared_ptr<ImageInfoSource> images_;
    std::map<std::string, std::optional<std::string>> texts_;
    std::map<std::string, SpriteRef> sprites_;  // null value: known to be missing
    std::map<std::string, std::optional<std::vector<SpriteRef>>> sheets_;
    std::set<std::string> reported_;
};

}  // namespace pawvilla
