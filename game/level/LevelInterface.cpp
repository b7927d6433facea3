/*
 * Builds the controls laid over a room and drives their small motions. `buildRegular` makes the
 * balances, the toolbar and the gift jar, while `buildPlacing` makes the hint and cancel button
 * shown while goods wait for a place. Both hang a full-size area under the given root and return
 * it, so the caller can switch between them. Toolbar buttons either open a scene or carry a
 * `GoodsListButton`, which goes through the level hooks. `Bob` and `Pulse` work on their own,
 * moving or scaling their node on each update.
 */
#include "game/level/LevelInterface.h"

#include <cmath>
#include <iterator>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/audio/MainMusic.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/gifts/GiftButton.h"
#include "game/gifts/MoneyIndicator.h"
#include "game/level/GlobalItemListener.h"
#include "game/level/LevelHooks.h"
#include "game/level/LevelsSaleButton.h"
#include "game/ui/BackKeyChain.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {

using namespace kit;

// Without a `Button` on the same node the component does nothing.
void GoodsListButton::awake() {
    Button* b = node().getComponent<Button>();
    if (!b) return;
    click_ = b->onClick.subscribe([this] {
        playClick();
        // The hook is looked up at each click, not on waking, so a feature that registers later is
        // still found.
        if (auto& open = levelHooks().openGoodsList) {
            open(type);
            return;
        }
        // With no hook set, the shop scene is opened instead; the type is recorded first, so it is
        // already in place when the scene is shown.
        GlobalItemListener::setLastSceneType(type);
        GameState::showScene(SceneNames::shop, true, false);
    });
}

// The starting height becomes the middle of the motion. A height set from elsewhere later is
// overwritten by the next update.
void Bob::start() {
    base_ = node().position().y;
}

// One full sine wave per `period`: with amplitude 10 and period 2, the node is 10 above its base
// at 0.5 seconds and 10 below at 1.5. A period of zero or less keeps it at the base. The
// horizontal position is read afresh, so other code may still move the node sideways.
void Bob::update(float dt) {
    time_ += dt;
    const float phase = period > 0 ? time_ / period : 0;
    const Vec2 p = node().position();
    node().setPosition({p.x, base_ + amplitude * std::sin(phase * 6.2831853f)});
}

void Pulse::update(float dt) {
    time_ += dt;
    const float phase = period > 0 ? time_ / period : 0;
    node().setScale(1.0f + amount * std::sin(phase * 6.2831853f));
}

namespace LevelInterface {

namespace {

void balance(Node& bar, const std::string& name, Vec2 min, Vec2 max, const std::string& icon, bool gold) {
    Node& pill = area(bar, name, min, max);
    picture(pill, "Images/Service/balance_pill", cream);
    // The bounds go below 0 and above 1 on purpose, so the icon sticks out past the pill's left
    // end and its upper and lower edges.
    Node& coin = area(pill, "Icon", {-0.12f, -0.15f}, {0.3f, 1.15f});
    Image& coinImage = picture(coin, icon, peach);
    coinImage.setPreserveAspect(true);
    Node& value = area(pill, "Value", {0.3f, 0.12f}, {0.92f, 0.88f});
    Text& text = value.addComponent<Text>("0");
    text.setFontSize(44);
    text.setFontStyle(FontStyle::Bold);
    text.setColor(cocoa);
    text.setBestFit(true);
    text.setMinFontSize(20);
    // Counts toward the wallet and floats the difference of each change.
    MoneyIndicator& view = pill.addComponent<MoneyIndicator>();
    // The indicator works on the text and icon made above, which belong to the same pill.
    view.gold = gold;
    view.text = &text;
    view.icon = &coinImage;
}

}  // namespace

Node& buildRegular(Node& root) {
    Node& ui = area(root, "LevelInterface", {0, 0}, {1, 1});
    ui.setTag("UI");

    Node& top = area(ui, "Balances", {0.03f, 0.935f}, {0.97f, 0.985f});
    balance(top, "MoneyBalance", {0.02f, 0}, {0.36f, 1}, "Images/Service/icon_money", false);
    balance(top, "GoldBalance", {0.44f, 0}, {0.78f, 1}, "Images/Service/icon_purrgems", true);

    // One row per toolbar button. `scene` matters only when `list` is negative, so goods-list rows
    // leave it empty.
    struct Entry {
        const char* node;
        const char* caption;
        const char* art;
        int list;  // -1: a scene; else the goods list as this scene type
        const char* scene;
        bool saleBadge = false;  // wears the room sale's countdown while the sale runs
    };
    const Entry entries[] = {
        {"ShopButton", "Screen_Shop", "Images/Service/btn_shop", int(SceneType::Shop), ""},
        {"StorageButton", "Level_Storage", "Images/Service/btn_storage", int(SceneType::Storage), ""},
        {"RoomsButton", "Screen_InteriorShop", "Images/Service/btn_roomshop", -1, SceneNames::interiorShop,
         true},
        {"AlbumButton", "Screen_Album", "Images/Service/btn_album", -1, SceneNames::album},
    };
    Node& toolbar = area(ui, "Toolbar", {0, 0.02f}, {1, 0.13f});
    // Each button stands in the middle of an equal share of the width: four entries give a step of
    // 0.25 and centres at 0.125, 0.375, 0.625 and 0.875. Adding a row respaces them all.
    const float step = 1.0f / float(std::size(entries));
    for (size_t i = 0; i < std::size(entries); ++i) {
        const Entry& e = entries[i];
        Button& b =
            iconButton(toolbar, e.node, e.caption, {step * (float(i) + 0.5f), 0.62f}, 0.14f, e.art, sky);
        if (e.list >= 0) {
            b.node().addComponent<GoodsListButton>().type = static_cast<SceneType>(e.list);
        } else {
            b.node().addComponent<OpenSceneButton>(e.scene);
        }
        if (e.saleBadge) LevelsSaleButton::attachTo(b.node());
    }
    // The gift jar waits beside the balances, and only while gifts are in it.
    GiftButton::build(ui, "GiftsButton", {0.9f, 0.952f}, 0.13f);
    return ui;
}

Node& buildPlacing(Node& root) {
    Node& placing = area(root, "PlacingInterface", {0, 0}, {1, 1});
    Node& banner = area(placing, "PlacingHint", {0.1f, 0.905f}, {0.9f, 0.975f});
    picture(banner, "Images/Service/ribbon", rose);
    label(banner, "Text", "Level_PlaceHint", {0.12f, 0.2f}, {0.88f, 0.8f}, 0.022f, white, FontStyle::Bold);
    // The back-key handler below holds a reference to this button, which is valid because both
    // belong to the `placing` tree.
    Button& cancel = button(placing, "CancelButton", "Level_Cancel", {0.3f, 0.03f}, {0.7f, 0.1f},
                            "Images/Service/button_grey", cream, 0.026f);
    // Escape while a goods waits for its place cancels the placing, as the button does.
    placing.addComponent<BackKeyPanel>().onBack = [&cancel] { return cancel.click(); };
    // Starts hidden; whoever begins a placing has to activate it.
    placing.setActive(false);
    return placing;
}

}  // namespace LevelInterface
}  // namespace pawvilla
