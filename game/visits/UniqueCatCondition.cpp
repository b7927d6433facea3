/*
 * Keeps a table from rule names to factories and builds a new rule object on each request.
 */
#include "game/visits/UniqueCatCondition.h"

#include <map>

#include "game/cats/Cat.h"

namespace pawvilla {
namespace {

// Built on the first call, so registering is possible even while other static objects are still
// being set up.
std::map<std::string, UniqueCatConditions::Factory>& registry() {
    static std::map<std::string, UniqueCatConditions::Factory> kinds;
    return kinds;
}

}  // namespace

void UniqueCatConditions::registerCondition(const std::string& name, Factory make) {
    registry()[name] = std::move(make);
}

bool UniqueCatConditions::has(const std::string& name) {
    return registry().count(name) > 0;
}

std::unique_ptr<IUniqueCatCondition> UniqueCatConditions::create(const std::string& name) {
    auto it = registry().find(name);
    // An empty factory gives null like an unknown name, since calling it would throw.
    if (it == registry().end() || !it->second) return nullptr;
    return it->second();
}

std::unique_ptr<IUniqueCatCondition> UniqueCatConditions::createFor(const Cat& guest) {
    return create(guest.name + "Condition");
}

void UniqueCatConditions::reset() {
    registry().clear();
}

}  // namespace pawvilla
