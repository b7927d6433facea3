/*
 * Turns the override, the program's location and the source tree into an ordered candidate list,
 * then settles on the first entry that is a directory.
 */
#include "hosts/desktop/AssetFolder.h"

#include <system_error>

namespace pawvilla {

std::vector<std::filesystem::path> assetCandidates(const std::filesystem::path& program,
                                                   const std::string& env, const std::string& sourceTree) {
    std::vector<std::filesystem::path> out;
    if (!env.empty()) {
        // Asked for explicitly: nothing else is tried, so a typo is not hidden by another copy.
        out.emplace_back(env);
        return out;
    }
    // For /opt/game/bin/pawvilla, the first parent_path() drops the file name and the second drops
    // bin, giving /opt/game/share/pawvilla/assets.
    if (!program.empty())
        out.push_back(program.parent_path().parent_path() / "share" / "pawvilla" / "assets");
    if (!sourceTree.empty()) out.emplace_back(sourceTree);
    return out;
}

std::filesystem::path findAssets(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& c : candidates) {
        std::error_code ec;
        // With ec, a missing or unreadable candidate yields false instead of throwing, so the
        // search moves on.
        if (std::filesystem::is_directory(c, ec)) return std::filesystem::weakly_canonical(c, ec);
    }
    return {};
}

std::filesystem::path programFile() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Given an empty path, assetCandidates leaves out the installed location.
    return ec ? std::filesystem::path{} : p;
}

}  // namespace pawvilla
