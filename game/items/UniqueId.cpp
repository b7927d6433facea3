#include "game/items/UniqueId.h"

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/data/GameContext.h"

namespace pawvilla {
namespace {

// The ids of the live components; each removes its own when it goes.
struct LiveIds {
    std::map<std::string, UniqueId*> byId;
};

std::map<std::string, UniqueId*>& allGuids() {
    return gameContext().get<LiveIds>().byId;
}

}  // namespace

UniqueId* UniqueId::find(const std::string& id) {
    auto it = allGuids().find(id);
    return it == allGuids().end() ? nullptr : it->second;
}

size_t UniqueId::registeredCount() {
    return allGuids().size();
}

void UniqueId::loadFields(FieldReader& fields) {
    uniqueId = fields.string("uniqueId");
}

void UniqueId::start() {
    if (uniqueId.empty()) {
        log::error("UniqueId: " + node().path() + " has no id");
        return;
    }
    auto [it, inserted] = allGuids().emplace(uniqueId, this);
    if (!inserted && it->second->node().isDestroyingInHierarchy()) {
        // The copy this one replaces is on its way out (it goes at the end of the frame).
        it->second->registered_ = false;
        it->second = this;
        inserted = true;
    }
    if (!inserted) {
        log::error("UniqueId: \"" + uniqueId + "\" of " + node().path() + " is already used by " +
                   it->second->node().path());
        return;
    }
    registered_ = true;
}

void UniqueId::unregister() {
    if (!registered_) return;
    registered_ = false;
    auto it = allGuids().find(uniqueId);
    if (it != allGuids().end() && it->second == this) allGuids().erase(it);
}

void UniqueId::onDestroy() {
    unregister();
}

UniqueId::~UniqueId() {
    unregister();
}

}  // namespace pawvilla
