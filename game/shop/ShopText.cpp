/*
 * Looks up interface texts so that callers need no check for a missing localisation table: they
 * get the key or their fallback instead.
 */
#include "game/shop/ShopText.h"

#include "platform/Localization.h"
#include "platform/Platform.h"

namespace pawvilla {

std::string shopText(const std::string& key) {
    const auto& loc = platform().localization;
    return loc ? loc->text(key) : key;
}

std::string shopTextOr(const std::string& key, const std::string& fallback) {
    const auto& loc = platform().localization;
    if (!loc) return fallback;
    if (auto found = loc->find(key)) return *found;
    return fallback;
}

}  // namespace pawvilla
