#pragma once
// A currency exchange: paid in silver it gives gold, paid in gold it gives silver. It has exactly
// one non-zero catalogue price, and that price is what it costs: the price coefficient that tunes
// the shop stays off the exchange rates, or a coefficient below one would make buying gold and
// selling it back pay more than it cost.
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
    int getPriceMoney() const override;
    int getPriceGold() const override;

protected:
    void readFields(FieldReader& fields) override;
};

}  // namespace pawvilla
