#pragma once
// One-time fixes for players who come from an older version of the game. Runs at start-up and
// on every return to the game; each step is keyed on the version stored by the last run, so a
// step does its work once and the whole check is cheap afterwards.
#include <array>
#include <string_view>

namespace pawvilla {

class MigrationHelper {
public:
    // The content packs in the order they unlock.
    static constexpr std::array<std::string_view, 8> shopPacks{"ShopPack1", "ShopPack2", "ShopPack3",
                                                               "ShopPack4", "ShopPack5", "ShopPack6",
                                                               "ShopPack7", "ShopPack8"};

    // Players still in the tutorial are new players: nothing to migrate for them.
    static void checkShopPacks();
};

}  // namespace pawvilla
