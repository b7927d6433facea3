#pragma once
// Everything the game reads from its assets folder, checked at once, as designers need before a
// change ships (`pawvilla-cli check`): the goods catalogue and its item list, the rooms, the other
// templates (dialogs), the cat roster and animation catalogue with their picture sets, the
// localisation tables and every picture file. Each problem is one line that starts with its file (and its
// line where the file has lines); nothing stops at the first problem.
#include <filesystem>
#include <string>
#include <vector>

namespace pawvilla {

class Engine;

struct ContentCheckReport {
    std::vector<std::string> problems;
    size_t picturesRead = 0;
};

// Runs every check on the engine's assets folder. The engine needs the game's components
// registered (registerGameScenes); the catalogues it loads are forgotten again afterwards.
ContentCheckReport checkContent(Engine& engine);

// The localisation tables "<folder>/EN.json", "RU.json" and "JP.json": each a JSON object of texts,
// no key twice, every key in all three, and each of `requiredKeys` present with a text.
std::vector<std::string> checkLocalization(const std::filesystem::path& folder,
                                           const std::vector<std::string>& requiredKeys);

// Every picture file below `folder` (.svg and .png) is whole: an SVG must be a complete XML
// document whose root is <svg> with a size, a PNG must have its header. `count` gets the number
// of files looked at.
std::vector<std::string> checkPictureFiles(const std::filesystem::path& folder, size_t* count = nullptr);

}  // namespace pawvilla
