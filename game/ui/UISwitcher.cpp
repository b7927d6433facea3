/*
 * Collects the tagged objects once at start, then compares the requested flags with the last
 * applied ones each frame. On a change, apply records each object's own visibility before hiding
 * it, and later restores from that record.
 */
#include "game/ui/UISwitcher.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace pawvilla {
namespace {

bool contains(const std::vector<Ref<Node>>& list, const Node& n) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<Node>& r) { return r.get() == &n; });
}

}  // namespace

void UISwitcher::start() {
    Scene* scene = engine().currentScene();
    if (scene) {
        for (Node* n : scene->findWithTag(kUITag, true)) uiObjects.emplace_back(n);
        for (Node* n : scene->findWithTag(kExtendedUITag, true)) extendedUiObjects.emplace_back(n);
    }
    collected_ = true;
}

void UISwitcher::update(float) {
    // Applying only on a change matters: hiding twice in a row would record the already hidden
    // state as the one to restore.
    if (disableUI != disabled) {
        apply(uiObjects, disableUI);
        disabled = disableUI;
    }
    if (disableExtendedUI != extendedUIDisabled) {
        apply(extendedUiObjects, disableExtendedUI);
        extendedUIDisabled = disableExtendedUI;
    }
}

void UISwitcher::apply(std::vector<Ref<Node>>& objects, bool disable) {
    for (const Ref<Node>& ref : objects) {
        Node* n = ref.get();
        if (!n || n->isDestroying()) continue;
        if (disable) {
            // The object is already in one of the two lists, so this call does not grow the list
            // being walked.
            changeSavedState(*n, n->activeSelf());
            n->setActive(false);
        } else if (const bool* state = savedState(*n)) {
            n->setActive(*state);
        }
    }
}

// The pointer leads into objectStates_, so it holds only until the next changeSavedState, which
// may move or erase entries.
const bool* UISwitcher::savedState(const Node& object) const {
    for (const auto& [ref, state] : objectStates_)
        if (ref.get() == &object) return &state;
    return nullptr;
}

void UISwitcher::changeSavedState(Node& object, bool state) {
    if (!collected_) return;
    if (!contains(uiObjects, object) && !contains(extendedUiObjects, object))
        (object.tag() == kExtendedUITag ? extendedUiObjects : uiObjects).emplace_back(&object);
    for (auto& [ref, saved] : objectStates_) {
        if (ref.get() == &object) {
            saved = state;
            return;
        }
    }
    // Entries of objects gone meanwhile make room.
    std::erase_if(objectStates_, [](const auto& e) { return !e.first; });
    objectStates_.emplace_back(&object, state);
}

}  // namespace pawvilla
