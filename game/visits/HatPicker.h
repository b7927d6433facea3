#pragma once
// Holiday hats: while the remote setting "ChristmasCats" is on, every visiting cat gets a hat
// picture chosen at random from the open level's hats; otherwise none.
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

class HatPicker {
public:
    // The hat pictures to choose from (resource paths; the hat's name is the picture's name).
    // The visit generator sets the open level's list when the level opens.
    static void setHats(std::vector<std::string> hatPictures);
    static const std::vector<std::string>& hats();
    // A hat picture path, or none while "ChristmasCats" is off or the level has no hats.
    static std::optional<std::string> getRandomHat();
    // The name a visit records for a hat picture: its last path part ("Images/Cats/Hats/SantaHat"
    // -> "SantaHat").
    static std::string hatName(const std::string& hatPicture);
};

}  // namespace pawvilla
