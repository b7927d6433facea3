#pragma once
// A cat as the player sees it. On a cell of an item it is drawn in two parts around the item's
// front layer: behind it the still pose and the back-layer frame, over it the front-layer frame
// and the hat, so a basket's rim can hide a body while the paws stay on top. In a card or the
// profile it shows the cat's portrait, or a silhouette for a cat the player has never met.
//
// A view may show another cat's look (the actor's disguise) until the player taps it; a tap on
// the cat itself opens its profile.
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

namespace pawvilla {

class Cat;
class CatAnimation;
class CellForCat;
class IItemAnimation;
class Image;
class Node;

class CatImage : public Component, public TapHandler {
public:
    static constexpr char kSilhouette[] = "Images/Cats/silhouette";
    // Where an impostor whose still pose is 200 wide is moved to, so it sits on the seat line.
    static constexpr float kActorOffsetY = -40;
    static constexpr float kActorPoseWidth = 200;
    // How often an item motion is asked for the frame to show.
    static constexpr double kMotionFrameSeconds = 0.05;
    static constexpr char kActorCaughtCounter[] = "actor_caught";

    // Whether the view takes taps.
    bool activated = true;
    // The silhouette for a cat never met (the cat's own set's silhouette is preferred when the
    // set has one).
    SpriteRef defaultCatImage;
    Ref<Image> staticPart;
    Ref<Image> animatedPart;   // back-layer frame
    Ref<Image> animatedPatch;  // front-layer frame
    Ref<Image> hatPart;
    // Shown on a cell: the still pose is always the animation's own (never the portrait).
    bool onCell = false;
    // The cell it sits on; its item motion, while there is one, sets the frame.
    Ref<CellForCat> cell;

    // Builds a view as the last child of `parent`. Its front part goes under `frontParent` at
    // `frontIndex` (right after the item's front layer) when given, else under the view itself.
    static CatImage& create(Node& parent, Node* frontParent = nullptr, int frontIndex = -1);

    void setCat(std::shared_ptr<Cat> cat, std::shared_ptr<CatAnimation> catAnimation,
                std::shared_ptr<CatAnimation> imitationAnimation, bool fixAfterActorCaught);
    // The hat picture (null: none). It is shown only on still poses that have a fix for it.
    void setHat(SpriteRef hat);
    const std::shared_ptr<Cat>& getCat() const { return cat_; }
    // The shown animation's name; none without an animation.
    std::optional<std::string> getAnimationName() const;
    // The still pose's rectangle on screen (photos frame the cat by it).
    Rect getImageRect() const;
    void setAnimationFrameController(IItemAnimation* itemAnimation);

    bool isCatFamiliar() const { return isCatFamiliar_; }
    bool isImitationShown() const;
    int currentFrame() const { return currentFrame_; }
    const std::shared_ptr<CatAnimation>& activeAnimation() const { return activeCatAnimation_; }
    const std::shared_ptr<CatAnimation>& realAnimation() const { return realCatAnimation_; }
    // The name the hat table knows the still pose by ("Animation_3", "default"); empty without one.
    const std::string& stillPoseName() const { return stillPoseName_; }
    Node* frontPart() const { return front_.get(); }
    bool isPlaying() const { return frames_.isRunning(); }

    void onTap(const PointerEventData& e) override;
    void lateUpdate(float dt) override;
    void onDestroy() override;

    // Puts the front part exactly over the view (it may live under another parent).
    void syncFront();

private:
    void startFrames();
    IItemAnimation* frameController() const;
    void showStill(const SpriteRef& still, std::string poseName);
    void applyTapTargets();
    static Routine playFrames(Ref<CatImage> view, std::shared_ptr<CatAnimation> animation);

    std::shared_ptr<Cat> cat_;
    bool isCatFamiliar_ = false;
    std::shared_ptr<CatAnimation> realCatAnimation_;
    std::shared_ptr<CatAnimation> imitationCatAnimation_;
    std::shared_ptr<CatAnimation> activeCatAnimation_;
    int currentFrame_ = 0;
    Ref<IItemAnimation> itemAnimation_;
    RoutineHandle frames_;
    SpriteRef hat_;
    std::string stillPoseName_;
    Ref<Node> front_;
    bool frontOwnedElsewhere_ = false;
    // What the front part was last lined up with: the view's and the front parent's world
    // stamps and the tree version (for the active state).
    uint64_t syncedStamp_ = 0;
    uint64_t syncedParentStamp_ = 0;
    uint64_t syncedTree_ = 0;
};

}  // namespace pawvilla
