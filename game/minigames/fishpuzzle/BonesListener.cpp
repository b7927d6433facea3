/*
 * Runs the fish puzzle, where bones in a row are exchanged with their neighbours until each place
 * holds its right one. Places only report taps and drops; BonesListener keeps the selection, and
 * the arrow buttons or a drop lead to switchBones(), which sets up a single exchange. update()
 * then does the work over the frames: it moves the two pictures, exchanges the bones, checks for
 * the solution and takes the next step of a drop. After the win it flashes the outline, and only
 * then is the minigame finished.
 */
#include "game/minigames/fishpuzzle/BonesListener.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "platform/Platform.h"

namespace pawvilla {

// --- BonePosition ---

bool BonePosition::hasRightBone() const {
    // Bones are compared by sprite name, so equal pictures count even when they are separate
    // objects. A place with no bone or no right bone is never right.
    return bone.regularStateSprite && rightBone && bone.regularStateSprite->name == rightBone->name;
}

void BonePosition::setBone(SpriteRef regular, SpriteRef selectedLook) {
    bone.regularStateSprite = std::move(regular);
    bone.selectedStateSprite = std::move(selectedLook);
    // Setting the state again redraws the place with its new bone.
    setState(selected ? BoneState::Selected : BoneState::Regular);
}

void BonePosition::setState(BoneState state) {
    // Adjacent changes neither the selection nor the picture.
    if (state == BoneState::Adjacent) return;
    selected = state == BoneState::Selected;
    Image* image = boneImage.get();
    if (!image) return;
    // A bone without a selected look shows its regular one.
    const SpriteRef& look =
        selected && bone.selectedStateSprite ? bone.selectedStateSprite : bone.regularStateSprite;
    if (look) {
        image->setSprite(look);
        // Bones may differ in size; without this the new sprite would be stretched to the size of
        // the old one.
        image->setNativeSize();
    }
}

void BonePosition::onTap(const PointerEventData&) {
    onBoneClickedEvent(*this);
}

void BonePosition::onDragBegin(const PointerEventData&) {
    // A drag picks the bone up: it is selected as by a tap, unless it already is.
    if (!selected) onBoneClickedEvent(*this);
}

// The picture does not follow the finger; the bone sets off when it is dropped.
void BonePosition::onDrag(const PointerEventData&) {}

void BonePosition::onDragEnd(const PointerEventData& e) {
    onBoneDroppedEvent(*this, e.position);
}

// --- BonesListener ---

void BonesListener::start() {
    MinigameBase::start();
    if (Audio* audio = platform().audio.shared().get()) boneSound_ = audio->load(boneMovementSound);
    // The list must follow the order of the row, since index - 1 and index + 1 are taken as
    // neighbours. The container is searched only when no list was given.
    if (bones.empty() && bonesContainer)
        for (BonePosition* p : bonesContainer->getComponentsInChildren<BonePosition>(true))
            bones.emplace_back(p);
    for (auto& ref : bones) {
        BonePosition* p = ref.get();
        if (!p) continue;
        subscriptions_.push_back(
            p->onBoneClickedEvent.subscribe([this](BonePosition& b) { onBoneClicked(b); }));
        subscriptions_.push_back(
            p->onBoneDroppedEvent.subscribe([this](BonePosition& b, Vec2 at) { onBoneDropped(b, at); }));
    }
    // The index is read at the click, so the arrows act on whatever bone is selected then.
    if (Button* left = leftButton.get())
        subscriptions_.push_back(left->onClick.subscribe([this] { switchBones(selectedIndex - 1); }));
    if (Button* right = rightButton.get())
        subscriptions_.push_back(right->onClick.subscribe([this] { switchBones(selectedIndex + 1); }));
    setArrows(-1);
    if (Node* whole = skeleton.get()) whole->setActive(false);
    if (Image* o = outline.get()) o->node().setActive(false);
}

int BonesListener::indexOf(const BonePosition& position) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].get() == &position) return int(i);
    return -1;
}

void BonesListener::setArrows(int index) {
    const int last = int(bones.size()) - 1;
    // An arrow shows only where there is a neighbour: of five bones, index 0 has just the right
    // arrow and index 4 just the left. With -1 both are hidden.
    if (Button* left = leftButton.get()) left->node().setActive(index > 0 && !won_);
    if (Button* right = rightButton.get()) right->node().setActive(index >= 0 && index < last && !won_);
}

void BonesListener::showLooks() {
    for (size_t i = 0; i < bones.size(); ++i)
        if (BonePosition* p = bones[i].get())
            p->setState(int(i) == selectedIndex ? BoneState::Selected : BoneState::Regular);
}

void BonesListener::onBoneClicked(BonePosition& position) {
    if (switching || won_) return;
    // A tap cancels what is left of an earlier drop.
    carryTo_ = -1;
    setArrows(-1);
    const int index = indexOf(position);
    if (index < 0) return;
    // A second tap on the selected bone puts it down again.
    selectedIndex = index == selectedIndex ? -1 : index;
    showLooks();
    setArrows(selectedIndex);
}

void BonesListener::onBoneDropped(BonePosition& position, Vec2 screenPoint) {
    if (won_) return;
    const int from = indexOf(position);
    if (from < 0) return;
    // The place whose middle is nearest along the row.
    int target = -1;
    float best = 0;
    for (size_t i = 0; i < bones.size(); ++i) {
        BonePosition* p = bones[i].get();
        if (!p) continue;
        const float d = std::fabs(Engine::centreOf(p->node()).x - screenPoint.x);
        // Only the horizontal distance counts: with centres at 100, 200 and 300, a drop at 240
        // goes to the second place. On a tie the earlier place stays.
        if (target < 0 || d < best) {
            target = int(i);
            best = d;
        }
    }
    if (target < 0 || target == from) return;
    // Selected directly, since going through onBoneClicked() could put the bone down instead.
    if (selectedIndex != from) {
        selectedIndex = from;
        showLooks();
    }
    // Only the goal is noted here; update() carries the bone there when no exchange is running.
    carryTo_ = target;
}

void BonesListener::switchBones(int newIndex) {
    if (switching || won_ || selectedIndex < 0 || newIndex < 0 || newIndex >= int(bones.size())) return;
    BonePosition* a = bones[selectedIndex].get();
    BonePosition* b = bones[newIndex].get();
    if (!a || !b || !a->boneImage || !b->boneImage) return;
    switching = true;
    // Both starting positions are kept, to measure the way travelled and to put the pictures back
    // afterwards.
    switch_ = {selectedIndex, newIndex, a->boneImage->node().position(), b->boneImage->node().position(),
               false};
    // The selection moves on at once, so it stays with the bone that was picked up.
    selectedIndex = newIndex;
    setArrows(newIndex);
}

bool BonesListener::isSolved() const {
    // A missing place counts as unsolved, and so does an empty row.
    for (const auto& ref : bones)
        if (!ref || !ref->hasRightBone()) return false;
    return !bones.empty();
}

void BonesListener::update(float dt) {
    // Speeds are per frame at 60 frames a second, so a dt of 1/30 counts as two frames.
    const float frames = dt * 60.0f;
    if (flashing_) {
        Image* o = outline.get();
        // With no outline to flash, the minigame still has to finish.
        if (!o) {
            flashing_ = false;
            minigameFinished();
            return;
        }
        float alpha = o->alpha() + outlineStep_ * frames;
        if (alpha >= 1) {
            alpha = 1;
            // From full alpha on, the step is the disappearance speed; it is added like the first
            // one, so it must be negative for the flash to end.
            outlineStep_ = outlineDisappearanceSpeed;
        }
        o->setAlpha(std::max(0.0f, alpha));
        if (alpha <= 0) {
            flashing_ = false;
            minigameFinished();
        }
        return;
    }

    if (switching) {
        BonePosition* a = bones[switch_.from].get();
        BonePosition* b = bones[switch_.to].get();
        if (!a || !b) {
            switching = false;
            return;
        }
        Node& na = a->boneImage->node();
        Node& nb = b->boneImage->node();
        // Handled one update after the arrival, so the pictures are seen in each other's places
        // before the exchange.
        if (switch_.arrived) {
            // Back to their own places, with their pictures exchanged instead.
            na.setPosition(switch_.fromStart);
            nb.setPosition(switch_.toStart);
            // A copy, because the next line overwrites this bone.
            const SelectableImage look = a->bone;
            a->setBone(b->bone.regularStateSprite, b->bone.selectedStateSprite);
            b->setBone(look.regularStateSprite, look.selectedStateSprite);
            if (MainMusic* music = MainMusic::instance()) music->playSound(boneSound_, 1.0f);
            switching = false;
            // Each place still has its old selected flag; this moves the selected look to the new
            // index.
            showLooks();
            if (isSolved()) win();
            return;
        }
        // Each picture travels from its own place to the other's (the places are siblings in
        // the row), both at the same pace; they meet the frame the first one gets there.
        const float distance = b->node().position().x - a->node().position().x;
        const float step = switchSpeed * kWorldUnit * frames;
        const float travelled = std::fabs(na.position().x - switch_.fromStart.x) + step;
        // The last step is cut short: with 150 to go, 140 done and a step of 12, the picture lands
        // on 150 and not 152.
        if (travelled >= std::fabs(distance)) {
            na.setPosition({switch_.fromStart.x + distance, switch_.fromStart.y});
            nb.setPosition({switch_.toStart.x - distance, switch_.toStart.y});
            switch_.arrived = true;
        } else {
            const float dir = distance > 0 ? 1.0f : -1.0f;
            na.setPosition({na.position().x + dir * step, na.position().y});
            nb.setPosition({nb.position().x - dir * step, nb.position().y});
        }
        return;
    }

    if (carryTo_ >= 0 && selectedIndex >= 0 && !won_) {
        if (carryTo_ == selectedIndex) {
            carryTo_ = -1;
        } else {
            // One neighbour at a time: from index 1 to 4 the bone passes 2 and 3, and each bone it
            // passes moves one place back. A solution reached on the way ends the trip.
            switchBones(selectedIndex + (carryTo_ > selectedIndex ? 1 : -1));
        }
    }
}

void BonesListener::win() {
    won_ = true;
    carryTo_ = -1;
    if (MainMusic* music = MainMusic::instance()) music->playMinigameWin(0.5f);
    for (auto& ref : bones)
        if (BonePosition* p = ref.get()) p->node().setActive(false);
    setArrows(-1);
    if (Node* whole = skeleton.get()) whole->setActive(true);
    if (Image* o = outline.get()) {
        o->node().setActive(true);
        // Starts just above zero, because update() takes zero alpha for the end of the flash.
        o->setAlpha(0.01f);
    }
    outlineStep_ = outlineAppearanceSpeed;
    flashing_ = true;
}

void BonesListener::finalize(std::shared_ptr<Cat> cat) {
    openCatDetails(std::move(cat));
}

}  // namespace pawvilla
