#pragma once
// The room of a level scene: its pictures come from the level's art folder, and the background
// music starts when the level opens.
#include <string>

#include "engine/Component.h"

namespace pawvilla {

class Node;

class LevelRoom : public Component {
public:
    void start() override;

    // Builds the room's backdrop, the room and, while the level's extension is not bought, the
    // cover over the extension zone.
    static void build(Node& parent, const std::string& level);
};

}  // namespace pawvilla
