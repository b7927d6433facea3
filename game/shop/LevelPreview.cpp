/*
 * Builds one shop page for a room and keeps its pictures, prices and buttons matched to how much
 * of the room the player owns. create makes the node tree, fills the component's references, and
 * only then binds the buttons and sets the level, because both steps work through those
 * references. Each refresh derives the state anew from GameState, and purchase events trigger it.
 * A buy button leads through a funds check, a question, the charge and the record to setUpLevel,
 * which hands over to the level's inventoryAction.
 */
#include "game/shop/LevelPreview.h"

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/audio/MainMusic.h"
#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/goods/BuyQuestions.h"
#include "game/goods/Level.h"
#include "game/level/PlacingScript.h"
#include "game/shop/ShopText.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

Image& decoration(Node& n, const std::string& sprite, bool keepAspect = true) {
    Image& image = n.addComponent<Image>();
    // Keeps the picture out of pointer hit tests, so it cannot take a tap meant for a button.
    image.setRaycastTarget(false);
    image.setPreserveAspect(keepAspect);
    if (Engine* e = Engine::instance()) image.setSprite(e->resources().findSprite(sprite));
    return image;
}

Text& text(Node& n, const std::string& value, int size, Color colour) {
    Text& t = n.addComponent<Text>(value);
    t.setFontSize(size);
    t.setColor(colour);
    t.setFontStyle(FontStyle::Bold);
    t.setBestFit(true);
    // Best fit may shrink the text to half its size but not below 10: size 52 goes down to 26,
    // size 18 to 10.
    t.setMinFontSize(std::max(10, size / 2));
    return t;
}

Button& pill(Node& parent, const std::string& name, const std::string& key, Vec2 min, Vec2 max,
             const std::string& sprite) {
    Node& n = kit::area(parent, name, min, max);
    Image& image = n.addComponent<Image>();
    Engine* e = Engine::instance();
    if (e) image.setSprite(e->resources().findSprite(sprite));
    Button& b = n.addComponent<Button>();
    // The pressed picture is found by name, so each button sprite needs a partner, such as
    // Images/Service/button_green_pressed.
    if (e) b.setPressedSprite(e->resources().findSprite(sprite + "_pressed"));
    Node& label = kit::area(n, "Label", {0.08f, 0.12f}, {0.92f, 0.88f});
    text(label, shopText(key), 44, kit::cocoa);
    return b;
}

// A price with the gold coin before it.
Text& goldPrice(Node& parent, const std::string& name, Vec2 min, Vec2 max) {
    // The coin and the value are direct children of this area: create takes the value's parent as
    // the price area, and hiding that hides both.
    Node& n = kit::area(parent, name, min, max);
    Node& coin = kit::area(n, "Coin", {0, 0.05f}, {0.34f, 0.95f});
    decoration(coin, "Images/Service/icon_purrgems_small");
    Node& value = kit::area(n, "Value", {0.36f, 0}, {1, 1});
    Text& t = text(value, "", 52, LevelPreview::kPriceColour);
    t.setAlignment(HAlign::Left, VAlign::Middle);
    return t;
}

// One half of the page under the room: a panel with the status picture, the label, the gold price
// and the buy button.
struct Half {
    Node* panel;
    Image* status;
    Node* label;
    Text* price;
    Button* buy;
};

Half half(Node& page, const std::string& name, Vec2 min, Vec2 max, const std::string& labelName,
          const std::string& labelKey, const std::string& priceName, const std::string& buyName) {
    Node& panel = kit::area(page, name, min, max);
    decoration(panel, "Images/Service/panel", false);
    Image& status = decoration(kit::area(panel, "Status", {0.04f, 0.64f}, {0.26f, 0.94f}), "");
    Node& label = kit::area(panel, labelName, {0.28f, 0.66f}, {0.96f, 0.92f});
    text(label, shopText(labelKey), 40, kit::cocoa).setAlignment(HAlign::Left, VAlign::Middle);
    Text& price = goldPrice(panel, priceName, {0.22f, 0.38f}, {0.8f, 0.62f});
    Button& buy = pill(panel, buyName, "InteriorShop_Buy", {0.1f, 0.07f}, {0.9f, 0.36f},
                       "Images/Service/button_yellow");
    return {&panel, &status, &label, &price, &buy};
}

}  // namespace

LevelPreview& LevelPreview::create(Node& parent, std::shared_ptr<Level> level, Vec2 size) {
    // Taken before level is moved into setLevel at the end; a null level gives a page named with
    // the prefix alone.
    const std::string id = level ? level->id : std::string();
    Node& page = parent.createChild(kNamePrefix + id);
    page.setSizeDelta(size);

    // The room in its frame, upright in the upper part of the page.
    Node& framed = kit::area(page, "Frame", {0.5f, 0.30f}, {0.5f, 0.30f});
    // With the pivot at the bottom centre the frame grows upwards from 30% of the page height; at
    // 68% high its top is at 98%.
    framed.setPivot({0.5f, 0});
    const float frameHeight = size.y * 0.68f;
    // Width follows from height at 600 to 1060: a page 1000 high gives a frame 680 high and about
    // 385 wide.
    framed.setSizeDelta({frameHeight * 600.0f / 1060.0f, frameHeight});
    Node& room = kit::area(framed, "Preview", {0.045f, 0.1f}, {0.955f, 0.975f});
    Image& roomImage = decoration(room, "", true);
    Image& frameImage = decoration(framed, "", false);

    // In the frame's name plate: how much of the room is the player's.
    Node& plate = kit::area(framed, "StateText", {0.14f, 0.032f}, {0.86f, 0.088f});
    Text& plateText = text(plate, "", 36, kit::cocoa);
    // A sticker on the frame's corner: the room the player lives in.
    Node& marker = kit::area(framed, "ActiveMarker", {0.5f, 0.925f}, {1.1f, 1.03f});
    decoration(marker, "Images/Service/active_marker", false);
    Node& markerText = kit::area(marker, "Label", {0.22f, 0.14f}, {0.93f, 0.86f});
    text(markerText, shopText("InteriorShop_Active"), 30, kit::cocoa);

    // Two halves below: the base room on the left, the whole house on the right.
    const Half left = half(page, "BaseRoom", {0.04f, 0.0f}, {0.49f, 0.27f}, "HalfLabel", "InteriorShop_Room",
                           "HalfPrice", "BuyHalfButton");
    const Half right = half(page, "WholeHouse", {0.51f, 0.0f}, {0.96f, 0.27f}, "WholeLabel",
                            "InteriorShop_Whole", "FullPrice", "BuyFullButton");
    // The base room the player lives in has nothing to buy or to do: say so.
    Node& livesHere = kit::area(*left.panel, "LivesHere", {0.08f, 0.1f}, {0.92f, 0.5f});
    text(livesHere, shopText("InteriorShop_Active"), 38, kit::cocoa);
    Button& moveHalf = pill(*left.panel, "MoveInHalfButton", "InteriorShop_MoveIn", {0.1f, 0.07f},
                            {0.9f, 0.36f}, "Images/Service/button_green");

    // Once the whole house is owned the halves make way for one button in the middle that moves
    // in, or for a line saying the player lives here.
    Node& livesInWhole = kit::area(page, "LivesInWholeHouse", {0.1f, 0.08f}, {0.9f, 0.19f});
    text(livesInWhole, shopText("InteriorShop_Active"), 44, kit::cocoa);
    Button& moveFull = pill(page, "MoveInFullButton", "InteriorShop_MoveIn", {0.3f, 0.08f}, {0.7f, 0.19f},
                            "Images/Service/button_green");

    // The button references have to be set before bindButtons, which skips an unset button and
    // does its work only once.
    LevelPreview& preview = page.addComponent<LevelPreview>();
    preview.frame = &frameImage;
    preview.preview = &roomImage;
    preview.halfPrice = left.price;
    preview.fullPrice = right.price;
    preview.halfPriceArea = left.price->node().parent();
    preview.fullPriceArea = right.price->node().parent();
    preview.leftStatus = left.status;
    preview.rightStatus = right.status;
    preview.halfLabel = left.label;
    preview.moveInHalf = &moveHalf;
    preview.activeMarker = &marker;
    preview.moveInFull = &moveFull;
    preview.buyFullButton = right.buy;
    preview.buyHalfButton = left.buy;
    preview.stateText = &plateText;
    preview.livesHere = &livesHere;
    preview.livesInWholeHouse = &livesInWhole;
    preview.baseRoomPanel = left.panel;
    preview.wholeHousePanel = right.panel;
    preview.bindButtons();
    preview.setLevel(std::move(level));
    return preview;
}

void LevelPreview::awake() {
    // A purchase that arrives before the level is set is ignored by updateState.
    bought_ = GameState::boughtEvent().subscribe([this](const std::string& id) { updateState(id); });
}

void LevelPreview::onDestroy() {
    // Both kinds of handler capture this, so they are dropped with the page.
    bought_ = {};
    buttons_.clear();
}

void LevelPreview::bindButtons() {
    // Once per page: a page refreshed after every purchase keeps one action per button.
    if (bound_) return;
    bound_ = true;
    // The action is copied into the handler because the parameter is gone by the time of the
    // click.
    auto bind = [this](const Ref<Button>& button, auto action) {
        if (Button* b = button.get())
            buttons_.push_back(b->onClick.subscribe([this, action] {
                playClick();
                (this->*action)();
            }));
    };
    bind(buyHalfButton, &LevelPreview::buyHalf);
    bind(buyFullButton, &LevelPreview::buyFull);
    // Both move-in buttons share one action; refreshRest shows at most one of them.
    bind(moveInHalf, &LevelPreview::moveIn);
    bind(moveInFull, &LevelPreview::moveIn);
}

void LevelPreview::moveIn() {
    setUpLevel(true);
}

void LevelPreview::setLevel(std::shared_ptr<Level> level) {
    level_ = std::move(level);
    if (Image* p = preview.get()) p->setSprite(level_ ? level_->imageForShop : nullptr);
    // The empty id stands for no particular purchase and forces the full refresh.
    updateState({});
}

LevelPreview::RoomState LevelPreview::roomState() const {
    if (!level_) return RoomState::NotOwned;
    // Expanded is tested first, since a room may be both bought and expanded; in the other order a
    // whole house would be reported as BaseOwned.
    if (GameState::isLevelExpanded(level_->level)) return RoomState::Expanded;
    if (GameState::isLevelBought(level_->level)) return RoomState::BaseOwned;
    return RoomState::NotOwned;
}

bool LevelPreview::isActive() const {
    return level_ && GameState::getLevel() == level_->level;
}

void LevelPreview::setSprite(Image* image, const std::string& path) {
    if (!image) return;
    Engine* e = Engine::instance();
    image->setSprite(e ? e->resources().findSprite(path) : nullptr);
}

void LevelPreview::updateState(const std::string& id) {
    // The two refresh methods dereference level_ without a test and rely on this check.
    if (!level_) return;
    // The full price is rewritten on every purchase, the rest only for this room's id or an empty
    // one.
    refreshFullPrice();
    if (id.empty() || id == level_->id) refreshRest();
}

void LevelPreview::refreshFullPrice() {
    Text* t = fullPrice.get();
    if (!t) return;
    // An owner of the base pays only the extension price. buyFull chooses the price by the same
    // test, so change the two together or the page shows a sum other than the one charged.
    const bool baseOwned = GameState::isLevelBought(level_->level);
    t->setText(std::to_string(baseOwned ? level_->getExtensionPrice() : level_->getFullPrice()));
    // The sale colour is for the full price alone: during a sale an owner of the base still sees
    // the ordinary colour.
    t->setColor(Level::isSaleActive() && !baseOwned ? kSalePriceColour : kPriceColour);
}

void LevelPreview::refreshRest() {
    const RoomState state = roomState();
    const bool active = isActive();
    // Takes references to nodes and to components alike. The compile-time branch is needed because
    // a Node is switched directly, while a component is reached through its node; an unset
    // reference is skipped.
    auto show = [](auto& ref, bool shown) {
        if (auto* c = ref.get()) {
            if constexpr (std::is_same_v<std::remove_pointer_t<decltype(c)>, Node>)
                c->setActive(shown);
            else
                c->node().setActive(shown);
        }
    };
    if (Text* t = halfPrice.get()) t->setText(std::to_string(level_->getPriceGold()));

    if (Text* t = stateText.get())
        t->setText(shopText(state == RoomState::Expanded    ? "InteriorShop_StateFull"
                            : state == RoomState::BaseOwned ? "InteriorShop_StateBase"
                                                            : "InteriorShop_StateForSale"));
    // This line and moveInHalf exclude each other in an owned base room, as do livesInWholeHouse
    // and moveInFull in an expanded one.
    show(livesHere, state == RoomState::BaseOwned && active);
    show(livesInWholeHouse, state == RoomState::Expanded && active);
    show(baseRoomPanel, state != RoomState::Expanded);
    show(wholeHousePanel, state != RoomState::Expanded);

    // Every case sets the same group of parts, including the hidden ones, so nothing stays visible
    // from an earlier state. A part added to one case belongs in all three.
    switch (state) {
        case RoomState::Expanded:
            setSprite(frame.get(), boughtFull);
            show(halfPriceArea, false);
            show(fullPriceArea, false);
            show(leftStatus, false);
            show(rightStatus, false);
            show(halfLabel, false);
            show(moveInHalf, false);
            show(activeMarker, active);
            show(moveInFull, !active);
            show(buyFullButton, false);
            show(buyHalfButton, false);
            break;
        case RoomState::BaseOwned:
            setSprite(frame.get(), boughtHalf);
            show(halfPriceArea, false);
            show(fullPriceArea, true);
            // The left picture appears just for the room lived in; an owned but inactive base room
            // shows the move-in button instead.
            show(leftStatus, active);
            setSprite(leftStatus.get(), statusSelected);
            show(rightStatus, true);
            setSprite(rightStatus.get(), statusLocked);
            show(halfLabel, true);
            show(moveInHalf, !active);
            show(activeMarker, false);
            show(moveInFull, false);
            show(buyFullButton, true);
            show(buyHalfButton, false);
            break;
        case RoomState::NotOwned:
            setSprite(frame.get(), notBought);
            show(halfPriceArea, true);
            show(fullPriceArea, true);
            show(leftStatus, true);
            setSprite(leftStatus.get(), statusLocked);
            show(rightStatus, true);
            setSprite(rightStatus.get(), statusLocked);
            show(halfLabel, true);
            show(moveInHalf, false);
            show(activeMarker, false);
            show(moveInFull, false);
            show(buyFullButton, true);
            show(buyHalfButton, true);
            break;
    }
}

void LevelPreview::buyHalf() {
    if (!level_) return;
    DialogManager* dialogs = DialogManager::instance();
    const int price = level_->getPriceGold();
    // A balance equal to the price is enough: 120 gold buys a room at 120, while 119 opens the
    // not-enough dialog when there is a host.
    if (GameState::getGold() < price) {
        if (dialogs) dialogs->showNotEnoughMoneyDialog(true);
        return;
    }
    if (!dialogs) {
        log::warning("LevelPreview: no dialog host to confirm the purchase of " + level_->level);
        return;
    }
    // The page can be destroyed while the question is open, so the handler holds a reference that
    // is tested on use; the shared pointer keeps the level itself alive.
    Ref<LevelPreview> self = this;
    std::shared_ptr<Level> room = level_;
    dialogs->showConfirmationDialog(
        roomQuestion(RoomPurchase::Room, shopTextOr(room->title, room->title)), {},
        [self, room, price](bool yes, const std::any&) {
            if (!yes) return;
            // The balance may have moved while the question was open: charge first, record after.
            if (!GameState::spendGold(price)) {
                if (DialogManager* d = DialogManager::instance()) d->showNotEnoughMoneyDialog(true);
                return;
            }
            GameState::buyLevel(room->level);
            if (MainMusic* music = MainMusic::instance()) music->playBuyObject();
            if (platform().analytics)
                platform().analytics->logEvent("c_bought_level", {{"type", "Base"}, {"level", room->level}});
            // The page is looked up only now, because InteriorShop may rebuild its pages in
            // response to a purchase event.
            if (LevelPreview* p = self.get()) p->setUpLevel(true);
        },
        "BuyingConfirmation", true);
}

void LevelPreview::buyFull() {
    if (!level_) return;
    DialogManager* dialogs = DialogManager::instance();
    // Fixed when the question opens and captured together with the price, so the wording, the sum,
    // the record and the extension request agree.
    const bool baseOwned = GameState::isLevelBought(level_->level);
    const int price = baseOwned ? level_->getExtensionPrice() : level_->getFullPrice();
    if (GameState::getGold() < price) {
        if (dialogs) dialogs->showNotEnoughMoneyDialog(true);
        return;
    }
    if (!dialogs) {
        log::warning("LevelPreview: no dialog host to confirm the purchase of " + level_->level);
        return;
    }
    Ref<LevelPreview> self = this;
    std::shared_ptr<Level> room = level_;
    dialogs->showConfirmationDialog(
        roomQuestion(baseOwned ? RoomPurchase::Extension : RoomPurchase::WholeHouse,
                     shopTextOr(room->title, room->title)),
        {},
        [self, room, price, baseOwned](bool yes, const std::any&) {
            if (!yes) return;
            if (!GameState::spendGold(price)) {
                if (DialogManager* d = DialogManager::instance()) d->showNotEnoughMoneyDialog(true);
                return;
            }
            // A whole house bought in one go needs both records, the base first and then the
            // expansion; an owner of the base needs the second alone.
            if (!baseOwned) GameState::buyLevel(room->level);
            if (MainMusic* music = MainMusic::instance()) music->playBuyObject();
            GameState::expandLevel(room->level);
            if (platform().analytics)
                platform().analytics->logEvent("c_bought_level",
                                               {{"type", "Extended"}, {"level", room->level}});
            // The room opens on its new extension only when the base was there before.
            PlacingScript::requests().scrollToExtensionZone = baseOwned;
            // Asks before moving only if the player lives elsewhere; for the room already lived in
            // the level's action runs at once, after the extension request above has been set.
            if (LevelPreview* p = self.get()) p->setUpLevel(GameState::getLevel() != room->level);
        },
        "BuyingConfirmation", true);
}

// The question, and what the player leaves behind: the cats visiting now go home, and the food
// left in the bowls moves along with the player while the bowls here are emptied.
std::string LevelPreview::moveInText() {
    // Starts with the question and adds a line per consequence: with no visiting cats and some
    // food left, the result is General_14 followed by Rooms_MoveFoodMoves.
    std::string text = shopText("General_14");
    if (!GameState::getAllCatVisits(platform().clock->now()).empty())
        text += "\n" + shopText("Rooms_MoveCatsLeave");
    if (GameState::getAllAvailableFood() > 0) text += "\n" + shopText("Rooms_MoveFoodMoves");
    return text;
}

void LevelPreview::setUpLevel(bool needConfirmation) {
    if (!level_) return;
    // The handler needs the level and not the page, so confirming still works after the page is
    // gone.
    std::shared_ptr<Level> room = level_;
    if (!needConfirmation) {
        room->inventoryAction();
        return;
    }
    DialogManager* dialogs = DialogManager::instance();
    // Without a dialog host a move that needs confirming is not made.
    if (!dialogs) return;
    dialogs->showConfirmationDialog(
        moveInText(), {},
        [room](bool yes, const std::any&) {
            if (yes) room->inventoryAction();
        },
        "SetUpConfirmation", true);
}

}  // namespace pawvilla
