#include "game/visits/HatPicker.h"

#include "base/Random.h"
#include "game/data/CloudSettings.h"

namespace pawvilla {
namespace {

std::vector<std::string>& held() {
    static std::vector<std::string> hats;
    return hats;
}

}  // namespace

void HatPicker::setHats(std::vector<std::string> hatPictures) {
    held() = std::move(hatPictures);
}

const std::vector<std::string>& HatPicker::hats() {
    return held();
}

std::optional<std::string> HatPicker::getRandomHat() {
    if (!CloudSettings::getBool("ChristmasCats") || held().empty()) return std::nullopt;
    return held()[size_t(Random::shared().range(0, int(held().size())))];
}

std::string HatPicker::hatName(const std::string& hatPicture) {
    const auto slash = hatPicture.find_last_of('/');
    return slash == std::string::npos ? hatPicture : hatPicture.substr(slash + 1);
}

}  // namespace pawvilla
