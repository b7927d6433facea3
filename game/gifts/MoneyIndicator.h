#pragma once
// The balance of one currency on screen. The number counts toward the wallet's balance instead
// of jumping, and every change floats its difference ("+60") up from the balance. The last
// number shown and the change being counted are kept for the whole game, so that a count begun
// on one screen goes on, with its "+60", on the next.
#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace pawvilla {

class FloatingText;
class Image;
class Node;
class Text;

// What every indicator of the process shares, per currency: the number shown last and the
// difference of the change being counted. A difference belongs to the balance its change led
// to: an indicator that meets the same change again (the next screen, a second indicator)
// shows the same difference, a new change shows its own.
struct MoneyIndicatorMemory {
    std::optional<int> savedMoney;
    std::optional<int> savedGold;
    std::optional<int> savedMoneyDifference;
    std::optional<int> savedGoldDifference;
    std::optional<int> savedMoneyGoal;
    std::optional<int> savedGoldGoal;
};

// How the floating differences of an indicator look.
struct FloatingTextStyle {
    int fontSize = 56;
    Color gainColor{0.20f, 0.56f, 0.27f, 1};
    Color lossColor{0.80f, 0.29f, 0.29f, 1};
    // Units the text starts below the indicator's lower edge (negative: above it).
    float gap = 6;
    // Twice the pace of a phone layout: our screen has twice its units.
    float liftingSpeed = 40;
    float timeToHideSeconds = 1;
};

class MoneyIndicator : public Component {
public:
    bool gold = false;  // which currency it shows
    float animationTimeSeconds = 1.5f;
    int currentValue = 0;  // the number shown now
    int goalValue = 0;     // the balance the count heads for
    int initialValue = 0;  // the number shown when the last change began

    std::string moneyIcon = "Images/Service/icon_money";
    std::string goldIcon = "Images/Service/icon_purrgems";
    Ref<Image> icon;
    Ref<Text> text;
    FloatingTextStyle floatingText;

    // The values shared by every indicator (reset with the rest of the game's process state).
    static MoneyIndicatorMemory& shared();
    // A difference as the player sees it: "+60", "-30", "0".
    static std::string formatDifference(int difference);

    // A balance pill over [min, max] of `parent` (fractions): the coin icon, the number and the
    // indicator on the pill's node.
    static MoneyIndicator& build(Node& parent, const std::string& name, Vec2 min, Vec2 max, bool gold);

    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    // The wallet's new balance of this currency.
    void amountOfMoneyChanged(int value);
    // Shows `amount` now and remembers it as the number shown last.
    void updateIndicator(int amount);
    // A floating text over the indicator; null when the indicator has no node to carry it.
    FloatingText* generateFloatingText(const std::string& value);

    bool isCounting() const { return currentValue != goalValue; }

private:
    std::optional<int>& saved() const;
    std::optional<int>& savedDifference() const;
    std::optional<int>& savedGoal() const;
    int balance() const;
    Color floatingColor(const std::string& value) const;

    Subscription changed_;
};

}  // namespace pawvilla
