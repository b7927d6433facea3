#pragma once
// The "watch a video" button: tappable while a rewarded video is ready; otherwise a greyed hint
// with a spinner stands in its place, and once loading has failed the hint says so when tapped.
// A video it started pays `reward` gold or a spin of the wheel ("RewardedWheel"), once the video
// has closed. Hidden while no advertising service is there or the player turned ads off.
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace pawvilla {

class Button;
class Node;

class RewardedVideoButton : public Component {
public:
    Ref<Button> button;
    Ref<Button> hint;
    Ref<Node> spinner;
    Ref<Node> shadow;
    // The node that holds everything; hidden while no video can ever come.
    Ref<Node> content;
    int reward = 0;

    void showVideo();
    void rewardUser();
    bool isLoadFailed() const { return loadFailed_; }
    bool isWatching() const { return watching_; }

    void loadFields(FieldReader& fields) override;
    void start() override;
    void update(float dt) override;

private:
    void refresh();
    void subscribe();
    void onFinished();
    void onFailed();
    void onHintTap();

    std::vector<Subscription> subscriptions_;
    bool subscribed_ = false;
    bool loadFailed_ = false;
    bool watching_ = false;
};

// Builds the button (node "RewardedVideoButton") under `parent`, centred at `centre`.
RewardedVideoButton& buildRewardedVideoButton(Node& parent, Vec2 centre, float width);

}  // namespace pawvilla
