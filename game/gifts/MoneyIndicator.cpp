/*
 * Shows one currency's balance as a number that counts toward its new value while the difference
 * floats beside it. A GameState event brings the new balance, which becomes the goal and spawns
 * the floating text; each update then moves the number closer and clears the shared goal and
 * difference on arrival. The number shown, the goal and the difference live in GameState's
 * context, so an indicator that starts later can pick up the count.
 */
#include "game/gifts/MoneyIndicator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/gifts/FloatingText.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {

// Made on first use and owned by the context, so the reference is good only as long as the context
// keeps this memory.
MoneyIndicatorMemory& MoneyIndicator::shared() {
    std::shared_ptr<MoneyIndicatorMemory>& slot = GameState::context().moneyIndicators;
    if (!slot) slot = std::make_shared<MoneyIndicatorMemory>();
    return *slot;
}

std::string MoneyIndicator::formatDifference(int difference) {
    // Widened first, because the lowest int has no positive counterpart in 32 bits and could not
    // be negated.
    const int64_t d = difference;
    if (d > 0) return "+" + std::to_string(d);
    if (d < 0) return "-" + std::to_string(-d);
    return "0";
}

MoneyIndicator& MoneyIndicator::build(Node& parent, const std::string& name, Vec2 min, Vec2 max, bool gold) {
    using namespace kit;
    Node& pill = area(parent, name, min, max);
    picture(pill, "Images/Service/balance_pill", cream);
    Node& coin = area(pill, "Icon", {0.02f, -0.12f}, {0.3f, 1.12f});
    Image& coinImage =
        picture(coin, gold ? "Images/Service/icon_purrgems" : "Images/Service/icon_money", peach);
    coinImage.setPreserveAspect(true);
    Node& value = area(pill, "Value", {0.32f, 0.1f}, {0.94f, 0.9f});
    Text& number = value.addComponent<Text>("0");
    number.setFontSize(52);
    number.setFontStyle(FontStyle::Bold);
    number.setColor(cocoa);
    number.setBestFit(true);
    number.setMinFontSize(24);
    number.setWrap(false);

    MoneyIndicator& indicator = pill.addComponent<MoneyIndicator>();
    indicator.gold = gold;
    indicator.icon = &coinImage;
    indicator.text = &number;
    return indicator;
}

// Const, yet it returns something writable: the value belongs to the shared memory, not to the
// indicator.
std::optional<int>& MoneyIndicator::saved() const {
    MoneyIndicatorMemory& m = shared();
    return gold ? m.savedGold : m.savedMoney;
}

std::optional<int>& MoneyIndicator::savedDifference() const {
    MoneyIndicatorMemory& m = shared();
    return gold ? m.savedGoldDifference : m.savedMoneyDifference;
}

std::optional<int>& MoneyIndicator::savedGoal() const {
    MoneyIndicatorMemory& m = shared();
    return gold ? m.savedGoldGoal : m.savedMoneyGoal;
}

int MoneyIndicator::balance() const {
    return gold ? GameState::getGold() : GameState::getMoney();
}

void MoneyIndicator::start() {
    if (Text* t = text.get()) t->setRaycastTarget(false);
    if (Image* i = icon.get())
        if (SpriteRef s = engine().resources().findSprite(gold ? goldIcon : moneyIcon))
            i->setSprite(std::move(s));
    Event<int>& event = gold ? GameState::goldEvent() : GameState::moneyEvent();
    changed_ = event.subscribe([this](int value) { amountOfMoneyChanged(value); });

    const int now = balance();
    if (const std::optional<int> last = saved()) {
        // Carry on from where the previous screen left the count.
        currentValue = initialValue = goalValue = *last;
        updateIndicator(*last);
        // With 100 shown last and 160 in the wallet, the pill opens at 100, floats "+60" and
        // counts up. If both are equal, the difference is 0 and nothing floats.
        amountOfMoneyChanged(now);
    } else {
        // No number was shown before, so the balance appears at once without a count.
        currentValue = initialValue = goalValue = now;
        updateIndicator(now);
    }
}

void MoneyIndicator::amountOfMoneyChanged(int value) {
    initialValue = currentValue;
    goalValue = value;
    std::optional<int>& difference = savedDifference();
    std::optional<int>& goal = savedGoal();
    int d = 0;
    // The same change met again, for example by a second indicator. The first one has stored goal
    // 160 and difference 60; measuring from that goal would now give 0, so the stored 60 is
    // reused.
    if (difference && *difference != 0 && goal == value) {
        d = *difference;
    } else {
        // A change while another is still counting is measured from where that one was going.
        const int64_t from = goal.value_or(initialValue);
        // If the number has reached 130 on its way from 100 to 160 and the balance becomes 200,
        // the difference is 40, not 70. The subtraction runs in 64 bits and is clamped before it
        // is narrowed to int.
        d = int(std::clamp<int64_t>(int64_t(value) - from, INT32_MIN, INT32_MAX));
    }
    difference = d;
    goal = value;
    if (d != 0) generateFloatingText(formatDifference(d));
}

void MoneyIndicator::update(float dt) {
    // Nothing left to count: the change is forgotten, so the next one is measured from the number
    // shown.
    if (currentValue == goalValue) {
        savedDifference().reset();
        savedGoal().reset();
        return;
    }
    // Taken in double, since the distance between two ints may not fit in an int.
    const double span = std::fabs(double(goalValue) - double(initialValue));
    const int64_t step = int64_t(std::ceil(double(animationTimeSeconds) * double(dt) * span));
    // A frame with no elapsed time moves nothing; otherwise rounding up gives a step of at least
    // 1, so small differences still arrive.
    if (step <= 0) return;
    int64_t next = currentValue;
    // Both branches stop at the goal: from 159 with a step of 2 toward 160, the result is 160, not
    // 161.
    if (currentValue < goalValue)
        next = std::min<int64_t>(goalValue, next + step);
    else
        next = std::max<int64_t>(goalValue, next - step);
    updateIndicator(int(next));
    if (currentValue == goalValue) {
        savedDifference().reset();
        savedGoal().reset();
    }
}

void MoneyIndicator::onDestroy() {
    changed_.reset();
}

void MoneyIndicator::updateIndicator(int amount) {
    currentValue = amount;
    if (Text* t = text.get()) t->setText(std::to_string(amount));
    // Stored at every step, not just on arrival, so another screen can resume in the middle of a
    // count.
    saved() = amount;
}

// Goes by the leading sign that formatDifference writes; "0" and an empty text get the gain
// colour.
Color MoneyIndicator::floatingColor(const std::string& value) const {
    return !value.empty() && value[0] == '-' ? floatingText.lossColor : floatingText.gainColor;
}

FloatingText* MoneyIndicator::generateFloatingText(const std::string& value) {
    if (!hasNode()) return nullptr;
    Node& n = node().createChild("FloatingText");
    // Just under the balance, as wide as it, rising toward it.
    n.setAnchors({0, 0}, {1, 0});
    // The text's upper edge hangs from the pill's lower edge, so a gap of 6 becomes a y of -6.
    n.setPivot({0.5f, 1});
    n.setSizeDelta({0, std::max(48.0f, node().size().y)});
    n.setPosition({0, -floatingText.gap});
    Text& t = n.addComponent<Text>(value);
    t.setFontSize(floatingText.fontSize);
    t.setFontStyle(FontStyle::Bold);
    t.setColor(floatingColor(value));
    t.setWrap(false);
    t.setRaycastTarget(false);
    FloatingText& floating = n.addComponent<FloatingText>();
    floating.text = &t;
    // The style is copied here, so later changes to it reach only texts made afterwards.
    floating.liftingSpeed = floatingText.liftingSpeed;
    floating.timeToHideSeconds = floatingText.timeToHideSeconds;
    floating.setText(value);
    return &floating;
}

}  // namespace pawvilla
