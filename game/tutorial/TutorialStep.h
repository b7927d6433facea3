#pragma once
// One step of the tutorial. A step knows whether the scene shown now is the place for it and,
// when it is not, how to get there; the overlay (`Tutorial`) asks in this order: place test,
// way there, `prepare`, show, and `finalize` when the player leaves the step.
//
// A message step (empty `targetName`) shows the guide cat with the step's own message and its
// button; a target step highlights the scene object of that name and points the arrow at it.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace pawvilla {

class CanvasGroup;

enum class ArrowPosition { left = 0, right = 1, top = 2, none = 3 };

class TutorialStep : public Component {
public:
    // The step's own content (its message and button); may be absent.
    Ref<CanvasGroup> group;
    std::string targetName;
    ArrowPosition arrowPosition = ArrowPosition::none;
    Vec2 arrowPositionFix{0, 0};
    // The guide and its message sit at the top of the screen instead of the bottom (when what the
    // message speaks of is at the bottom).
    bool messageAtTop = false;

    // Run to its end before the step is shown; the base does nothing.
    virtual Routine prepare();
    virtual bool isItRightPlaceToShowStep() = 0;
    // Opens the scene the step belongs to; the base does nothing.
    virtual void goToRightPlace() {}
    // Called when the step is left.
    virtual void finalize() {}

    // The name the step list gives the kind ("ShopCondition", ...).
    virtual const char* kindName() const = 0;
};

}  // namespace pawvilla
