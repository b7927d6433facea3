#pragma once
// A piece of furniture cats use: the goods side of it (its packs, its purchase and placement
// records, its two picture layers and its states). The cells where cats sit, the state
// switching and the state animations belong to the same class and read their fields in the
// same `readFields` / `readState`: add them there.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/goods/Goods.h"

namespace pawvilla {

class Image;

// One look of an item. State 0 is the empty item; the others are shown while cats sit on it.
struct ItemState {
    SpriteRef backgroundImage;  // back layer, drawn behind the cats
    SpriteRef patchImage;       // front layer, drawn over them
};

class ItemWithCells : public Goods {
public:
    // The content pack that releases the item over time ("ShopPack1" ...); empty: from the start.
    std::string shopPackId;
    // The holiday pack that offers the item until the holiday's end; empty for ordinary items.
    std::string holidayShopPackId;

    Ref<Image> background;  // the back layer of a shown copy
    Ref<Image> patch;       // the front layer
    std::vector<ItemState> states;

    GoodsType getGoodsType() const override { return GoodsType::item; }
    // The back picture of the first state.
    SpriteRef getDefaultSprite() const override;
    // The back and the front layer, in this order.
    std::vector<Image*> getActiveImages() const override;
    void buy() override;
    // Localised by id, else `title`.
    std::string getTitle() const override;
    // Hands the item to the active level for placing and opens it.
    void inventoryAction() override;
    void place(const std::string& spaceId) override;
    bool isPlaced() const override;
    bool isGoodsBought() const override;

protected:
    void readFields(FieldReader& fields) override;
    // The fields of one state object of "states".
    virtual void readState(FieldReader& fields, ItemState& state);
};

}  // namespace pawvilla
