/*
 * Turns pointer events into clicks and a pressed state, asking isInteractable() at each tap and
 * press, so that a disabled or blocked button gives neither.
 */
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Templates.h"

namespace pawvilla {

bool Button::isInteractable() const {
    return interactable_ && isLive() && CanvasGroup::allowsInteraction(node());
}

Image* Button::targetImage() const {
    return hasNode() ? node().getComponent<Image>() : nullptr;
}

bool Button::click() {
    if (!isInteractable()) return false;
    onClick();
    return true;
}

void Button::onTap(const PointerEventData&) {
    click();
}

// Decided once, at the press: a button switched off while held stays pressed until the pointer
// goes up.
void Button::onPointerDown(const PointerEventData&) {
    pressed_ = isInteractable();
}

void Button::onPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Button::loadFields(FieldReader& f) {
    interactable_ = f.boolean("interactable", interactable_);
    if (f.has("pressedSprite")) pressedSprite_ = f.sprite("pressedSprite");
}

}  // namespace pawvilla
