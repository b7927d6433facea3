#pragma once
// Where the game keeps its files on this machine: $XDG_DATA_HOME/pawvilla, or
// ~/.local/share/pawvilla when that is not set.
#include <optional>
#include <string>

namespace pawvilla {

std::string dataFolderPath();
// The save the game and pawvilla-cli use unless told otherwise: "<data folder>/save.db".
std::string defaultSavePath();
// Creates the folder (and its parents) when missing. Returns a message for the player when the
// folder cannot be made or written; nothing when it is ready.
std::optional<std::string> ensureFolder(const std::string& path);

}  // namespace pawvilla
