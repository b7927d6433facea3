#pragma once
// Where the game keeps its files on this machine: the save in $XDG_DATA_HOME/pawvilla (or
// ~/.local/share/pawvilla), and what only this machine cares about (the window's place, the logs)
// in $XDG_STATE_HOME/pawvilla (or ~/.local/state/pawvilla).
#include <optional>
#include <string>

namespace pawvilla {

std::string dataFolderPath();
std::string stateFolderPath();
// What can be made again and only saves time (pictures drawn before): $XDG_CACHE_HOME/pawvilla (or
// ~/.cache/pawvilla).
std::string cacheFolderPath();
// The save the game and pawvilla-cli use unless told otherwise: "<data folder>/save.db".
std::string defaultSavePath();
// Creates the folder (and its parents) when missing. Returns a message for the player when the
// folder cannot be made or written; nothing when it is ready.
std::optional<std::string> ensureFolder(const std::string& path);
// Moves a file that older versions kept at `oldPath` to `newPath`, once: only while `newPath`
// does not exist yet. Returns whether it was moved; a failure is logged and leaves both alone.
bool moveFromOldPlace(const std::string& oldPath, const std::string& newPath);
// Versions before 1.6 kept the window's place and the analytics log in the data folder: moves them
// to the state folder (made when missing) the first time.
void moveStateOutOfDataFolder(const std::string& dataFolder, const std::string& stateFolder);

}  // namespace pawvilla
