#include "game/minigames/sorbet/Mixer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/cats/Cat.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/level/PlacingScript.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogText.h"
#include "platform/Platform.h"

namespace pawvilla {

std::optional<MixedColor> mixOf(VegetableColor a, VegetableColor b) {
    if (a == b) return std::nullopt;
    auto has = [&](VegetableColor c) { return a == c || b == c; };
    if (has(VegetableColor::Red) && has(VegetableColor::Yellow)) return MixedColor::Orange;
    if (has(VegetableColor::Red) && has(VegetableColor::Blue)) return MixedColor::Purple;
    return MixedColor::Green;
}

// --- Vegetable ---

void Vegetable::setMainAlpha(float a) {
    if (Image* m = main.get()) m->setAlpha(a);
}

void Vegetable::setScale(float s) {
    node().setScale(s);
}

void Vegetable::setHighlightAlpha(float a) {
    if (Image* h = highlight.get()) h->setAlpha(a);
}

// --- VegetableButton ---

void VegetableButton::take() {
    VegetablesContainer* box = container.get();
    Node* parent = canvas.get();
    if (!box || !parent || !makeVegetable) return;
    Vegetable& made = makeVegetable(*parent, color);
    made.node().setWorldPosition(node().worldPosition());
    box->setActive(made);
    playClick();
}

void VegetableButton::onTap(const PointerEventData&) {
    take();
}

void VegetableButton::onDragBegin(const PointerEventData& e) {
    take();
    onDrag(e);
}

void VegetableButton::onDrag(const PointerEventData& e) {
    VegetablesContainer* box = container.get();
    Vegetable* carried = box ? box->activeVegetable.get() : nullptr;
    if (carried) carried->node().setWorldPosition(e.position);
}

void VegetableButton::onDragEnd(const PointerEventData& e) {
    onDrag(e);
    if (VegetablesContainer* box = container.get()) box->drop();
}

// --- MixerTray ---

void MixerTray::take(Vegetable& vegetable) {
    if (Vegetable* old = selectedVegetable.get(); old && old != &vegetable) old->node().destroy();
    selectedVegetable = &vegetable;
    vegetable.setHighlightAlpha(0);
    const float height = vegetable.node().worldRect().size.y;
    const float scaleY = node().worldTransform().apply({0, 1}).y - node().worldTransform().apply({0, 0}).y;
    positionFix = {0, height * scaleY / 3};
}

void MixerTray::clear() {
    if (Vegetable* v = selectedVegetable.get()) v->node().destroy();
    selectedVegetable = nullptr;
}

bool MixerTray::settled() const {
    Vegetable* v = selectedVegetable.get();
    if (!v) return true;
    const Vec2 d = v->node().worldPosition() - (node().worldPosition() + positionFix);
    return std::fabs(d.x) < 0.01f && std::fabs(d.y) < 0.01f;
}

void MixerTray::onTap(const PointerEventData&) {
    VegetablesContainer* box = container.get();
    if (!box || !box->activeVegetable) return;
    playClick();
    box->putInto(*this);
}

void MixerTray::update(float dt) {
    Vegetable* v = selectedVegetable.get();
    if (!v) return;
    const Vec2 target = node().worldPosition() + positionFix;
    const Vec2 at = v->node().worldPosition();
    const Vec2 d = target - at;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    const float step = vegetableSpeed * kWorldUnit * dt * 60;
    v->node().setWorldPosition(distance <= step ? target : at + d * (step / distance));
}

// --- VegetablesContainer ---

void VegetablesContainer::setActive(Vegetable& vegetable) {
    if (Vegetable* old = activeVegetable.get(); old && old != &vegetable) old->node().destroy();
    activeVegetable = &vegetable;
    setTrayHighlights(true);
}

void VegetablesContainer::setTrayHighlights(bool on) {
    for (MixerTray* t : trays)
        if (t && t->highlight) t->highlight->setAlpha(on ? 1.0f : 0.0f);
}

void VegetablesContainer::drop() {
    Vegetable* v = activeVegetable.get();
    if (!v) return;
    const Rect r = v->node().worldRect();
    MixerTray* into = nullptr;
    for (MixerTray* t : trays) {
        if (!t) continue;
        const Rect tr = t->node().worldRect();
        // Overlapping by at least a pixel on both axes.
        const float overlapX = std::min(r.max().x, tr.max().x) - std::max(r.min.x, tr.min.x);
        const float overlapY = std::min(r.max().y, tr.max().y) - std::max(r.min.y, tr.min.y);
        if (overlapX >= 1 && overlapY >= 1) {
            into = t;
            break;
        }
    }
    if (into) {
        putInto(*into);
        return;
    }
    v->node().destroy();
    activeVegetable = nullptr;
    setTrayHighlights(false);
}

void VegetablesContainer::putInto(MixerTray& tray) {
    if (Vegetable* v = activeVegetable.get()) tray.take(*v);
    activeVegetable = nullptr;
    setTrayHighlights(false);
}

// --- CustomMixerButton ---

void CustomMixerButton::start() {
    if (Node* e = errorState.get()) e->setActive(false);
    if (Button* b = buttonPressed.get())
        click_ = b->onClick.subscribe([this] {
            playClick();
            onButtonClickedEvent();
        });
}

void CustomMixerButton::setTakesInput(bool on) {
    if (Button* b = buttonPressed.get()) b->setInteractable(on);
}

bool CustomMixerButton::takesInput() const {
    Button* b = buttonPressed.get();
    return b && b->interactable();
}

// --- Rainbow ---

void Rainbow::update(float dt) {
    t_ += dt;
    Image* image = node().getComponent<Image>();
    // In over the first fifth, out over the last.
    const float k = std::clamp(std::min(t_, seconds - t_) / (seconds * 0.2f), 0.0f, 1.0f);
    if (image) image->setAlpha(k);
    node().setScale(0.85f + 0.15f * std::min(1.0f, t_ / (seconds * 0.2f)));
    if (t_ >= seconds) node().destroy();
}

// --- Mixer ---

void Mixer::start() {
    MinigameBase::start();
    for (Image* c : {green.get(), orange.get(), purple.get()})
        if (c) c->node().setActive(false);
    for (Node* n : {rainbow.get(), bowl.get(), winAnimation.get()})
        if (n) n->setActive(false);
    if (Node* body = mixerBody.get()) startPosition = body->position();
    if (CustomMixerButton* b = mixButton.get())
        mixClick_ = b->onButtonClickedEvent.subscribe([this] {
            if (!mixing_ && !won_) startRoutine(mix(), "Sorbet mix");
        });
}

Image* Mixer::resultImage(MixedColor c) const {
    switch (c) {
        case MixedColor::Orange:
            return orange.get();
        case MixedColor::Purple:
            return purple.get();
        case MixedColor::Green:
            return green.get();
    }
    return nullptr;
}

bool Mixer::isLit(MixedColor c) const {
    Image* i = resultImage(c);
    return i && i->node().activeSelf();
}

Routine Mixer::mix() {
    mixing_ = true;
    CustomMixerButton* button = mixButton.get();
    if (button) button->setTakesInput(false);
    std::vector<VegetableColor> colours;
    std::vector<Ref<Vegetable>> inTrays;
    for (MixerTray* t : {left.get(), right.get()})
        if (t && t->selectedVegetable) {
            inTrays.emplace_back(t->selectedVegetable.get());
            const VegetableColor c = t->selectedVegetable->color;
            if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
        }

    if (!inTrays.empty()) {
        const DateTime began = platform().clock->now();
        for (;;) {
            const double t = std::min(1.0, (platform().clock->now() - began).totalSeconds() /
                                               std::max(0.001f, hideVegetablesTimeSec));
            for (auto& v : inTrays)
                if (Vegetable* live = v.get()) {
                    live->setMainAlpha(1 - float(t));
                    live->setScale(std::max(minVegetableScale, 1 - float(t) * (1 - minVegetableScale)));
                }
            if (t >= 1) break;
            co_await nextFrame();
        }
    }
    for (MixerTray* t : {left.get(), right.get()})
        if (t) t->clear();

    if (MainMusic* music = MainMusic::instance()) music->playClickButton2(0.8f);
    {
        const DateTime began = platform().clock->now();
        for (;;) {
            const double t = (platform().clock->now() - began).totalSeconds();
            Node* body = mixerBody.get();
            if (t >= mixTimeSec) {
                if (body) body->setPosition(startPosition);
                break;
            }
            if (body)
                body->setPosition(startPosition + Vec2{std::cos(50 * float(t)), std::sin(50 * float(t))} *
                                                      mixIntensityPixels);
            co_await nextFrame();
        }
    }

    std::optional<MixedColor> made;
    if (colours.size() == 2) made = mixOf(colours[0], colours[1]);
    if (made && isLit(*made)) made.reset();
    if (!made) {
        for (MixedColor c : {MixedColor::Orange, MixedColor::Purple, MixedColor::Green})
            if (Image* i = resultImage(c)) i->node().setActive(false);
        Node* error = button ? button->errorState.get() : nullptr;
        if (error) error->setActive(true);
        co_await waitSeconds(errorTimeSec);
        if (Node* e = button ? button->errorState.get() : nullptr) e->setActive(false);
        if (button) button->setTakesInput(true);
        mixing_ = false;
        co_return;
    }
    if (Image* i = resultImage(*made)) i->node().setActive(true);
    if (MainMusic* music = MainMusic::instance()) music->playActorRevealed();
    if (!isLit(MixedColor::Orange) || !isLit(MixedColor::Purple) || !isLit(MixedColor::Green)) {
        if (button) button->setTakesInput(true);
        mixing_ = false;
        co_return;
    }
    won_ = true;
    mixing_ = false;
    startRoutine(win(), "Sorbet win");
}

Routine Mixer::win() {
    Ref<Node> arc(rainbow.get());
    if (Node* r = arc.get()) r->setActive(true);
    co_await waitSeconds(1);
    if (Node* b = bowl.get()) b->setActive(true);
    // Named, not a temporary inside the co_await: GCC 12 destroys such a temporary twice, and
    // the second destruction of its Ref released the rainbow's life token under its owner.
    std::function<bool()> rainbowGone = [arc] { return !arc.get() || arc->isDestroyingInHierarchy(); };
    co_await waitUntil(rainbowGone);
    if (MainMusic* music = MainMusic::instance()) music->playMinigameWin(0.5f);
    if (Node* w = winAnimation.get()) w->setActive(true);
    co_await waitSeconds(2);
    // The reward is a bowl: a gift that is none is not handed over, and waits as it is.
    if (!GameState::getBowlById(giftItem)) {
        log::error("Mixer: the gift \"" + giftItem + "\" is not a bowl; nothing is handed over");
        if (DialogManager* host = DialogManager::instance())
            host->showMessage(localizedText("Minigames_CannotOpen"), "SorbetNotABowl", false);
        co_return;
    }
    minigameFinished();
}

void Mixer::finalize(std::shared_ptr<Cat> cat) {
    const std::string id = cat ? cat->gift : giftItem;
    if (!GameState::getBowlById(id)) {
        log::error("Mixer: the gift \"" + id + "\" is not a bowl; nothing is handed over");
        GameState::returnToPreviousScene();
        return;
    }
    GameState::buyBowl(id, 1);
    PlacingScript::requests().bowlId = id;
    GameState::showScene(GameState::getLevel(), false, true);
}

}  // namespace pawvilla
