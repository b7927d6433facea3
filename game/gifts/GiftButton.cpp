#include "game/gifts/GiftButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/data/Gift.h"
#include "game/data/SceneNames.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {
namespace {

constexpr float kPopSeconds = 0.35f;
constexpr float kPopScale = 0.18f;

}  // namespace

GiftButton& GiftButton::build(Node& parent, const std::string& name, Vec2 centre, float width) {
    using namespace kit;
    Button& b = iconButton(parent, name, "Screen_Gifts", centre, width, "Images/Service/btn_gifts", rose);
    Node& n = b.node();

    // The badge sits on the button's upper right rim.
    Node& bubble = n.createChild("Badge");
    bubble.setAnchors({0.86f, 0.86f}, {0.86f, 0.86f});
    bubble.setPivot({0.5f, 0.5f});
    const float side = std::max(40.0f, n.size().x * 0.42f);
    bubble.setSizeDelta({side, side});
    picture(bubble, "Images/Service/badge_dot", rose).setPreserveAspect(true);
    Node& label = area(bubble, "Count", {0.1f, 0.14f}, {0.9f, 0.86f});
    Text& count = label.addComponent<Text>("0");
    count.setFontSize(int(side * 0.55f));
    count.setFontStyle(FontStyle::Bold);
    count.setColor(white);
    count.setBestFit(true);
    count.setMinFontSize(12);
    count.setWrap(false);

    GiftButton& button = n.addComponent<GiftButton>();
    button.badge = &bubble;
    button.countText = &count;
    button.updateGiftsButtonState(button.giftsCount());  // the badge was made after the button woke
    return button;
}

CanvasGroup& GiftButton::group() {
    if (CanvasGroup* g = node().getComponent<CanvasGroup>()) return *g;
    return node().addComponent<CanvasGroup>();
}

void GiftButton::awake() {
    if (Button* b = node().getComponent<Button>()) {
        click_ = b->onClick.subscribe([this] { open(); });
    } else {
        log::warning("GiftButton without a button on " + node().path());
    }
    gifts_ = GameState::giftsEvent().subscribe([this](int count) { updateGiftsButtonState(count); });
    // Hidden from the first frame on: a tap must not reach an empty jar before it was counted.
    count_ = int(GameState::getGifts().size());
    updateGiftsButtonState(count_);
}

void GiftButton::onDestroy() {
    gifts_.reset();
    click_.reset();
}

void GiftButton::updateGiftsButtonState(int giftsCount) {
    const int before = count_;
    count_ = std::max(0, giftsCount);
    const bool shown = count_ > 0;
    CanvasGroup& g = group();
    g.setAlpha(shown ? 1.0f : 0.0f);
    g.setInteractable(shown);
    g.setBlocksRaycasts(shown);
    if (Node* b = badge.get()) b->setActive(shown);
    if (Text* t = countText.get()) t->setText(count_ > 99 ? "99+" : std::to_string(count_));
    if (count_ > before && isStarted()) popTime_ = 0;
    if (!shown) {
        popTime_ = -1;
        node().setScale(1);
    }
}

void GiftButton::update(float dt) {
    if (popTime_ < 0) return;
    popTime_ += dt;
    if (popTime_ >= kPopSeconds) {
        popTime_ = -1;
        node().setScale(1);
        return;
    }
    // A quick swell and settle: a new gift has dropped into the jar.
    node().setScale(1 + kPopScale * std::sin(popTime_ / kPopSeconds * 3.1415927f));
}

void GiftButton::open() {
    // Two taps before the gifts screen opens must not put the level on the history twice.
    if (opening_ || count_ <= 0) return;
    opening_ = true;
    playClick();
    GameState::showScene(SceneNames::gifts, true, false);
}

}  // namespace pawvilla
