#pragma once
// The sale badge on the room-shop button: while the room sale runs it counts down the hours and
// minutes left and opens the room shop when tapped; when the sale ends it goes away.
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Node;
class Text;

class LevelsSaleButton : public Component {
public:
    Ref<Text> timeText;

    // A badge over the top right corner of `button`, or nothing when no sale runs.
    static LevelsSaleButton* attachTo(Node& button);
    // "hh:mm" of the time left (total hours, so a long sale does not wrap at a day).
    static std::string remainingText();

    void awake() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    void refresh();
    Subscription click_;
};

}  // namespace pawvilla
