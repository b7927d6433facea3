/*
 * Keeps a table from motion names to functions that add the matching component to a node.
 */
#include "game/items/ItemMotion.h"

#include <map>

#include "engine/Node.h"
#include "game/items/BallAcrobatAnimation.h"

namespace pawvilla {
namespace {

std::map<std::string, ItemMotions::Factory>& registry() {
    // Built on first use, so a registration made during static initialisation finds the table
    // ready, and the built-in entry is present before any other name is added or replaced.
    static std::map<std::string, ItemMotions::Factory> map = [] {
        std::map<std::string, ItemMotions::Factory> m;
        m["BallAcrobatAnimation"] = [](Node& n) -> IItemAnimation& {
            return n.addComponent<BallAcrobatAnimation>();
        };
        return m;
    }();
    return map;
}

}  // namespace

void ItemMotions::registerMotion(const std::string& name, Factory attach) {
    registry()[name] = std::move(attach);
}

bool ItemMotions::has(const std::string& name) {
    return registry().count(name) != 0;
}

IItemAnimation* ItemMotions::attach(const std::string& name, Node& node) {
    auto it = registry().find(name);
    // An empty factory counts as unknown here, because calling it would throw.
    if (it == registry().end() || !it->second) return nullptr;
    return &it->second(node);
}

}  // namespace pawvilla
