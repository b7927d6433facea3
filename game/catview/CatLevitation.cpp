/*
 * Swings a node along a sine wave around the position it had at start, computing each place from
 * that start so rounding errors never add up.
 */
#include "game/catview/CatLevitation.h"

#include <cmath>
#include <numbers>

#include "engine/Node.h"
#include "engine/Templates.h"

namespace pawvilla {

void CatLevitation::loadFields(FieldReader& f) {
    amplitude = f.number("amplitude", amplitude);
    periodSec = f.number("periodSec", periodSec);
    xDirection = f.boolean("xDirection", xDirection);
}

void CatLevitation::start() {
    start_ = node().position();
    elapsed_ = 0;
}

void CatLevitation::update(float dt) {
    elapsed_ += dt;
    // With the default 2.5 s period, 0.625 s gives a quarter turn and the full amplitude; a period
    // of zero or less holds it still.
    const double phase = periodSec > 0 ? 2 * std::numbers::pi * elapsed_ / periodSec : 0;
    const float offset = amplitude * float(std::sin(phase));
    Vec2 p = start_;
    if (xDirection) {
        p.x += offset;
    } else {
        p.y += offset;
    }
    node().setPosition(p);
}

}  // namespace pawvilla
