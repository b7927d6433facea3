/*
 * Moves a node to the right across a picture in a cycle of waiting and flying. start() keeps the
 * resting position and draws the first pause; update() runs the pause down, then shifts the plane
 * until it is past the right edge, puts it back and sets the fixed pause. Speed and end test both
 * rest on the same picture node.
 */
#include "game/catview/AirplaneAnimation.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/Node.h"
#include "engine/Templates.h"

namespace pawvilla {

void AirplaneAnimation::loadFields(FieldReader& f) {
    minStartWaitingSec = f.number("minStartWaitingSec", minStartWaitingSec);
    maxStartWaitingSec = f.number("maxStartWaitingSec", maxStartWaitingSec);
    waitingBetweenFlights = f.number("waitingBetweenFlights", waitingBetweenFlights);
    flightTimeSec = f.number("flightTimeSec", flightTimeSec);
    if (f.has("plane")) plane = f.node("plane");
    if (f.has("levelPicture")) levelPicture = f.node("levelPicture");
}

Node* AirplaneAnimation::planeNode() const {
    if (Node* n = plane.get()) return n;
    return hasNode() ? &node() : nullptr;
}

Node* AirplaneAnimation::pictureNode() const {
    if (Node* n = levelPicture.get()) return n;
    Node* p = planeNode();
    return p ? p->parent() : nullptr;
}

// A picture 900 wide and a flight of 3 seconds give 300 units a second.
float AirplaneAnimation::speed() const {
    Node* picture = pictureNode();
    if (!picture || flightTimeSec <= 0) return 0;
    return picture->size().x / flightTimeSec;
}

// Goes through world coordinates, so the plane need not be a child of the picture.
float AirplaneAnimation::xInPicture() const {
    Node* p = planeNode();
    Node* picture = pictureNode();
    if (!p || !picture) return 0;
    return picture->worldToLocal(p->worldPosition()).x - picture->localRect().min.x;
}

void AirplaneAnimation::start() {
    Node* p = planeNode();
    if (!p) return;
    start_ = p->position();
    // Limits given in the wrong order are swapped.
    const float lo = std::min(minStartWaitingSec, maxStartWaitingSec);
    const float hi = std::max(minStartWaitingSec, maxStartWaitingSec);
    waitLeft_ = Random::shared().range(lo, hi);
    flying_ = false;
}

void AirplaneAnimation::update(float dt) {
    Node* p = planeNode();
    Node* picture = pictureNode();
    if (!p || !picture) return;
    if (!flying_) {
        waitLeft_ -= dt;
        // This frame only ends the pause; the plane first moves on the next update.
        if (waitLeft_ <= 0) flying_ = true;
        return;
    }
    Vec2 pos = p->position();
    pos.x += speed() * dt;
    p->setPosition(pos);
    // Out of sight once the whole plane has left the picture's right edge.
    if (xInPicture() >= picture->size().x + p->size().y * 0.5f) {
        p->setPosition(start_);
        flying_ = false;
        waitLeft_ = waitingBetweenFlights;
    }
}

}  // namespace pawvilla
