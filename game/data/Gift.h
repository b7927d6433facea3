#pragma once
// A coin gift a finished visit left behind, waiting in the money jar until the player collects
// it. The list is the "gifts" document of the save, oldest first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pawvilla {

struct Gift {
    int32_t cat_id = 0;
    int32_t money = 0;  // silver
    int32_t gold = 0;

    Gift() = default;
    Gift(int32_t catId, int32_t money_, int32_t gold_) : cat_id(catId), money(money_), gold(gold_) {}

    bool isGiftEmpty() const { return money == 0 && gold == 0; }
    bool operator==(const Gift&) const = default;
};

struct GiftContainer {
    std::vector<Gift> gifts;

    static constexpr char emptyDocument[] = "{\"gifts\": []}";

    std::string toJson() const;
    // Throws StoredDataError when the text is not a gift document; blank text reads as empty.
    static GiftContainer fromJson(std::string_view text);
};

}  // namespace pawvilla
