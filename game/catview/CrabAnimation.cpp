/*
 * Drives a walking picture from a queue of steps, each a wait or a walk to an x position, with the
 * front step being the current one. update() works on the front step, pops it when done and calls
 * beginStep(), which refills the queue when it runs empty. A tap swaps the whole queue for an
 * escape, and fleeing_ stays set until that queue is used up. start() must find an image first,
 * since it records the left end that all targets are measured from.
 */
#include "game/catview/CrabAnimation.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Templates.h"

namespace pawvilla {

void CrabAnimation::loadFields(FieldReader& f) {
    stayingTimeSec = f.number("stayingTimeSec", stayingTimeSec);
    maxDeviation = f.number("maxDeviation", maxDeviation);
    speed = f.number("speed", speed);
    hideDeviation = f.number("hideDeviation", hideDeviation);
    timeForFrameSec = f.number("timeForFrameSec", timeForFrameSec);
    if (f.has("standing")) standing = f.sprite("standing");
    if (f.has("running")) {
        running.clear();
        Engine* e = Engine::instance();
        for (const std::string& path : f.strings("running")) {
            // A picture that cannot be found is reported and skipped, so the walk cycle holds only
            // usable frames.
            SpriteRef s = e ? e->resources().sprite(path) : nullptr;
            if (!s) {
                f.error("field \"running\": picture not found: " + path);
                continue;
            }
            running.push_back(std::move(s));
        }
    }
}

Image* CrabAnimation::image() const {
    if (Image* i = target.get()) return i;
    return hasNode() ? node().getComponent<Image>() : nullptr;
}

void CrabAnimation::start() {
    Image* img = image();
    if (!img) return;
    target = img;
    if (!standing) standing = img->sprite();
    // Taps reach it only through its picture.
    img->setRaycastTarget(true);
    // All ends derive from this x: a start at 100 gives a right end of 300 and a hiding place of
    // -300 with the default distances.
    left_ = img->node().position().x;
    planWalk();
    beginStep();
}

void CrabAnimation::planWalk() {
    steps_.push_back({false, 0, 1, stayingTimeSec});
    // The right end is only provisional; update() picks the real target when the pause ends.
    steps_.push_back({true, rightX(), 1, 0});
}

void CrabAnimation::beginStep() {
    stepStarted_ = false;
    if (steps_.empty()) {
        // An empty queue also marks the end of an escape, so taps count again from here.
        fleeing_ = false;
        planWalk();
    }
    Step& s = steps_.front();
    stepStarted_ = true;
    if (s.walk) {
        frameTime_ = 0;
        frame_ = 0;
        if (Image* img = image(); img && !running.empty()) img->setSprite(running.front());
    } else {
        waitLeft_ = s.seconds;
    }
}

void CrabAnimation::stand() {
    if (Image* img = image(); img && standing) img->setSprite(standing);
}

void CrabAnimation::update(float dt) {
    Image* img = image();
    if (!img || steps_.empty()) return;
    Step& s = steps_.front();
    if (!s.walk) {
        waitLeft_ -= dt;
        if (waitLeft_ > 0) return;
        steps_.pop_front();
        // Which end to walk to is decided from where it stands once the pause is over.
        if (!fleeing_ && !steps_.empty() && steps_.front().walk) {
            const float x = img->node().position().x;
            // The exact comparison works because arrival sets x to the target itself. Starting at
            // 100, it goes to 300; standing at 300, it goes back to 100.
            steps_.front().x = x == left_ ? rightX() : leftX();
        }
        beginStep();
        return;
    }

    const float m = s.multiplier > 0 ? s.multiplier : 1;
    if (!running.empty() && timeForFrameSec > 0) {
        frameTime_ += dt;
        // Legs keep pace with speed: at the flee multiplier of 4, a 0.2 s frame lasts 0.05 s. The
        // loop catches up several frames after a long dt.
        const float perFrame = timeForFrameSec / m;
        while (frameTime_ >= perFrame) {
            frameTime_ -= perFrame;
            frame_ = (frame_ + 1) % running.size();
            img->setSprite(running[frame_]);
        }
    }
    Node& n = img->node();
    Vec2 p = n.position();
    const float step = speed * m * dt;
    const float gap = s.x - p.x;
    // Landing on the target when it is within one step prevents overshooting and swinging around
    // it.
    if (std::fabs(gap) <= step) {
        p.x = s.x;
        n.setPosition(p);
        stand();
        // s refers to this front element, so it must not be used after the pop.
        steps_.pop_front();
        beginStep();
        return;
    }
    p.x += gap > 0 ? step : -step;
    n.setPosition(p);
}

void CrabAnimation::onTap(const PointerEventData&) {
    // Ignoring taps during an escape keeps the crab from restarting its hiding time over and over.
    if (fleeing_ || !image()) return;
    fleeing_ = true;
    steps_.clear();
    steps_.push_back({true, hideX(), kFleeMultiplier, 0});
    steps_.push_back({false, 0, 1, kHideSeconds});
    steps_.push_back({true, leftX(), 1, 0});
    beginStep();
}

}  // namespace pawvilla
