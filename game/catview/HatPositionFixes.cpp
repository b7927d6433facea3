/*
 * Holds the hat offsets as a fixed list and looks them up by still pose and hat name together. The
 * list is built on the first call to table() and shared afterwards.
 */
#include "game/catview/HatPositionFixes.h"

namespace pawvilla {

const std::vector<HatPositionFixes>& HatPositionFixes::table() {
    // Each row gives pose, hat, x and y; z keeps its default of 0.
    static const std::vector<HatPositionFixes> fixes = {
        {"default", "SantaHat", 25, 71.6f},
        {"Animation_1", "SantaHat", 25, 71.6f},
        {"default", "AntlersHatMerged", 0, 89.2f},
        {"Animation_1", "AntlersHatMerged", 0, 89.2f},
        {"Animation_2", "AntlersHatMerged", 7.6f, 89.2f},
        {"Animation_2", "SantaHat", 32.4f, 69},
        {"Animation_3", "AntlersHatMerged", 35, 36.4f},
        {"Animation_3", "SantaHat", 58.1f, 17.2f},
        {"Animation_4", "AntlersHatMerged", 23.6f, 36.4f},
        {"Animation_4", "SantaHat", 49.6f, 17.9f},
        {"Animation_5", "AntlersHatMerged", -3.8f, 28.8f},
        {"Animation_5", "SantaHat", 16.2f, 14.1f},
        {"Animation_6", "AntlersHatMerged", -7.6f, 15.5f},
        {"Animation_6", "SantaHat", 14.3f, -3.1f},
        {"Animation_7", "AntlersHatMerged", -7.6f, 15.5f},
        {"Animation_7", "SantaHat", 14.3f, -3.1f},
    };
    return fixes;
}

std::optional<HatPositionFixes> HatPositionFixes::find(const std::string& stillPose,
                                                       const std::string& hatName) {
    // Both names must match exactly, case included. "Animation_6" with "SantaHat" gives x 14.3 and
    // y -3.1, slightly below the pose's centre; an unlisted pair falls through to no fix.
    for (const HatPositionFixes& f : table())
        if (f.catAnimation == stillPose && f.hatName == hatName) return f;
    return std::nullopt;
}

}  // namespace pawvilla
