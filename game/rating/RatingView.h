#pragma once
// A row of stars showing a rating in quarter steps. In a popup the stars fill one eighth at a
// time, each full star growing and settling back with its own sound; elsewhere they are set at
// once. A view that starts shows the house's total and records it as the rating last seen.
// The rating button and the two rating popups are here too.
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace pawvilla {

class Button;
class Image;
class Node;

class RatingView : public Component {
public:
    static constexpr int kStarStates = 9;

    std::vector<Ref<Image>> stars;
    // Index 0 empty, 2 a quarter, 4 half, 6 three quarters, 8 full.
    std::vector<std::string> starStates;
    std::vector<std::string> fillSounds;
    bool animated = false;
    // The dialog the view sits in: the stars wait until it is on screen.
    Ref<Node> dialogParent;
    float timeForFrame = 0.03f;
    float increaseTime = 0.2f;
    float decreaseTime = 0.1f;
    float maxSize = 1.2f;
    float rating = 0;
    bool animationFinished = false;

    RatingView();

    void setRating(float r);
    void staticSetUp();
    // Which picture each star shows now (for tests and screenshots).
    std::vector<int> shownStates() const;

    void loadFields(FieldReader& fields) override;
    void start() override;

private:
    Routine animatedSetUp();
    Routine starAnimation(int star);
    void show(int star, int state);

    float forwardSpeed_ = 0;
    float backSpeed_ = 0;
    std::vector<int> states_;
    RoutineHandle animation_;
};

// The short popup: the house's stars, a way to the details and, the first time, the hint.
class PawvillaRatingShortPopup : public Component {
public:
    std::string detailsTemplate = "Templates/Dialogs/PawvillaRatingDetails";
    Ref<Button> detailsButton;
    Ref<RatingView> ratingView;
    bool isHintShown = false;

    void loadFields(FieldReader& fields) override;
    void start() override;
    void update(float dt) override;

private:
    Subscription detailsClick_;
    bool hintAsked_ = false;
};

// One star per part of the rating.
class PawvillaRatingDetailsPopup : public Component {
public:
    std::vector<std::string> starStates;
    Ref<Image> foodStar, interiorStar, objectsStar, visitorsStar, capacityStar;

    PawvillaRatingDetailsPopup();
    void loadFields(FieldReader& fields) override;
    void start() override;
};

// The level's rating button: opens the short popup at once.
class PawvillaRatingButton : public Component {
public:
    void start() override;

private:
    Subscription click_;
};

}  // namespace pawvilla
