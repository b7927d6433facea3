#pragma once
// Our own advertisements, played inside the game's window: a full-screen card of one of the
// game's rooms with its cats, a headline that changes every few seconds, a countdown, and the
// close control once the clip may be closed. The player's taps stay on the card while it plays.
#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/Advertising.h"

namespace pawvilla {

class Button;
class Node;
class Text;

// The clip on screen (node "HouseClip"); it closes through "AdCloseButton".
class HouseClip : public Component {
public:
    // Headlines shown one after another.
    static constexpr int kTaglines = 4;
    static constexpr float kTaglineSeconds = 3.5f;

    AdClip clip;
    std::function<void(bool completed)> finished;
    Ref<Text> countdown;
    Ref<Node> countdownBadge;
    Ref<Button> closeButton;
    Ref<Text> tagline;
    Ref<Text> rewardLine;
    Ref<Node> room;
    std::vector<Ref<Node>> cats;
    float elapsed = 0;

    bool closable() const { return elapsed >= clip.closableAfterSeconds; }
    void close();
    // Escape: what the close control does, once it shows; nothing before.
    void closeByBackKey();

    void start() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    void refresh();
    void report();
    Subscription click_;
    Subscription holdDialogs_;
    int shownSeconds_ = -1;
    int shownTagline_ = -1;
    bool reported_ = false;
};

class HouseClipScreen : public AdScreen {
public:
    void play(const AdClip& clip, std::function<void(bool completed)> finished) override;
};

// The card itself, under `parent` (for screenshots and tests too).
HouseClip& buildHouseClip(Node& parent, const AdClip& clip);

}  // namespace pawvilla
