#include "game/catview/HideAnimation.h"

#include <algorithm>
#include <sstream>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Node.h"
#include "engine/Templates.h"

namespace pawvilla {

void HideAnimation::loadFields(FieldReader& f) {
    movementTime = f.number("movementTime", movementTime);
    waitingTime = f.number("waitingTime", waitingTime);
    startAngle = f.number("startAngle", startAngle);
    maxAngle = f.number("maxAngle", maxAngle);
    xDistance = f.number("xDistance", xDistance);
    yDistance = f.number("yDistance", yDistance);
}

void HideAnimation::start() {
    Node& n = node();
    n.setRotation(startAngle);
    start_ = n.position();
    // A zero movement time would make the speeds infinite; such a cat simply stays put.
    const float t = movementTime > 0 ? movementTime : 1e9f;
    xSpeed_ = xDistance / t;
    ySpeed_ = yDistance / t;
    angleSpeed_ = (maxAngle - startAngle) / t;
    direction_ = 1;
    waitLeft_ = waitingTime > 0 ? Random::shared().range(0.0f, waitingTime) : 0.0f;
}

void HideAnimation::update(float dt) {
    if (waitLeft_ > 0) {
        waitLeft_ -= dt;
        if (waitLeft_ > 0) return;
        // The part of the frame left after the pause is not moved: the next frame starts the way.
        return;
    }
    Node& n = node();
    const float factor = direction_ > 0 ? kOutFactor : kBackFactor;
    Vec2 p = n.position();
    float angle = n.rotation();
    p.x += dt * xSpeed_ * factor * float(-direction_);
    p.y += dt * ySpeed_ * factor * float(direction_);
    angle += dt * angleSpeed_ * factor * float(direction_);

    const float minX = start_.x - xDistance, maxX = start_.x;
    const float minY = start_.y, maxY = start_.y + yDistance;
    const float lowAngle = std::min(startAngle, maxAngle), highAngle = std::max(startAngle, maxAngle);
    p.x = std::clamp(p.x, std::min(minX, maxX), std::max(minX, maxX));
    p.y = std::clamp(p.y, std::min(minY, maxY), std::max(minY, maxY));
    angle = std::clamp(angle, lowAngle, highAngle);
    n.setPosition(p);
    n.setRotation(angle);

    std::ostringstream line;
    line << "HideAnimation: " << p.x << " " << p.y << " " << angle;
    log::debug(line.str());

    // A limit counts once the way in the current direction is used up on any axis.
    const bool reached = direction_ > 0 ? (p.x <= minX || p.y >= maxY || angle >= maxAngle)
                                        : (p.x >= maxX || p.y <= minY || angle <= startAngle);
    if (reached) {
        log::debug("HideAnimation: limit reached");
        waitLeft_ = waitingTime;
        direction_ = -direction_;
    }
}

}  // namespace pawvilla
