#pragma once
// The hints whose timing is more than one test, and the parts that live inside hint dialogs:
// the room promotion with its dialog and the level's promotion button, the content-pack
// reminder with its button, the tracking-permission button.
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/hints/IHint.h"

namespace pawvilla {

class Button;
class ComponentRegistry;
class Image;
class Node;
class Text;

// The promotion of the rooms the player does not own, one after another: a while after the
// first extension or the last room bought, then every so many hours.
class HintIteriorPromo : public IHint {
public:
    std::vector<std::string> promotedLevels = {"OnsenScene", "GreenRoofScene", "BeachScene", "LoftScene"};

    // The promoted rooms not owned yet, in their authored order.
    std::vector<std::string> openPromotions() const;
    DateTime getCurrentNextFireDT(double m) override;
    bool currentCondition(double m) override;
    void postProcessDialog() override;

protected:
    void readFields(FieldReader& fields) override;
};

// The promotion dialog: the room, base and extension together, for its full gold price.
class LevelPromoDialog : public Component {
public:
    static constexpr char kTemplate[] = "Templates/Hints/RoomPromotion";
    static constexpr char kMoveInQuestion[] = "Hint_29";

    std::string levelId;
    Ref<Text> title;
    Ref<Image> picture;
    Ref<Text> price;
    Ref<Button> buyButton;

    // Shows the promotion of `levelId` at once; null when it cannot.
    static LevelPromoDialog* show(const std::string& levelId);
    void setLevel(const std::string& id);
    void buy();

    void loadFields(FieldReader& fields) override;
    void start() override;

private:
    Subscription click_;
};

// The level's button back to the last promotion, with the time it has left.
class LevelPromoButton : public Component {
public:
    Ref<Text> timerText;
    // Whether it shows now, and the seconds left.
    static bool shouldShow(const DateTime& now, double* secondsLeft = nullptr);
    // "hh:mm".
    static std::string formatLeft(double seconds);
    // Puts the button into the level's interface.
    static void build(Node& root);

    void loadFields(FieldReader& fields) override;
    void start() override;
    void update(float dt) override;

private:
    Subscription click_;
    double nextCheck_ = 0;
};

// New things in the shop every so many hours; the pack opens when its dialog appears.
class HintShopPackActivated : public IHint {
public:
    static constexpr int kPacks = 8;
    // The first of "ShopPack1" ... "ShopPack8" not activated; empty when all are.
    static std::string getNextPack();
    DateTime getCurrentNextFireDT(double m) override;
    void onPause() override { notificationPlanned_ = false; }

private:
    bool notificationPlanned_ = false;
};

// The button of the pack dialog: opens the pack as the dialog appears and, when tapped, the shop
// at its items.
class ShopPackButton : public Component {
public:
    std::string pack;
    void start() override;

private:
    Subscription click_;
};

// The button of the tracking dialog: asks the platform for the permission.
class HintIDFAButton : public Component {
public:
    void start() override;

private:
    Subscription click_;
};

void registerHintCatalogue(ComponentRegistry& registry);

}  // namespace pawvilla
