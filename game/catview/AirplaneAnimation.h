#pragma once
// A little plane crossing a level's picture from left to right now and then: a first random
// pause, a flight that takes `flightTimeSec` to cross the picture, then back to the start out of
// sight and a longer pause before the next flight.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace pawvilla {

class AirplaneAnimation : public Component {
public:
    float minStartWaitingSec = 10;
    float maxStartWaitingSec = 20;
    float waitingBetweenFlights = 25;
    float flightTimeSec = 3;

    // The plane (this node unless set) and the picture it crosses (the plane's parent unless
    // set); the picture's width sets the speed and where a flight ends.
    Ref<Node> plane;
    Ref<Node> levelPicture;

    bool isFlying() const { return flying_; }
    float speed() const;
    // The plane's x measured from the picture's left edge, in the picture's units.
    float xInPicture() const;

    void loadFields(FieldReader& fields) override;
    void start() override;
    void update(float dt) override;

private:
    Node* planeNode() const;
    Node* pictureNode() const;

    Vec2 start_;
    float waitLeft_ = 0;
    bool flying_ = false;
};

}  // namespace pawvilla
