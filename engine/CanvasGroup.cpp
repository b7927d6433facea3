/*
 * Answers questions about a node by walking from it up to the root and combining the enabled
 * groups on the way, so nothing is cached and a change in a group shows at the next call.
 */
#include "engine/CanvasGroup.h"

#include "engine/Node.h"
#include "engine/Templates.h"

namespace pawvilla {

void CanvasGroup::setAlpha(float a) {
    alpha_ = clamp01(a);
}

// Two nested groups at 0.5 give 0.25; with no group the result is 1.
float CanvasGroup::effectiveAlpha(const Node& node) {
    float a = 1;
    for (const Node* n = &node; n; n = n->parent())
        for (auto* g : n->getComponents<CanvasGroup>())
            if (g->enabled()) a *= g->alpha_;
    return a;
}

bool CanvasGroup::allowsInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        for (auto* g : n->getComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable_) return false;
    return true;
}

bool CanvasGroup::allowsRaycasts(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        for (auto* g : n->getComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts_) return false;
    return true;
}

void CanvasGroup::loadFields(FieldReader& f) {
    // Goes through setAlpha() so that template values are clamped too: 1.5 becomes 1.
    setAlpha(f.number("alpha", alpha_));
    interactable_ = f.boolean("interactable", interactable_);
    blocksRaycasts_ = f.boolean("blocksRaycasts", blocksRaycasts_);
}

}  // namespace pawvilla
