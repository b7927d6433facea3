#pragma once
// The gift jar button of a level. It shows only while the money jar holds gifts, with their
// number on a badge, and opens the gifts screen; with an empty jar it is invisible and taps
// pass through it.
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace pawvilla {

class CanvasGroup;
class Node;
class Text;

class GiftButton : public Component {
public:
    Ref<Node> badge;      // the count's bubble; optional
    Ref<Text> countText;  // optional

    // A round button with its count badge under `parent`, centred at `centre` (fractions of the
    // parent), `width` a fraction of the screen width.
    static GiftButton& build(Node& parent, const std::string& name, Vec2 centre, float width);

    void awake() override;
    void update(float dt) override;
    void onDestroy() override;

    void updateGiftsButtonState(int giftsCount);
    int giftsCount() const { return count_; }
    bool isShown() const { return count_ > 0; }

private:
    void open();
    CanvasGroup& group();

    Subscription click_;
    Subscription gifts_;
    int count_ = 0;
    bool opening_ = false;
    float popTime_ = -1;  // seconds into the pop after the count went up; < 0 when still
};

}  // namespace pawvilla
