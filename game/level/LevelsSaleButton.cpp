/*
 * Builds a badge with a running countdown on top of another button. attachTo makes the badge, its
 * plate and its text while a sale is on, and the component then rewrites the text on each update.
 * When the sale ends, the badge destroys its own node, so a pointer returned by attachTo must not
 * be relied on after that.
 */
#include "game/level/LevelsSaleButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/SceneNames.h"
#include "game/goods/Level.h"
#include "game/ui/SceneButtons.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace pawvilla {

std::string LevelsSaleButton::remainingText() {
    // With no recorded start the end lies far in the past, and the lower bound of zero gives
    // "00:00".
    const DateTime start = GameState::getEventTime(Keys::Events::interiorsSale, DateTime::minValue());
    const DateTime end = start + TimeSpan::fromHours(CloudSettings::getInteriorDiscountDuration());
    const double minutes = std::max(0.0, (end - platform().clock->now()).totalMinutes());
    // Cut down to whole minutes: 26 hours, 5 minutes and 50 seconds are 1565 whole minutes and
    // give "26:05".
    const long whole = long(std::floor(minutes));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
    return text;
}

LevelsSaleButton* LevelsSaleButton::attachTo(Node& button) {
    if (!Level::isSaleActive()) return nullptr;
    Node& badge = button.createChild("LevelsSaleButton");
    // Spans 0.62 to 1.22 of the button both ways, so it sticks out past the corner by 22 percent.
    badge.setAnchors({0.62f, 0.62f}, {1.22f, 1.22f});
    badge.setSizeDelta({0, 0});
    badge.setPosition({0, 0});
    Image& picture = badge.addComponent<Image>();
    if (Engine* e = Engine::instance())
        picture.setSprite(e->resources().findSprite("Images/Service/sale_badge"));
    picture.setPreserveAspect(true);
    badge.addComponent<Button>();
    // The time left, on a little plate under the tag so it reads over any background.
    Node& plate = badge.createChild("TimePlate");
    plate.setAnchors({-0.25f, -0.36f}, {1.25f, 0.08f});
    plate.setSizeDelta({0, 0});
    plate.setPosition({0, 0});
    Image& plateImage = plate.addComponent<Image>();
    if (Engine* e = Engine::instance())
        plateImage.setSprite(e->resources().findSprite("Images/Service/balance_pill"));
    plateImage.setRaycastTarget(false);
    Node& time = plate.createChild("Time");
    time.setAnchors({0.08f, 0.1f}, {0.92f, 0.9f});
    time.setSizeDelta({0, 0});
    time.setPosition({0, 0});
    Text& t = time.addComponent<Text>();
    t.setFontSize(40);
    t.setFontStyle(FontStyle::Bold);
    t.setColor({0.78f, 0.16f, 0.2f, 1});
    t.setBestFit(true);
    t.setAlignment(HAlign::Center, VAlign::Middle);
    LevelsSaleButton& sale = badge.addComponent<LevelsSaleButton>();
    sale.timeText = &t;
    // Fills in the time at once instead of at the first update; the text has to be set before
    // this.
    sale.refresh();
    return &sale;
}

void LevelsSaleButton::awake() {
    // Found because attachTo adds the button before this component.
    if (Button* b = node().getComponent<Button>())
        click_ = b->onClick.subscribe([] {
            playClick();
            GameState::showScene(SceneNames::interiorShop, true, false);
        });
}

void LevelsSaleButton::refresh() {
    if (!Level::isSaleActive()) {
        node().destroy();
        return;
    }
    if (Text* t = timeText.get()) t->setText(remainingText());
}

void LevelsSaleButton::update(float) {
    refresh();
}

void LevelsSaleButton::onDestroy() {
    click_ = {};
}

}  // namespace pawvilla
