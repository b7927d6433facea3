#pragma once
// A crab that walks to and fro along the floor of a level: it stands a while, scuttles to the
// other end, stands again. Tapped, it flees off to the side at four times the speed, stays away
// a while and comes back to where it started before it takes up its walks again.
#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Sprite.h"

namespace pawvilla {

class Image;

class CrabAnimation : public Component, public TapHandler {
public:
    float stayingTimeSec = 5;
    float maxDeviation = 200;    // the right end, from the start, in x
    float speed = 50;            // units per second at multiplier 1
    float hideDeviation = -400;  // where it hides, from the start, in x
    float timeForFrameSec = 0.2f;
    static constexpr float kFleeMultiplier = 4;
    static constexpr float kHideSeconds = 10;

    // The image that walks (the one on this node unless set); the picture it shows while
    // standing (its picture at start unless set) and the frames it cycles while walking.
    Ref<Image> target;
    SpriteRef standing;
    std::vector<SpriteRef> running;

    float leftX() const { return left_; }
    float rightX() const { return left_ + maxDeviation; }
    float hideX() const { return left_ + hideDeviation; }
    bool isWalking() const { return !steps_.empty() && steps_.front().walk && stepStarted_; }
    bool isFleeing() const { return fleeing_; }

    // Fields: the numbers above, "standing" (a picture) and "running" (a list of pictures).
    void loadFields(FieldReader& fields) override;
    void start() override;
    void update(float dt) override;
    void onTap(const PointerEventData& e) override;

private:
    struct Step {
        bool walk = false;
        float x = 0;           // walk: where to
        float multiplier = 1;  // walk: speed factor
        float seconds = 0;     // wait: how long
    };
    Image* image() const;
    void planWalk();
    void beginStep();
    void stand();

    std::deque<Step> steps_;
    bool stepStarted_ = false;
    bool fleeing_ = false;
    float left_ = 0;
    float waitLeft_ = 0;
    float frameTime_ = 0;
    size_t frame_ = 0;
};

}  // namespace pawvilla
