/*
 * Builds the purchase questions by looking up a pattern in the localisation, with an English
 * sentence as fallback, and passing it with the name of the goods or room through fillIn, which
 * puts the name in.
 */
#include "game/goods/BuyQuestions.h"

#include "game/goods/Goods.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

std::string text(const std::string& key, const std::string& fallback) {
    if (const auto& localization = platform().localization)
        if (auto found = localization->find(key)) return *found;
    return fallback;
}

}  // namespace

std::string fillIn(const std::string& pattern, const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        // The value goes straight to the output and is not scanned again, so a name that itself
        // contains {0} cannot loop. With "Buy {0}?" and "Bed" the result is "Buy Bed?".
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += value;
            i += 3;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::string buyQuestion(const Goods& goods) {
    const std::string name = text(goods.id + "_ToBuy", goods.getTitle());
    return fillIn(text("Shop_BuyQuestion", "Buy {0}?"), name);
}

std::string roomQuestion(RoomPurchase what, const std::string& roomTitle) {
    switch (what) {
        case RoomPurchase::Room:
            return fillIn(text("Shop_BuyRoomQuestion", "Buy the {0}?"), roomTitle);
        case RoomPurchase::Extension:
            return fillIn(text("Shop_BuyExtensionQuestion", "Buy the extension of the {0}?"), roomTitle);
        case RoomPurchase::WholeHouse:
            break;
    }
    return fillIn(text("Shop_BuyWholeHouseQuestion", "Buy the whole {0}?"), roomTitle);
}

}  // namespace pawvilla
