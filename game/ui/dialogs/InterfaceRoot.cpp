/*
 * Searches the current scene's tree for the first InterfaceRoot whose node is not being destroyed,
 * itself or through an ancestor.
 */
#include "game/ui/dialogs/InterfaceRoot.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace pawvilla {

Node* InterfaceRoot::find() {
    Engine* e = Engine::instance();
    Scene* scene = e ? e->currentScene() : nullptr;
    if (!scene) return nullptr;
    for (InterfaceRoot* r : scene->root().getComponentsInChildren<InterfaceRoot>(true))
        if (!r->node().isDestroyingInHierarchy()) return &r->node();
    return nullptr;
}

}  // namespace pawvilla
