/*
 * Counts the time without a touch and then swings a hand sideways over one random piece whose turn
 * no slot accepts. setUp supplies the pieces and slots and listens to the pieces' events, which
 * hide the hand again. hintShown ends the waiting, while animating_ keeps the swing going on its
 * own.
 */
#include "game/minigames/tangram/HelpPointer.h"

#include <set>

#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/minigames/tangram/Figure.h"
#include "game/minigames/tangram/TangramModel.h"

namespace pawvilla {

void HelpPointer::setUp(const std::vector<Figure*>& all, const std::vector<Target*>& slots) {
    subscriptions_.clear();
    figures.clear();
    targets.clear();
    for (Figure* f : all) {
        figures.emplace_back(f);
        // A drag hides the hand and restarts the wait, but a turn also sets hintShown, so no hint
        // follows it.
        subscriptions_.push_back(f->onStartDragEvent.subscribe([this] { hideHint(false); }));
        subscriptions_.push_back(f->onRotateEvent.subscribe([this] { hideHint(true); }));
    }
    for (Target* t : slots) targets.emplace_back(t);
    if (Node* hand = hintPointer.get()) hand->setActive(false);
}

void HelpPointer::update(float dt) {
    if (animating_) {
        if (Node* hand = hintPointer.get()) {
            const Vec2 p = hand->position();
            // The factor 60 makes the speed units per sixtieth of a second: 2 gives 120 units a
            // second, so the 40 unit swing takes a third of a second each way.
            float x = p.x + direction_ * tapHandSpeed * dt * 60.0f;
            if (direction_ > 0 && x > tapHandStartPos) direction_ = -1;
            if (direction_ < 0 && x < tapHandStartPos - 2 * maxHandDeviation) direction_ = 1;
            hand->setPosition({x, p.y});
        }
    }
    if (hintShown) return;
    bool busy = engine().isPointerDown();
    for (const auto& f : figures)
        if (f && f->isDragging()) busy = true;
    waitingTime = busy ? 0 : waitingTime + dt;
    if (waitingTime < kIdleSeconds) return;
    // Set before the search, so that when no piece needs a turn the search is not repeated every
    // frame.
    hintShown = true;

    std::set<Figure*> right;
    for (const auto& t : targets)
        if (t)
            for (Figure* f : t->getFiguresWithRightAngles()) right.insert(f);
    std::vector<Figure*> candidates;
    for (const auto& f : figures)
        if (f && !right.count(f.get())) candidates.push_back(f.get());
    if (candidates.empty()) return;
    Random::shared().shuffle(candidates);
    showHint(*candidates.front());
}

void HelpPointer::showHint(Figure& figure) {
    Node* hand = hintPointer.get();
    if (!hand) return;
    hand->setActive(true);
    hand->setWorldPosition(figure.node().worldPosition());
    hand->setAsLastSibling();
    hand->setPosition({hand->position().x - hand->size().y / 2, hand->position().y});
    // Taken after the shift to the left, since this is the right end of the swing.
    tapHandStartPos = hand->position().x;
    direction_ = -1;
    animating_ = true;
}

void HelpPointer::hideHint(bool shown) {
    waitingTime = 0;
    animating_ = false;
    if (Node* hand = hintPointer.get()) hand->setActive(false);
    if (shown) hintShown = true;
}

}  // namespace pawvilla
