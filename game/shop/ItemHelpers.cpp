/*
 * Decides what price text a goods card gets, with makeItemHelper choosing the rule from the scene
 * type and the refill dialog borrowing the shop's rule for foods that can run out.
 */
#include "game/shop/ItemHelpers.h"

#include "game/goods/Goods.h"

namespace pawvilla {

std::string ShopItemHelper::priceText(const Goods& goods) const {
    // Silver wins whenever it is above 0: silver 30 and gold 5 give "30", silver 0 and gold 5 give
    // "5".
    const int silver = goods.getPriceMoney();
    return std::to_string(silver > 0 ? silver : goods.getPriceGold());
}

bool ShopItemHelper::showsPrice(const Goods&) const {
    return true;
}

bool RefillDialogItemHelper::neverRunsOut(const Goods& goods) {
    return goods.id == "Bowl1" || goods.id == "Bowl5";
}

std::string RefillDialogItemHelper::priceText(const Goods& goods) const {
    return neverRunsOut(goods) ? std::string() : ShopItemHelper().priceText(goods);
}

bool RefillDialogItemHelper::showsPrice(const Goods& goods) const {
    return !neverRunsOut(goods);
}

std::unique_ptr<ItemHelper> makeItemHelper(SceneType type) {
    switch (type) {
        case SceneType::Shop:
        case SceneType::Interior:
            return std::make_unique<ShopItemHelper>();
        case SceneType::RefillDialog:
            return std::make_unique<RefillDialogItemHelper>();
        case SceneType::Storage:
            break;
    }
    return std::make_unique<StorageItemHelper>();
}

}  // namespace pawvilla
