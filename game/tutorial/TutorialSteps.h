#pragma once
// The tutorial's step list as the assets describe it, read and checked before any overlay is built.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/tutorial/TutorialStep.h"

namespace pawvilla {

struct TutorialStepData {
    std::string kind;
    std::string message;  // localisation key of a message step
    std::string target;   // the scene object a target step highlights
    ArrowPosition arrow = ArrowPosition::none;
    Vec2 arrowFix{0, 0};
    bool messageAtTop = false;
    bool autobuying = false;
    bool autoplacing = false;
    float waitingTimeSec = 0.1f;
    int silverReward = 300;
    int goldReward = 10;
};

struct TutorialStepList {
    std::string guideCat = "Images/Cats/Alfy/default_unique";
    float arrowSpeed = 2.5f;
    float maxArrowDeviation = 24;
    std::vector<TutorialStepData> steps;
    // "<file>: step 3: unknown kind ..." for every problem found.
    std::vector<std::string> errors;
};

TutorialStepList readTutorialSteps(const std::string& text, const std::string& file);

}  // namespace pawvilla
