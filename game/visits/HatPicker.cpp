/*
 * Keeps the hat pictures in the game context and draws a random one while the cloud setting allows
 * it.
 */
#include "game/visits/HatPicker.h"

#include "base/Random.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"

namespace pawvilla {
namespace {

struct HatList {
    std::vector<std::string> hats;
};

std::vector<std::string>& held() {
    return gameContext().get<HatList>().hats;
}

}  // namespace

void HatPicker::setHats(std::vector<std::string> hatPictures) {
    held() = std::move(hatPictures);
}

const std::vector<std::string>& HatPicker::hats() {
    return held();
}

std::optional<std::string> HatPicker::getRandomHat() {
    // The empty check also protects the draw below, which needs at least one index.
    if (!CloudSettings::getBool("ChristmasCats") || held().empty()) return std::nullopt;
    return held()[size_t(Random::shared().range(0, int(held().size())))];
}

// "hats/red" gives "red"; a path ending in a slash gives an empty name.
std::string HatPicker::hatName(const std::string& hatPicture) {
    const auto slash = hatPicture.find_last_of('/');
    return slash == std::string::npos ? hatPicture : hatPicture.substr(slash + 1);
}

}  // namespace pawvilla
