/*
 * Maps resource paths to files below one root folder and keeps what it finds, misses included, in
 * one map each for texts, pictures and sheets. The quiet lookups fill the picture and sheet maps;
 * the reporting forms call them and then log a miss once. A remembered miss hides a file added
 * later until its map is cleared, while hasText and the resolve functions look at the disk on each
 * call. The maps have no lock, so concurrent callers must take turns.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/Log.h"

namespace pawvilla {

namespace fs = std::filesystem;

namespace {
const char* const kTextExtensions[] = {".json", ".xml", ".txt", ".csv"};
// The order is a priority: with both Bowl1.png and Bowl1.svg in a folder, "Bowl1" gives the .png.
const char* const kPictureExtensions[] = {".png", ".svg", ".jpg", ".jpeg"};

bool isPictureFile(const fs::path& p) {
    std::string ext = p.extension().string();
    // Lower case first, so "Bowl1.PNG" counts too. The unsigned char parameter matters: tolower is
    // undefined for negative char values other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* e : kPictureExtensions)
        if (ext == e) return true;
    return false;
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<std::string> readFile(const fs::path& p) {
    // Binary mode keeps line endings as they are. An empty file gives an empty string, not
    // nullopt.
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buf;
    buf << in.rdbuf();
    return buf.str();
}
}  // namespace

Resources::Resources(fs::path root, std::shared_ptr<ImageInfoSource> images)
    : root_(std::move(root)),
      images_(images ? std::move(images) : std::make_shared<HeaderImageInfoSource>()) {}

void Resources::setRoot(fs::path root) {
    root_ = std::move(root);
    clearCache();
}

// Sprites are built with the source of the moment, so both maps that hold them are emptied. Texts
// do not depend on it and stay.
void Resources::setImageInfoSource(std::shared_ptr<ImageInfoSource> images) {
    images_ = images ? std::move(images) : std::make_shared<HeaderImageInfoSource>();
    sprites_.clear();
    sheets_.clear();
}

void Resources::clearCache() {
    texts_.clear();
    sprites_.clear();
    sheets_.clear();
    reported_.clear();
}

bool Resources::isSafePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos)
        return false;
    // Joining root_ with an absolute path would drop root_ altogether, and a colon can end a drive
    // prefix on Windows.
    if (path.front() == '/' || path.find(':') != std::string::npos) return false;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        // Only a whole part counts: "a/../b" is refused, "a..b/c" passes.
        if (part == "..") return false;
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return true;
}

void Resources::reportMissing(const std::string& what, const std::string& path) {
    // Keyed by path alone: once a path is reported as a missing text, a later report of it as a
    // picture logs nothing.
    if (reported_.insert(path).second) log::warning(what + " not found: " + path);
}

std::optional<fs::path> Resources::resolveText(const std::string& path) const {
    if (root_.empty() || !isSafePath(path)) return std::nullopt;
    fs::path exact = root_ / path;
    if (isFile(exact)) return exact;
    for (const char* e : kTextExtensions) {
        fs::path p = root_ / (path + e);
        if (isFile(p)) return p;
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::resolvePicture(const std::string& path) const {
    if (root_.empty() || !isSafePath(path)) return std::nullopt;
    fs::path exact = root_ / path;
    // Unlike a text, an exact file needs a picture extension: a file named just "Bowl1" is passed
    // over and "Bowl1.png" tried.
    if (isPictureFile(exact) && isFile(exact)) return exact;
    for (const char* e : kPictureExtensions) {
        fs::path p = root_ / (path + e);
        if (isFile(p)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::text(const std::string& path) {
    auto it = texts_.find(path);
    if (it == texts_.end()) {
        std::optional<std::string> content;
        if (auto file = resolveText(path)) content = readFile(*file);
        it = texts_.emplace(path, std::move(content)).first;
    }
    if (!it->second) reportMissing(isSafePath(path) ? "Text" : "Unsafe resource path refused; text", path);
    return it->second;
}

bool Resources::hasText(const std::string& path) {
    return resolveText(path).has_value();
}

SpriteRef Resources::loadSprite(const std::string& path, const fs::path& file, std::string name) {
    // The file is read when the picture's size or mask is first asked for, not here.
    return std::make_shared<Sprite>(std::move(name), path, file, images_);
}

SpriteRef Resources::findSprite(const std::string& path) {
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second;
    SpriteRef s;
    if (auto file = resolvePicture(path)) s = loadSprite(path, *file, file->stem().string());
    sprites_.emplace(path, s);
    return s;
}

SpriteRef Resources::sprite(const std::string& path) {
    SpriteRef s = findSprite(path);
    if (!s) reportMissing(isSafePath(path) ? "Picture" : "Unsafe resource path refused; picture", path);
    return s;
}

// Returns nullopt when there is no usable sheet, and an empty vector for a sheet without pictures.
// A folder wins over a list file of the same path.
std::optional<std::vector<SpriteRef>> Resources::loadSheet(const std::string& path) {
    if (root_.empty() || !isSafePath(path)) return std::nullopt;
    std::error_code ec;
    fs::path dir = root_ / path;
    if (fs::is_directory(dir, ec)) {
        std::vector<fs::path> files;
        for (auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file(ec) && isPictureFile(entry.path())) files.push_back(entry.path());
        // Directory order is unspecified. Names compare character by character, so "Back_10.png"
        // comes before "Back_2.png".
        std::sort(files.begin(), files.end(),
                  [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
        std::vector<SpriteRef> out;
        for (auto& f : files) {
            // The key has no extension, so findSprite with the folder path plus "/Back_1" shares
            // this Sprite. A remembered miss is replaced: "Back_1.PNG" counts here, though
            // resolvePicture appends only lower-case extensions.
            std::string spritePath = path + "/" + f.stem().string();
            auto cached = sprites_.find(spritePath);
            SpriteRef s = cached != sprites_.end() && cached->second
                              ? cached->second
                              : loadSprite(spritePath, f, f.stem().string());
            if (!s) continue;
            sprites_[spritePath] = s;
            out.push_back(s);
        }
        return out;
    }

    fs::path list = root_ / (path + ".sheet.json");
    if (!isFile(list)) return std::nullopt;
    auto content = readFile(list);
    std::string file = path + ".sheet.json";
    try {
        // An unreadable list is parsed as empty text, which throws and ends in the catch below.
        auto doc = nlohmann::json::parse(content.value_or(""));
        if (!doc.is_object() || !doc.contains("pictures") || !doc["pictures"].is_array()) {
            log::error(file + ": expected an object with a \"pictures\" array");
            return std::nullopt;
        }
        for (auto& [key, _] : doc.items())
            if (key != "pictures") log::error(file + ": unknown field \"" + key + "\"");
        std::vector<SpriteRef> out;
        fs::path base = list.parent_path();
        for (auto& entry : doc["pictures"]) {
            if (!entry.is_object() || !entry.contains("name") || !entry.contains("file") ||
                !entry["name"].is_string() || !entry["file"].is_string()) {
                log::error(file + ": every picture needs a \"name\" and a \"file\" text");
                continue;
            }
            std::string name = entry["name"], rel = entry["file"];
            for (auto& [key, _] : entry.items())
                if (key != "name" && key != "file")
                    log::error(file + ": picture \"" + name + "\": unknown field \"" + key + "\"");
            // The file is looked for next to the list, but the report puts the sheet path in
            // front: for sheet "Cats/Ginger" and file "back1.svg" it names
            // "Cats/Ginger/back1.svg", while the disk is searched for "Cats/back1.svg".
            if (!isSafePath(rel) || !isFile(base / rel)) {
                reportMissing("Picture", path + "/" + rel);
                continue;
            }
            // Unlike folder pictures, these are not entered in sprites_; only the sheet map keeps
            // them.
            if (SpriteRef s = loadSprite(path + "/" + name, base / rel, name)) out.push_back(s);
        }
        return out;
    } catch (const nlohmann::json::exception& e) {
        log::error(file + ": " + e.what());
        return std::nullopt;
    }
}

std::vector<SpriteRef> Resources::findSheet(const std::string& path) {
    auto it = sheets_.find(path);
    if (it == sheets_.end()) it = sheets_.emplace(path, loadSheet(path)).first;
    return it->second.value_or(std::vector<SpriteRef>{});
}

bool Resources::hasSheet(const std::string& path) {
    // Must run first: operator[] on a path not yet looked up would insert an empty entry, which
    // later calls would take for a known miss.
    findSheet(path);
    return sheets_[path].has_value();
}

std::vector<SpriteRef> Resources::sheet(const std::string& path) {
    auto out = findSheet(path);
    if (!sheets_[path])
        reportMissing(isSafePath(path) ? "Picture sheet" : "Unsafe resource path refused; picture sheet",
                      path);
    return out;
}

}  // namespace pawvilla
