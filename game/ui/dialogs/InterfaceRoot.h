#pragma once
// Marks the node of a scene that holds its interface: dialogs are attached under it, on top of
// everything else there. A scene without one (the loader) shows no dialogs.
#include "engine/Component.h"

namespace pawvilla {

class Node;

class InterfaceRoot : public Component {
public:
    // The current scene's interface root (hidden ones included), or null.
    static Node* find();
};

}  // namespace pawvilla
