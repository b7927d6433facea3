#pragma once
// Where the game's assets are: PAWVILLA_ASSETS when set, else share/pawvilla/assets beside the
// installed program, else the source tree the program was built from.
#include <filesystem>
#include <string>
#include <vector>

namespace pawvilla {

// The places looked at, in order (for the message when none exists).
std::vector<std::filesystem::path> assetCandidates(const std::filesystem::path& programFile,
                                                   const std::string& fromEnvironment,
                                                   const std::string& sourceTree);
// The first candidate that is a folder; empty when none is.
std::filesystem::path findAssets(const std::vector<std::filesystem::path>& candidates);

// The running program's own file (/proc/self/exe), or empty.
std::filesystem::path programFile();

}  // namespace pawvilla
