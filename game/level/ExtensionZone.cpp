/*
 * Tells whether a point falls within the component's own node.
 */
#include "game/level/ExtensionZone.h"

#include "engine/Node.h"

namespace pawvilla {

bool ExtensionZone::contains(Vec2 screenPoint) const {
    return node().containsWorldPoint(screenPoint);
}

}  // namespace pawvilla
