#pragma once
// Opacity and interactivity for a whole subtree (a dialog's panel fading in, a screen that
// must not take taps while it animates). Groups multiply down the tree.
#include "engine/Component.h"

namespace pawvilla {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    // Buttons and drop-downs below ignore taps while false.
    bool interactable() const { return interactable_; }
    void setInteractable(bool i) { interactable_ = i; }
    // With false, nothing below is hit at all (taps fall through to what is behind).
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool b) { blocksRaycasts_ = b; }

    // Product of the alphas of every enabled group on this node and its parents.
    static float effectiveAlpha(const Node& node);
    // False when an enabled group on this node or a parent is not interactable.
    static bool allowsInteraction(const Node& node);
    // False when an enabled group on this node or a parent does not block raycasts.
    static bool allowsRaycasts(const Node& node);

    void loadFields(FieldReader& f) override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace pawvilla
