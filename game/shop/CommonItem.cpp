/*
 * Builds goods cards and keeps them up to date. create() makes the nodes, links them to the card
 * and sets the listener, scene type and helper before the goods, because setGoods() fills the card
 * from them. fill() writes what depends on the goods and calls updateStatus() for stock and
 * ownership, which also runs alone when these goods are bought. A tap goes through click() to the
 * listener, while update() moves the highlight as long as it is active.
 */
#include "game/shop/CommonItem.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/food/FoodRating.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/Goods.h"
#include "game/goods/ItemListener.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "game/shop/ItemHelpers.h"
#include "game/shop/ShopText.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {
namespace {

constexpr Color kPriceColour{0.2f, 0.2f, 0.2f, 1};

Image& decoration(Node& n) {
    Image& image = n.addComponent<Image>();
    image.setRaycastTarget(false);
    image.setPreserveAspect(true);
    return image;
}

Text& cardText(Node& n, int size, Color colour) {
    Text& t = n.addComponent<Text>();
    t.setFontSize(size);
    t.setColor(colour);
    t.setFontStyle(FontStyle::Bold);
    t.setBestFit(true);
    // Best fit may shrink the text to half its size but not below 10: 40 goes down to 20, 16 only
    // to 10.
    t.setMinFontSize(std::max(10, size / 2));
    t.setWrap(true);
    return t;
}

// Foods that never run out show no count.
bool endlessFood(const Goods& g) {
    return g.id == "Bowl1" || g.id == "Bowl5";
}

}  // namespace

// A helper exists from the start, so fill() can use it without a check; create() and
// setSceneType() replace it.
CommonItem::CommonItem() : helper_(makeItemHelper(SceneType::Shop)) {}
CommonItem::~CommonItem() = default;

CommonItem& CommonItem::create(Node& parent, std::shared_ptr<Goods> goods, SceneType type,
                               ItemListener* listener, Vec2 size) {
    const std::string id = goods ? goods->id : std::string();
    Node& card = parent.createChild(kNamePrefix + id);
    card.setSizeDelta(size);
    // Text sizes follow the card's height: the default 550 gives 1, and a height of 275 gives 0.5,
    // so the title's 40 becomes 20.
    const float unit = size.y / 550.0f;

    Node& glow = kit::area(card, "Highlight", {-0.07f, -0.06f}, {1.07f, 1.06f});
    Image& glowImage = decoration(glow);
    glowImage.setPreserveAspect(false);
    glow.setActive(false);

    Node& back = kit::area(card, "Background", {0, 0}, {1, 1});
    Image& backImage = back.addComponent<Image>();
    backImage.setRaycastTarget(true);

    Node& pictureNode = kit::area(card, "Picture", {0.14f, 0.41f}, {0.86f, 0.86f});
    Image& pictureImage = decoration(pictureNode);

    Node& ratingNode = kit::area(card, "Rating", {0.18f, 0.385f}, {0.82f, 0.47f});
    FoodRating& stars = ratingNode.addComponent<FoodRating>();
    stars.buildStars(5);

    Node& portionsNode = kit::area(card, "Portions", {0.12f, 0.78f}, {0.42f, 0.87f});
    Text& portionsText = cardText(portionsNode, int(34 * unit), kit::cocoa);
    portionsText.setAlignment(HAlign::Left, VAlign::Middle);

    Node& sizeNode = kit::area(card, "SizeIcon", {0.09f, 0.76f}, {0.26f, 0.9f});
    Image& sizeImage = decoration(sizeNode);

    Node& statusNode = kit::area(card, "Status", {0.72f, 0.76f}, {0.92f, 0.91f});
    Image& statusIcon = decoration(statusNode);

    Node& titleNode = kit::area(card, "Title", {0.07f, 0.215f}, {0.93f, 0.365f});
    Text& titleText = cardText(titleNode, int(40 * unit), kit::cocoa);

    Node& priceNode = kit::area(card, "PriceArea", {0.16f, 0.055f}, {0.84f, 0.195f});
    Node& coin = kit::area(priceNode, "Currency", {0, 0}, {0.3f, 1});
    Image& coinImage = decoration(coin);
    Node& priceTextNode = kit::area(priceNode, "Price", {0.32f, 0}, {1, 1});
    Text& priceText = cardText(priceTextNode, int(50 * unit), kPriceColour);
    priceText.setAlignment(HAlign::Left, VAlign::Middle);

    CommonItem& item = card.addComponent<CommonItem>();
    item.background = &backImage;
    item.picture = &pictureImage;
    item.highlight = &glowImage;
    item.sizeIcon = &sizeImage;
    item.statusImage = &statusIcon;
    item.currencyIcon = &coinImage;
    item.priceArea = &priceNode;
    item.title = &titleText;
    item.price = &priceText;
    item.portions = &portionsText;
    item.rating = &stars;
    item.setSprite(&glowImage, "Images/Service/card_highlight");

    Button& button = card.addComponent<Button>();
    // The item holds the subscription whose handler refers to it, so both end together.
    item.click_ = button.onClick.subscribe([&item] { item.click(); });

    item.setListener(listener);
    // Set directly, since setSceneType() would call fill() as well; setGoods() below does the one
    // fill.
    item.sceneType_ = type;
    item.helper_ = makeItemHelper(type);
    item.setGoods(std::move(goods));
    return item;
}

void CommonItem::setSceneType(SceneType type) {
    sceneType_ = type;
    helper_ = makeItemHelper(type);
    fill();
}

void CommonItem::setListener(ItemListener* listener) {
    listener_ = listener;
    Component* owner = dynamic_cast<Component*>(listener);
    // An empty listenerOwner_ can mean a listener that is no component or a component that is
    // gone. The flag tells the two apart, and click() needs that to refuse only the second.
    listenerOwner_ = owner;
    listenerIsComponent_ = owner != nullptr;
}

void CommonItem::setGoods(std::shared_ptr<Goods> goods) {
    goods_ = std::move(goods);
    // The subscription for the former goods goes first, so null goods leave the card with none.
    // fill() then returns at once and the widgets keep what they showed.
    bought_ = {};
    if (goods_) {
        // The card learns of purchases of its own goods, wherever they happen.
        bought_ = GameState::boughtEvent().subscribe([this](const std::string& id) {
            if (goods_ && id == goods_->id) updateStatus();
        });
    }
    fill();
}

void CommonItem::setSprite(Image* image, const std::string& path) {
    if (!image) return;
    Engine* e = Engine::instance();
    image->setSprite(e && !path.empty() ? e->resources().findSprite(path) : nullptr);
}

void CommonItem::fill() {
    if (!goods_) return;
    const Goods& g = *goods_;
    const GoodsType kind = g.getGoodsType();

    // The title; an exchange also says what it gives.
    std::string text = kind == GoodsType::interior ? shopTextOr(g.title, g.title) : g.getTitle();
    if (auto* ex = dynamic_cast<const Exchange*>(&g)) {
        // An exchange paid in money gives gold and one with no money price gives money; 20 to
        // receive adds a second line "+20".
        const int gives = g.getPriceMoney() > 0 ? ex->goldToReceive : ex->moneyToReceive;
        text += "\n+" + std::to_string(gives);
    }
    if (Text* t = title.get()) t->setText(text);

    // The shop picture, or the item's own when it has none for the shop.
    if (Image* p = picture.get()) {
        SpriteRef sprite = g.getShopSprite();
        p->setSprite(sprite ? sprite : g.getDefaultSprite());
        p->setPreserveAspect(true);
    }

    // Status and price; free goods and those the list shows without price show none.
    updateStatus();
    const bool showPrice = helper_->showsPrice(g) && g.getAbsPrice() != 0;
    if (Node* area = priceArea.get()) area->setActive(showPrice);
    if (Text* p = price.get()) p->setText(showPrice ? helper_->priceText(g) : std::string());

    // Unique goods stand out by their background; the icon names the price's currency.
    const bool silver = g.getPriceMoney() > 0;
    // A money price wins when both are set; with neither, the icon is cleared and hidden.
    const bool gold = !silver && g.getPriceGold() > 0;
    setSprite(background.get(), g.unique ? uniqueBackground : commonBackground);
    if (Image* icon = currencyIcon.get()) {
        setSprite(icon, silver ? moneyIcon : gold ? goldIcon : std::string());
        icon->node().setActive(silver || gold);
    }

    // Furniture says whether it needs a large place or fits a small one.
    if (Image* s = sizeIcon.get()) {
        auto* item = dynamic_cast<const ItemWithCells*>(&g);
        s->node().setActive(item != nullptr);
        if (item) setSprite(s, item->largeItem ? largeItemIcon : smallItemIcon);
    }
}

void CommonItem::updateStatus() {
    if (!goods_) return;
    const Goods& g = *goods_;
    // Food shows its quality and stock; everything else has neither.
    const bool food = g.getGoodsType() == GoodsType::food;
    if (FoodRating* r = rating.get()) {
        r->node().setActive(food);
        if (auto* bowl = dynamic_cast<const Bowl*>(&g)) r->setScore(bowl->score);
    }
    if (Text* p = portions.get()) {
        // Only food is asked for its stock; a counted stock of 3 reads "x3" and zero hides the
        // text.
        const int stock = food ? GameState::getAvailableFoodPortions(g.id) : 0;
        const bool shown = food && (endlessFood(g) ? stock > 0 : stock > 0);
        p->node().setActive(shown);
        p->setText(shown ? (endlessFood(g) ? std::string("\xE2\x88\x9E") : "x" + std::to_string(stock)) : "");
    }

    std::string status;
    // Placed is tested first, but the shop never shows that mark, so goods both placed and bought
    // get the owned mark there. In a scene that is neither shop nor storage they get the placed
    // one; in the storage, goods bought but not placed get none.
    if (g.isPlaced() && sceneType_ != SceneType::Shop)
        status = storageStatus;
    else if (g.isGoodsBought() && sceneType_ != SceneType::Storage)
        status = shopStatus;
    if (Image* s = statusImage.get()) {
        setSprite(s, status);
        s->node().setActive(!status.empty());
    }
}

void CommonItem::enableWinAnimation(bool destroyAfterTouch) {
    destroyHighlightOnTouch_ = destroyAfterTouch;
    // Starting from zero makes the pulse begin at scale 1, as sin(0) is 0.
    highlightTime_ = 0;
    if (Image* h = highlight.get()) h->node().setActive(true);
}

bool CommonItem::isHighlighted() const {
    Image* h = highlight.get();
    return h && h->node().activeSelf();
}

void CommonItem::click() {
    // The sound comes before the checks, so a card without goods or listener still clicks.
    playClick();
    if (!goods_ || !listener_) return;
    // A handler that was a scene object and is gone takes no more taps.
    if (listenerIsComponent_ && !listenerOwner_) return;
    // The listener gets the catalogue record, never a copy.
    std::shared_ptr<Goods> record = goods_->catalogueRecord();
    listener_->onItemClicked(record ? record : goods_);
}

void CommonItem::update(float dt) {
    if (!isHighlighted()) return;
    Engine* e = Engine::instance();
    // A press anywhere on the screen counts, not just one on this card. The scale goes back to 1
    // because the pulse may have stopped at another size.
    if (destroyHighlightOnTouch_ && e && e->isPointerDown()) {
        highlight->node().setActive(false);
        node().setScale(1);
        return;
    }
    // A gentle pulse draws the eye to the card.
    highlightTime_ += dt;
    // The sine runs 5 radians a second, one pulse in about 1.26 seconds; the scale moves between
    // 0.96 and 1.04 and the alpha between 0.5 and 1.
    const float pulse = 1.0f + 0.04f * std::sin(highlightTime_ * 5.0f);
    node().setScale(pulse);
    if (Image* h = highlight.get()) h->setAlpha(0.75f + 0.25f * std::sin(highlightTime_ * 5.0f));
}

void CommonItem::onDestroy() {
    // The handler refers to this card, so it is dropped here without waiting for the destructor.
    bought_ = {};
}

}  // namespace pawvilla
