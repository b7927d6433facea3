/*
 * Picks the data folder from the environment and prepares folders for writing. Working out a path
 * touches no folder; only ensureFolder creates one.
 */
#include "platform/real/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace pawvilla {
namespace {

// An empty HOME counts as unset; the user database comes next, and the current folder is the last
// resort.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

std::string dataFolderPath() {
    // Relative values are to be ignored, so a stray setting cannot scatter saves around.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : homeFolder() + "/.local/share";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/pawvilla";
}

std::string defaultSavePath() {
    return dataFolderPath() + "/save.db";
}

std::optional<std::string> ensureFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return "Cannot create the folder " + path + ": " + ec.message() + ".";
    if (!std::filesystem::is_directory(path, ec)) return "The data folder " + path + " is not a folder.";
    // A folder that already existed passes the steps above even when it is read-only. Creating
    // files in it needs both write and search permission, so both are asked for.
    if (access(path.c_str(), W_OK | X_OK) != 0)
        return "Cannot write to the folder " + path + ": " + std::strerror(errno) + ".";
    return std::nullopt;
}

}  // namespace pawvilla
