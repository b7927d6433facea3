#pragma once
// Programmed motions of items: a part of the item moves by program while a state is shown (a
// ball that rolls with the cat on it), and the cat's frames follow the motion's phase instead of
// their own timing. A state names its motion; names are looked up in a registry, and a name
// without an entry leaves the state still.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace pawvilla {

class CatAnimation;
class Node;

class IItemAnimation : public Component {
public:
    // The frame of `animation` that fits the motion's current phase.
    virtual int getFrame(const CatAnimation& animation) const = 0;
};

class ItemMotions {
public:
    using Factory = std::function<IItemAnimation&(Node& node)>;

    // BallAcrobatAnimation is known from the start.
    static void registerMotion(const std::string& name, Factory attach);
    static bool has(const std::string& name);
    // Adds the motion named `name` to `node`; null for an unknown name.
    static IItemAnimation* attach(const std::string& name, Node& node);
};

}  // namespace pawvilla
