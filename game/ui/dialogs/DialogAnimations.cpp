#include "game/ui/dialogs/DialogAnimations.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/ui/dialogs/HideDialogScript.h"

namespace pawvilla {

void DialogAnimations::loadFields(FieldReader& fields) {
    timeToShowDialog = fields.number("timeToShowDialog", timeToShowDialog);
    if (fields.has("cat")) cat = fields.node("cat");
    if (fields.has("shadow")) shadow = fields.component<Image>("shadow");
    if (fields.has("message")) message = fields.component<CanvasGroup>("message");
    if (fields.has("hideDialog")) hideDialog = fields.component<HideDialogScript>("hideDialog");
}

void DialogAnimations::awake() {
    prepare();
}

// The body runs once, from whichever of awake and start first finds a part set. Running it again
// after the cat has moved would store a passing position in catRest_ as the goal.
void DialogAnimations::prepare() {
    if (prepared_) return;
    // Added from code, the fields come after awake: then this runs at start.
    if (!cat && !shadow && !message && !hideDialog) return;
    prepared_ = true;
    if (hideDialog) hideDialog->isDialogReady = false;
    // Invisible buttons must not work either while the cat comes in.
    if (message) {
        message->setAlpha(0);
        message->setInteractable(false);
    }
    if (shadow) shadow->setAlpha(0);
    if (cat) {
        catRest_ = cat->position();
        cat->setActive(false);
    }
}

void DialogAnimations::start() {
    prepare();
    if (hideDialog) hideDialog->isDialogReady = false;
    startRoutine(moveCat(), "DialogAnimations.cat");
    startRoutine(fadeShadow(), "DialogAnimations.shadow");
}

// Measured in frame time: a clock set back (or forward) while a dialog opens must not freeze it,
// nor the taps it holds back until it is shown.
double DialogAnimations::animationNow() {
    return engine().unscaledTime();
}

float DialogAnimations::progressSince(double start) const {
    if (timeToShowDialog <= 0) return 1;
    const double elapsed = animationNow() - start;
    // A microsecond of slack: a float duration of 0.15 is a hair longer than 0.15 s.
    if (elapsed + 1e-6 >= double(timeToShowDialog)) return 1;
    return clamp01(float(elapsed / double(timeToShowDialog)));
}

Routine DialogAnimations::moveCat() {
    if (Node* c = cat.get()) {
        const Vec2 from{kCatStartX, catRest_.y};
        c->setPosition(from);
        c->setActive(true);
        const double t0 = animationNow();
        for (float t = progressSince(t0); t < 1; t = progressSince(t0)) {
            c->setPosition(lerp(from, catRest_, t));
            co_await nextFrame();
            c = cat.get();
            if (!c) break;
        }
        if (c) c->setPosition(catRest_);
    }
    co_await showMessage();
}

Routine DialogAnimations::fadeShadow() {
    if (!shadow) co_return;
    const double t0 = animationNow();
    for (float t = progressSince(t0); t < 1; t = progressSince(t0)) {
        shadow->setAlpha(kShadowAlpha * t);
        co_await nextFrame();
        if (!shadow) co_return;
    }
    shadow->setAlpha(kShadowAlpha);
}

Routine DialogAnimations::showMessage() {
    if (message) {
        message->setInteractable(false);
        const double t0 = animationNow();
        for (float t = progressSince(t0); t < 1; t = progressSince(t0)) {
            message->setAlpha(t);
            co_await nextFrame();
            if (!message) break;
        }
        if (message) {
            message->setAlpha(1);
            message->setInteractable(true);
        }
    }
    if (hideDialog) hideDialog->isDialogReady = true;
}

}  // namespace pawvilla
