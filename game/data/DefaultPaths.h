#pragma once
// Where the game's data lives inside the resources (folder names joined with "/"). Every loader
// of game data takes its folder from here, so the layout is written down once.
#include <string>

namespace pawvilla::DefaultPaths {

// Pictures.
inline constexpr char IMAGES_PATH[] = "Images";
inline constexpr char CATS_PATH[] = "Images/Cats";
inline constexpr char GIFTS_PATH[] = "Images/Gifts";
inline constexpr char LEVELS_PATH[] = "Images/Levels";
inline constexpr char BOWLS_PATH[] = "Images/Bowls";
inline constexpr char ITEMS_PATH[] = "Images/Items";
inline constexpr char SERVICE_PATH[] = "Images/Service";

// Object templates, one subfolder per kind.
inline constexpr char TEMPLATES_PATH[] = "Templates";
inline constexpr char ITEMS_TEMPLATES_PATH[] = "Templates/Items";
inline constexpr char BOWLS_TEMPLATES_PATH[] = "Templates/Bowls";
inline constexpr char EXCHANGE_TEMPLATES_PATH[] = "Templates/Exchange";
inline constexpr char LEVELS_TEMPLATES_PATH[] = "Templates/Levels";
inline constexpr char MINIGAMES_TEMPLATES_PATH[] = "Templates/Minigames";

// The text resource in the items folder that names every item template.
inline constexpr char ITEMS_LIST_NAME[] = "items";

// The picture of a cat's default pose, and of a special guest's.
inline constexpr char CAT_DEFAULT_PICTURE[] = "default";
inline constexpr char UNIQUE_CAT_DEFAULT_PICTURE[] = "default_unique";

inline std::string join(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

}  // namespace pawvilla::DefaultPaths
