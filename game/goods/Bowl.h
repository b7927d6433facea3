#pragma once
// A food kind. Buying it adds one portion to the stock; each refill of a bowl uses one (except
// the basic food "Bowl1" and the never-ending "Bowl5"). The fill picture shown at a place is
// chosen from `states` by the food left there.
#include <vector>

#include "engine/Object.h"
#include "game/goods/Goods.h"

namespace pawvilla {

class Image;

class Bowl : public Goods {
public:
    // The food a cat brings as a gift: never sold, and once owned it never runs out.
    static constexpr char kGiftFoodId[] = "Bowl5";

    // The shop's pack offer: this many portions for `priceForPack` gold.
    int portionsPerPack = 3;
    int priceForPack = 0;
    // Food quality, shown as stars.
    float score = 0;
    // Fill pictures, empty first, full last.
    std::vector<SpriteRef> states;
    // The widget that shows the fill picture.
    Ref<Image> image;

    GoodsType getGoodsType() const override { return GoodsType::food; }
    // The full picture.
    SpriteRef getDefaultSprite() const override;
    std::vector<Image*> getActiveImages() const override;
    // One portion.
    void buy() override;
    std::string getTitle() const override;
    void inventoryAction() override;
    void place(const std::string& spaceId) override;
    // Food can always be bought again, except the gift food, which is not sold at all.
    bool isGoodsBought() const override { return false; }
    bool isForSale() const { return id != kGiftFoodId; }

protected:
    void readFields(FieldReader& fields) override;
};

}  // namespace pawvilla
