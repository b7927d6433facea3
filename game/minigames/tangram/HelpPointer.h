#pragma once
// The idle hint of the Tangram: after five seconds without a touch, a paw points at a piece that
// is not yet turned the right way, tapping to say "turn me". It shows once per opening.
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Figure;
class Node;
class Target;

class HelpPointer : public Component {
public:
    static constexpr float kIdleSeconds = 5;

    float maxHandDeviation = 20;
    float tapHandSpeed = 2;
    Ref<Node> hintPointer;
    std::vector<Ref<Figure>> figures;
    std::vector<Ref<Target>> targets;
    float tapHandStartPos = 0;
    float waitingTime = 0;
    bool hintShown = false;

    void setUp(const std::vector<Figure*>& figures, const std::vector<Target*>& targets);
    void showHint(Figure& figure);
    void hideHint(bool shown);
    bool isAnimating() const { return animating_; }

    void update(float dt) override;

private:
    bool animating_ = false;
    float direction_ = -1;
    std::vector<Subscription> subscriptions_;
};

}  // namespace pawvilla
