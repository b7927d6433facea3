/*
 * Picks the one thing on screen that Escape closes and closes it. Panels marked `overDialogs` are
 * asked first, then expanded drop-downs, then dialog frames, then the other panels. The first
 * taker ends the search, so one key press closes one thing.
 */
#include "game/ui/BackKeyChain.h"

#include "engine/Dropdown.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/data/BackKeyHooks.h"
#include "game/ui/dialogs/HideDialogScript.h"

namespace pawvilla {
namespace {

template <class T>
bool shown(const T* c) {
    // An enabled component can still sit under a hidden parent, hence the hierarchy test.
    return c && c->enabled() && !c->isDestroying() && !c->node().isDestroying() &&
           c->node().activeInHierarchy();
}

}  // namespace

bool closeTopmostForBackKey() {
    Engine* e = Engine::instance();
    if (!e) return false;
    const auto panels = e->findObjectsOfType<BackKeyPanel>();
    // A panel whose `onBack` returns false passes the key on to the next candidate.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if ((*it)->overDialogs && shown(*it) && (*it)->onBack && (*it)->onBack()) return true;
    for (Dropdown* d : e->findObjectsOfType<Dropdown>())
        if (shown(d) && d->isExpanded()) {
            d->hide();
            return true;
        }
    // Tree order is drawing order: the last frame found is the one on top.
    const auto frames = e->findObjectsOfType<HideDialogScript>();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (shown(*it)) {
            (*it)->closeByBackKey();
            return true;
        }
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if (!(*it)->overDialogs && shown(*it) && (*it)->onBack && (*it)->onBack()) return true;
    return false;
}

void registerBackKeyChain() {
    backKeyHooks().closeTopmost = [] { return closeTopmostForBackKey(); };
}

}  // namespace pawvilla
