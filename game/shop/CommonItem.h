#pragma once
// A goods card of the shop, storage, room and refill lists: the goods' picture, title and price,
// its quality stars (food), its size (furniture), and whether it is owned or placed. A tap plays
// the click sound and hands the goods to the list's click handler.
//
// Layout of a card built by `create` (node names are stable; tests and the tutorial find them):
//   ShopItem<id>     CommonItem, Button
//     Highlight      the glow of a highlighted card (hidden unless highlighted)
//     Background     the card picture; takes the taps
//     Picture        the goods' list picture, aspect kept
//     Rating         FoodRating stars (food only)
//     Portions       portions in stock (food only)
//     SizeIcon       small or large (furniture only)
//     Status         owned / placed mark
//     Title
//     PriceArea      Currency icon and Price text
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/goods/SceneType.h"

namespace pawvilla {

class Button;
class FoodRating;
class Goods;
class Image;
class ItemHelper;
class ItemListener;
class Node;
class Text;

class CommonItem : public Component {
public:
    static constexpr const char* kNamePrefix = "ShopItem";
    static constexpr Vec2 kDefaultSize{440, 550};

    CommonItem();
    ~CommonItem() override;

    // A card named "ShopItem" + the goods id under `parent`, filled with `goods`.
    static CommonItem& create(Node& parent, std::shared_ptr<Goods> goods, SceneType type,
                              ItemListener* listener, Vec2 size = kDefaultSize);

    // The card's widgets (set by `create`).
    Ref<Image> background;
    Ref<Image> picture;
    Ref<Image> highlight;
    Ref<Image> sizeIcon;
    Ref<Image> statusImage;
    Ref<Image> currencyIcon;
    Ref<Node> priceArea;
    Ref<Text> title;
    Ref<Text> price;
    Ref<Text> portions;
    Ref<FoodRating> rating;

    // The pictures of the card.
    std::string commonBackground = "Images/Service/card";
    std::string uniqueBackground = "Images/Service/card_unique";
    std::string moneyIcon = "Images/Service/icon_money_small";
    std::string goldIcon = "Images/Service/icon_purrgems_small";
    std::string smallItemIcon = "Images/Service/size_small";
    std::string largeItemIcon = "Images/Service/size_large";
    // Status marks: placed (seen outside the shop) and owned (seen outside the storage).
    std::string storageStatus = "Images/Service/status_selected";
    std::string shopStatus = "Images/Service/check";

    void setSceneType(SceneType type);
    SceneType sceneType() const { return sceneType_; }
    void setListener(ItemListener* listener);
    // Fills the card with `goods`.
    void setGoods(std::shared_ptr<Goods> goods);
    const std::shared_ptr<Goods>& goods() const { return goods_; }

    // Shows the owned / placed mark as it is now.
    void updateStatus();
    // Plays the card's highlight; with `destroyAfterTouch` the first touch of the screen ends it.
    void enableWinAnimation(bool destroyAfterTouch);
    bool isHighlighted() const;

    // What a tap does (also the card's button).
    void click();

    void update(float dt) override;
    void onDestroy() override;

private:
    void fill();
    void setSprite(Image* image, const std::string& path);

    std::shared_ptr<Goods> goods_;
    SceneType sceneType_ = SceneType::Shop;
    std::unique_ptr<ItemHelper> helper_;
    ItemListener* listener_ = nullptr;
    Ref<Component> listenerOwner_;
    bool listenerIsComponent_ = false;
    Subscription bought_;
    Subscription click_;
    bool destroyHighlightOnTouch_ = false;
    float highlightTime_ = 0;
};

}  // namespace pawvilla
