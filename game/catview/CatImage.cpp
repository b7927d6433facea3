/*
 * Draws one cat as four stacked pictures, still pose, back frames, front frames and hat, and
 * handles taps on it. create builds the parts, setCat chooses the pose and starts a frame routine,
 * and that routine runs until the view or its cat is gone or setCat starts over. The front frames
 * and the hat may hang under another parent; syncFront then copies the view's place, rotation,
 * scale and visibility to them. A tap on an impostor reveals the real animation through setCat,
 * and a tap on a known cat opens its profile.
 */
#include "game/catview/CatImage.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/cats/Cat.h"
#include "game/cats/CatAnimation.h"
#include "game/catview/CatEffect.h"
#include "game/catview/CatProfile.h"
#include "game/catview/HatPositionFixes.h"
#include "game/data/GameState.h"
#include "game/items/CellForCat.h"
#include "game/items/ItemMotion.h"

namespace pawvilla {
namespace {

// Taps on a cat count where it is drawn, not on the clear margins of its pictures.
constexpr float kTapAlpha = 0.5f;

Image& part(Node& parent, const char* name) {
    Node& n = parent.createChild(name);
    Image& image = n.addComponent<Image>();
    image.setAlpha(0);
    image.setAlphaHitThreshold(kTapAlpha);
    return image;
}

// A picture at its own size, opaque; or nothing, transparent.
void showPicture(Image* image, const SpriteRef& picture) {
    if (!image) return;
    image->setSprite(picture);
    if (picture) image->setNativeSize();
    image->setAlpha(picture ? 1.0f : 0.0f);
}

float worldRotation(const Node& n) {
    const Transform2D t = n.worldTransform();
    return std::atan2(t.b, t.a) * 180.0f / 3.14159265358979f;
}

// Mirroring ends up in the sign of y: a = -1, b = 0 with determinant -1 gives scale (1, -1), which
// together with worldRotation's 180 degrees is the horizontal flip again.
Vec2 worldScale(const Node& n) {
    const Transform2D t = n.worldTransform();
    const float sx = std::sqrt(t.a * t.a + t.b * t.b);
    return {sx, sx > 0 ? t.determinant() / sx : 0};
}

// The front part of a view that lives under another parent: it follows the view, passes taps
// on to it and goes when the view goes.
class CatFront : public Component, public TapHandler {
public:
    Ref<CatImage> view;

    void lateUpdate(float) override {
        CatImage* v = view.get();
        if (!v) {
            node().destroy();
            return;
        }
        v->syncFront();
    }
    void onTap(const PointerEventData& e) override {
        if (CatImage* v = view.get()) v->onTap(e);
    }
};

}  // namespace

CatImage& CatImage::create(Node& parent, Node* frontParent, int frontIndex) {
    Node& root = parent.createChild("CatImage");
    CatImage& view = root.addComponent<CatImage>();
    view.staticPart = &part(root, "StaticPart");
    view.animatedPart = &part(root, "AnimatedPart");

    Node* front = nullptr;
    if (frontParent && frontParent != &root) {
        front = &frontParent->createChild("CatFront", frontIndex);
        front->addComponent<CatFront>().view = &view;
        // Only a front part placed elsewhere needs syncFront and its own removal in onDestroy; a
        // child of the root follows it anyway.
        view.frontOwnedElsewhere_ = true;
    } else {
        front = &root.createChild("CatFront");
    }
    view.front_ = front;
    view.animatedPatch = &part(*front, "AnimatedPatch");
    view.hatPart = &part(*front, "HatPart");
    // The hat is worn, not touched: taps go to the cat.
    view.hatPart->setRaycastTarget(false);
    if (Engine* e = Engine::instance()) view.defaultCatImage = e->resources().findSprite(kSilhouette);
    view.applyTapTargets();
    view.syncFront();
    return view;
}

// Takes the value of activated as it is now; a later change of the flag reaches the pictures at
// the next call.
void CatImage::applyTapTargets() {
    for (Image* image : {staticPart.get(), animatedPart.get(), animatedPatch.get()})
        if (image) image->setRaycastTarget(activated);
}

void CatImage::setCat(std::shared_ptr<Cat> cat, std::shared_ptr<CatAnimation> catAnimation,
                      std::shared_ptr<CatAnimation> imitationAnimation, bool fixAfterActorCaught) {
    // The running routine holds the old animation, so it must stop before the view's state changes
    // under it.
    frames_.stop();
    cat_ = std::move(cat);
    realCatAnimation_ = std::move(catAnimation);
    imitationCatAnimation_ = std::move(imitationAnimation);
    activeCatAnimation_ = imitationCatAnimation_ ? imitationCatAnimation_ : realCatAnimation_;
    currentFrame_ = 0;

    isCatFamiliar_ = cat_ && GameState::getVisitsForCat(cat_->id) > 0;
    const CatAnimation* shown = activeCatAnimation_.get();
    // On a cell the pose shows whether or not the player knows the cat, and no silhouette or
    // portrait stands in for a missing one.
    if (onCell) {
        showStill(shown ? shown->staticSprite : nullptr, shown ? shown->animationName : std::string());
    } else if (!cat_) {
        showStill(nullptr, {});
    } else if (!isCatFamiliar_) {
        SpriteRef silhouette;
        if (Engine* e = Engine::instance())
            silhouette = e->resources().findSprite(std::string(Cat::kPicturesRoot) + "/" + cat_->visual_type +
                                                   "/silhouette");
        showStill(silhouette ? silhouette : defaultCatImage, {});
    } else if (shown && shown->staticSprite) {
        showStill(shown->staticSprite, shown->animationName);
    } else {
        SpriteRef portrait = cat_->getImage();
        // The portrait's own name serves as pose name, since setHat looks positions up by it.
        showStill(portrait, portrait ? portrait->name : std::string());
    }

    // An impostor drawn on a 200-wide pose stands lower; a caught one returns to the seat.
    Vec2 p = node().position();
    if (imitationCatAnimation_ && imitationCatAnimation_->staticSprite &&
        imitationCatAnimation_->staticSprite->width() == int(kActorPoseWidth)) {
        p.y = kActorOffsetY;
    } else if (fixAfterActorCaught) {
        p.y = 0;
    }
    node().setPosition(p);

    showPicture(animatedPart.get(), nullptr);
    showPicture(animatedPatch.get(), nullptr);
    applyTapTargets();
    if (hat_) setHat(hat_);
    syncFront();
    if (activeCatAnimation_ && activeCatAnimation_->hasAnimation()) startFrames();
}

void CatImage::showStill(const SpriteRef& still, std::string poseName) {
    showPicture(staticPart.get(), still);
    stillPoseName_ = still ? std::move(poseName) : std::string();
}

// Each pair of pose and hat has its own position. A hat without one for this pose is hidden but
// remembered, so setCat can show it again on a pose that has one.
void CatImage::setHat(SpriteRef hat) {
    Image* still = staticPart.get();
    if (!still || !still->sprite()) return;
    hat_ = hat;
    Image* hatImage = hatPart.get();
    if (!hatImage) return;
    std::optional<HatPositionFixes> fix;
    if (hat) fix = HatPositionFixes::find(stillPoseName_, hat->name);
    if (!hat || !fix) {
        showPicture(hatImage, nullptr);
        hatImage->node().setPosition({0, 0});
        return;
    }
    showPicture(hatImage, hat);
    hatImage->node().setPosition({fix->x, fix->y});
}

std::optional<std::string> CatImage::getAnimationName() const {
    if (!activeCatAnimation_) return std::nullopt;
    return activeCatAnimation_->animationName;
}

Rect CatImage::getImageRect() const {
    if (Image* still = staticPart.get()) return still->node().worldRect();
    return node().worldRect();
}

void CatImage::setAnimationFrameController(IItemAnimation* itemAnimation) {
    itemAnimation_ = itemAnimation;
}

// A controller set on the view goes before the one of its cell.
IItemAnimation* CatImage::frameController() const {
    if (IItemAnimation* m = itemAnimation_.get()) return m;
    if (CellForCat* c = cell.get()) return c->itemMotion.get();
    return nullptr;
}

bool CatImage::isImitationShown() const {
    return imitationCatAnimation_ && activeCatAnimation_ == imitationCatAnimation_;
}

void CatImage::startFrames() {
    frames_.stop();
    frames_ = startRoutine(playFrames(Ref<CatImage>(this), activeCatAnimation_), "CatImage.frames");
}

// Both arguments are held by value: the shared pointer keeps the animation alive across waits, and
// the Ref tells after each wait whether the view still exists.
Routine CatImage::playFrames(Ref<CatImage> view, std::shared_ptr<CatAnimation> animation) {
    animation->prepare();
    if (CatImage* v = view.get()) {
        if (Image* back = v->animatedPart.get()) back->setAlpha(animation->hasBackAnimation() ? 1.0f : 0.0f);
        if (Image* patch = v->animatedPatch.get())
            patch->setAlpha(animation->hasPatchAnimation() ? 1.0f : 0.0f);
        v->currentFrame_ = 0;
    }
    for (;;) {
        CatImage* v = view.get();
        if (!v || !v->cat_) co_return;
        const int frame = v->currentFrame_;
        // The layers may differ in length. At frame 3 a layer of three pictures has nothing new
        // and keeps the one it last showed.
        if (frame < int(animation->framesBack.size()))
            showPicture(v->animatedPart.get(), animation->framesBack[size_t(frame)]);
        if (frame < int(animation->framesPatch.size()))
            showPicture(v->animatedPatch.get(), animation->framesPatch[size_t(frame)]);
        if (v->frameController()) {
            co_await waitSeconds(kMotionFrameSeconds);
            v = view.get();
            if (!v) co_return;
            // Asked again because the controller can go away during the wait; the frame then stays
            // and the next round uses the animation's own timing.
            if (IItemAnimation* motion = v->frameController())
                v->currentFrame_ = motion->getFrame(*animation);
        } else {
            co_await waitSeconds(animation->getSecondsDelayBetweenFrames(frame));
            v = view.get();
            if (!v) co_return;
            v->currentFrame_ = frame + 1;
        }
        // With four frames, 3 is followed by 4, which wraps to 0; a controller's negative or too
        // large frame also restarts at 0.
        if (v->currentFrame_ >= animation->getFramesCount() || v->currentFrame_ < 0) v->currentFrame_ = 0;
    }
}

void CatImage::onTap(const PointerEventData&) {
    // A cat without a recorded visit ignores taps, so its impostor cannot be caught either.
    if (!isCatFamiliar_ || !activated || !cat_) return;
    if (isImitationShown()) {
        // The actor is found out: a puff, the catch is kept and counted, and the actor shows.
        if (Node* f = front_.get()) CatEffect::show(*f, node().worldPosition());
        if (MainMusic* music = MainMusic::instance()) music->playActorRevealed();
        GameState::saveCaught(cat_->id);
        GameState::increaseCounter(kActorCaughtCounter);
        // The disguise goes, so the next tap opens the profile; true puts the view back at y 0.
        setCat(cat_, realCatAnimation_, nullptr, true);
        return;
    }
    CatProfile::open(cat_);
}

void CatImage::syncFront() {
    Node* f = front_.get();
    if (!f || !frontOwnedElsewhere_ || !f->parent()) return;
    Node& self = node();
    const Node& frontParent = *f->parent();
    // Nothing moved or was switched on or off since the last time: the front part is in place.
    const uint64_t stamp = self.worldStamp(), parentStamp = frontParent.worldStamp();
    if (stamp == syncedStamp_ && parentStamp == syncedParentStamp_ && Node::treeVersion() == syncedTree_)
        return;
    const float parentRotation = worldRotation(frontParent);
    const Vec2 parentScale = worldScale(frontParent);
    const Vec2 ownScale = worldScale(self);
    // World values become local to the other parent: a view at 90 degrees under a front parent at
    // 30 gives 60, and scale 0.5 against 2 gives 0.25. A parent scale of 0 falls back to 1 instead
    // of dividing.
    f->setRotation(worldRotation(self) - parentRotation);
    f->setScale({parentScale.x != 0 ? ownScale.x / parentScale.x : 1,
                 parentScale.y != 0 ? ownScale.y / parentScale.y : 1});
    f->setWorldPosition(self.worldPosition());
    // A node under another parent does not inherit the view's hidden state, so it is copied.
    f->setActive(self.activeInHierarchy());
    // Lining the front part up moves only it, never the view or the front's parent.
    syncedStamp_ = self.worldStamp();
    syncedParentStamp_ = frontParent.worldStamp();
    syncedTree_ = Node::treeVersion();
}

void CatImage::lateUpdate(float) {
    syncFront();
}

void CatImage::onDestroy() {
    frames_.stop();
    // Destroyed here at once; CatFront's own check would only remove it at its next lateUpdate.
    if (frontOwnedElsewhere_)
        if (Node* f = front_.get()) f->destroy();
}

}  // namespace pawvilla
