/*
 * Works out the game's folders from the environment, makes them ready and moves files from former
 * places. The path functions only build strings; ensureFolder and moveFromOldPlace touch the disk.
 * Failures come back as a message or a log line, not as exceptions from the file system calls.
 */
#include "platform/real/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/Log.h"

namespace pawvilla {
namespace {

std::string homeFolder() {
    // An empty HOME counts as unset; the user database comes next, and the current folder is the
    // last resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string xdgFolder(const char* variable, const char* fallbackUnderHome) {
    // Relative values are to be ignored, so a stray setting cannot scatter saves around.
    const char* xdg = std::getenv(variable);
    // With XDG_DATA_HOME set to "/data/" the result is "/data/pawvilla"; with "data" it falls back
    // to the home folder's .local/share/pawvilla.
    std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : homeFolder() + fallbackUnderHome;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/pawvilla";
}

}  // namespace

std::string dataFolderPath() {
    return xdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string stateFolderPath() {
    return xdgFolder("XDG_STATE_HOME", "/.local/state");
}

std::string cacheFolderPath() {
    return xdgFolder("XDG_CACHE_HOME", "/.cache");
}

std::string defaultSavePath() {
    return dataFolderPath() + "/save.db";
}

std::optional<std::string> ensureFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return "Cannot create the folder " + path + ": " + ec.message() + ".";
    if (!std::filesystem::is_directory(path, ec)) return "The data folder " + path + " is not a folder.";
    // Making files in a folder takes both write and search permission.
    if (access(path.c_str(), W_OK | X_OK) != 0)
        return "Cannot write to the folder " + path + ": " + std::strerror(errno) + ".";
    return std::nullopt;
}

bool moveFromOldPlace(const std::string& oldPath, const std::string& newPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The test of newPath matters because rename would replace a file already there.
    if (oldPath == newPath || fs::exists(newPath, ec) || !fs::is_regular_file(oldPath, ec)) return false;
    if (fs::path(newPath).has_parent_path()) fs::create_directories(fs::path(newPath).parent_path(), ec);
    fs::rename(oldPath, newPath, ec);
    if (ec) {
        // Another file system: copy, and remove the old one only once the copy is whole.
        ec.clear();
        if (!fs::copy_file(oldPath, newPath, ec) || ec) {
            const std::string why = ec ? ec.message() : "not copied";
            // A partial copy left behind would make the next call believe the move was done, so it
            // is removed and the old file stays for another try.
            fs::remove(newPath, ec);
            log::warning("cannot move " + oldPath + " to " + newPath + ": " + why);
            return false;
        }
        fs::remove(oldPath, ec);
    }
    return true;
}

void moveStateOutOfDataFolder(const std::string& dataFolder, const std::string& stateFolder) {
    // Each file moves on its own; one that is missing or fails does not stop the other.
    for (const char* name : {"window.json", "analytics.jsonl"})
        moveFromOldPlace(dataFolder + "/" + name, stateFolder + "/" + name);
}

}  // namespace pawvilla
