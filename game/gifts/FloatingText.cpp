/*
 * Moves its node up every frame while lowering an opacity from 1, and destroys the node when that
 * reaches 0.
 */
#include "game/gifts/FloatingText.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Text.h"

namespace pawvilla {

void FloatingText::awake() {
    if (!text) text = node().getComponent<Text>();
    // The text's own alpha is the fade's starting point, so half-transparent text stays so.
    if (Text* t = text.get()) baseAlpha_ = t->alpha();
}

void FloatingText::setText(const std::string& value) {
    if (Text* t = text.get()) t->setText(value);
}

void FloatingText::update(float dt) {
    const Vec2 p = node().position();
    node().setPosition({p.x, p.y + liftingSpeed * dt});
    // With a hide time of 1, a frame of 0.25 seconds takes off 0.25; a hide time of 0 ends it at
    // the first update.
    opacity_ = timeToHideSeconds > 0 ? std::max(0.0f, opacity_ - dt / timeToHideSeconds) : 0.0f;
    if (Text* t = text.get()) t->setAlpha(baseAlpha_ * opacity_);
    if (opacity_ <= 0) node().destroy();
}

}  // namespace pawvilla
