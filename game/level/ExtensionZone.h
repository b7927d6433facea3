#pragma once
// The area of a level that the player buys as the room's extension. Places inside it are
// usable only once the level is expanded.
#include "engine/Component.h"
#include "engine/Math.h"

namespace pawvilla {

class ExtensionZone : public Component {
public:
    // Whether a screen point lies inside the zone's rectangle.
    bool contains(Vec2 screenPoint) const;
};

}  // namespace pawvilla
