#pragma once
// A tappable widget. It is hit through the Image (or Text) on its node or its children, reacts
// to taps with `onClick`, and is shown pressed while the pointer is down on it.
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/PointerHandlers.h"
#include "engine/Sprite.h"

namespace pawvilla {

class Image;

class Button : public Component, public TapHandler, public PointerDownHandler, public PointerUpHandler {
public:
    Event<> onClick;

    bool interactable() const { return interactable_; }
    void setInteractable(bool i) { interactable_ = i; }
    // Interactable, live, and no canvas group above forbids interaction.
    bool isInteractable() const;

    // The picture shown while pressed (optional; the host draws it instead of the normal one).
    const SpriteRef& pressedSprite() const { return pressedSprite_; }
    void setPressedSprite(SpriteRef s) { pressedSprite_ = std::move(s); }
    bool isPressed() const { return pressed_; }

    // The Image on the same node, if any.
    Image* targetImage() const;

    // Raises onClick when the button is interactable (what a tap does). Returns whether it did.
    bool click();

    void onTap(const PointerEventData& e) override;
    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void loadFields(FieldReader& f) override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    SpriteRef pressedSprite_;
};

}  // namespace pawvilla
