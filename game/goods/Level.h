#pragma once
// A room. Its prices come from the remote settings, not from the catalogue: the base room costs
// "HalfInteriorPrice" gold, its extension zone "InteriorExtensionPrice" ("FirstInteriorExtension-
// Price" for the starting room), both together "FullInteriorPrice", less the room sale's
// discount while the sale runs.
#include <string>

#include "game/goods/Goods.h"

namespace pawvilla {

class Level : public Goods {
public:
    // The scene name: also the room's id in every stored list of rooms.
    std::string level;
    SpriteRef imageForShop;

    GoodsType getGoodsType() const override { return GoodsType::interior; }
    SpriteRef getDefaultSprite() const override { return imageForShop; }
    void buy() override;
    // Moves into the room.
    void inventoryAction() override;
    // The active room.
    bool isPlaced() const override;
    bool isGoodsBought() const override;

    int getPriceMoney() const override { return 0; }
    // The base room.
    int getPriceGold() const override;
    // The extension zone, once the base room is owned.
    int getExtensionPrice() const;
    // Base room and extension together.
    int getFullPrice() const;
    // The sale runs for "InteriorDiscountDuration" hours after its start, and only while fewer
    // than two rooms are expanded.
    static bool isSaleActive();

protected:
    void readFields(FieldReader& fields) override;
};

}  // namespace pawvilla
