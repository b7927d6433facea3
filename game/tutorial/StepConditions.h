#pragma once
// The kinds of tutorial steps: where each one is shown and how the tutorial gets there. The step
// list (assets "Tutorial/Steps") picks a kind for every step by its name.
#include <string>

#include "game/tutorial/TutorialStep.h"

namespace pawvilla {

// A level is shown.
class LevelCondition : public TutorialStep {
public:
    bool isItRightPlaceToShowStep() override;
    const char* kindName() const override { return "LevelCondition"; }
};

// A level is shown; the step waits a moment before it appears (a placed item settles first).
class LevelConditionWithWaiting : public LevelCondition {
public:
    float waitingTimeSec = 0.1f;
    Routine prepare() override;
    const char* kindName() const override { return "LevelConditionWithWaiting"; }
};

// A level with at least one item with cells and one bowl: the first guest is brought to the
// first item (the cat that accepts, in roster order, plays "Animation_103").
class CatAppearanceCondition : public TutorialStep {
public:
    static constexpr char kAnimation[] = "Animation_103";
    bool isItRightPlaceToShowStep() override;
    Routine prepare() override;
    const char* kindName() const override { return "CatAppearanceCondition"; }
};

// The profile page of the roster cat with id 1.
class CatDetailsCondition : public TutorialStep {
public:
    static constexpr int kCatId = 1;
    bool isItRightPlaceToShowStep() override;
    void goToRightPlace() override;
    const char* kindName() const override { return "CatDetailsCondition"; }
};

// A level waiting for the tutorial's food to be placed; the way there hands the first food
// flagged for the tutorial to the level.
class LevelAndBowlCondition : public TutorialStep {
public:
    bool isItRightPlaceToShowStep() override;
    void goToRightPlace() override;
    const char* kindName() const override { return "LevelAndBowlCondition"; }
};

// The same with the first item flagged for the tutorial.
class LevelAndItemCondition : public LevelAndBowlCondition {
public:
    void goToRightPlace() override;
    const char* kindName() const override { return "LevelAndItemCondition"; }
};

// The active level itself is shown.
class RefillDialogCondition : public TutorialStep {
public:
    bool isItRightPlaceToShowStep() override;
    void goToRightPlace() override;
    const char* kindName() const override { return "RefillDialogCondition"; }
};

// The goods list as the shop. `autobuying` buys a tapped card without asking; `autoplacing`
// goes on to placing it without asking.
class ShopCondition : public TutorialStep {
public:
    bool autobuying = false;
    bool autoplacing = false;
    bool isItRightPlaceToShowStep() override;
    void goToRightPlace() override;
    Routine prepare() override;
    const char* kindName() const override { return "ShopCondition"; }

protected:
    bool listShows(int sceneType) const;
    void openList(int sceneType);
};

// The goods list as the storage.
class StorageCondition : public ShopCondition {
public:
    bool isItRightPlaceToShowStep() override;
    void goToRightPlace() override;
    const char* kindName() const override { return "StorageCondition"; }
};

// The last step, in a level: the wallet is set to the starting balance of the normal game.
class TutorialFinishedCondition : public LevelCondition {
public:
    int silverReward = 300;
    int goldReward = 10;
    Routine prepare() override;
    const char* kindName() const override { return "TutorialFinishedCondition"; }
};

class Node;

// Adds a step of the kind named `kind` to `node`; null for a name the tutorial does not know.
TutorialStep* addTutorialStep(Node& node, const std::string& kind);

}  // namespace pawvilla
