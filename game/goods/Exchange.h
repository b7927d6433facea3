#pragma once
// A currency exchange: paid in silver it gives gold, paid in gold it gives silver. It has exactly
// one non-zero catalogue price.
#include "game/goods/Goods.h"

namespace pawvilla {

class Exchange : public Goods {
public:
    SpriteRef sprite;
    int moneyToReceive = 0;
    int goldToReceive = 0;

    GoodsType getGoodsType() const override { return GoodsType::exchange; }
    SpriteRef getDefaultSprite() const override { return sprite; }
    // Credits what the exchange gives.
    void buy() override;
    // `title` is a localisation key.
    std::string getTitle() const override;
    bool isGoodsBought() const override { return false; }

protected:
    void readFields(FieldReader& fields) override;
};

}  // namespace pawvilla
