#pragma once
// What a goods card writes as its price, by the list it is in: the shop (and the room shop)
// shows the price to pay with its currency; the storage shows none, the goods is owned; the
// food refill dialog shows none for the two foods that never run out and the shop's price for
// the others.
#include <memory>
#include <string>

#include "game/goods/SceneType.h"

namespace pawvilla {

class Goods;

class ItemHelper {
public:
    virtual ~ItemHelper() = default;
    // The price as the card writes it ("" for none).
    virtual std::string priceText(const Goods& goods) const = 0;
    // Whether the card shows its price area and currency icon at all.
    virtual bool showsPrice(const Goods& goods) const = 0;
};

// The effective silver price when above 0, else the effective gold price, as a plain number.
class ShopItemHelper : public ItemHelper {
public:
    std::string priceText(const Goods& goods) const override;
    bool showsPrice(const Goods& goods) const override;
};

class StorageItemHelper : public ItemHelper {
public:
    std::string priceText(const Goods&) const override { return {}; }
    bool showsPrice(const Goods&) const override { return false; }
};

class RefillDialogItemHelper : public ItemHelper {
public:
    std::string priceText(const Goods& goods) const override;
    bool showsPrice(const Goods& goods) const override;

private:
    static bool neverRunsOut(const Goods& goods);
};

// Shop and Interior: the shop's helper; RefillDialog: the refill dialog's; else the storage's.
std::unique_ptr<ItemHelper> makeItemHelper(SceneType type);

}  // namespace pawvilla
