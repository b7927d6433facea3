#pragma once
// Where a holiday hat sits on a cat: one fix per (still pose, hat), measured from the still
// pose's centre with y up. A pose without a fix for a hat does not wear that hat.
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

struct HatPositionFixes {
    std::string catAnimation;  // the still pose's picture ("default", "Animation_3", ...)
    std::string hatName;
    float x = 0;
    float y = 0;
    float z = 0;  // always 0

    // The fixed table, in its order.
    static const std::vector<HatPositionFixes>& table();
    // The first fix for the pair, or none.
    static std::optional<HatPositionFixes> find(const std::string& stillPose, const std::string& hatName);
};

}  // namespace pawvilla
