#pragma once
// The fish puzzle: a row of bone places that together make a fish skeleton, the bones shuffled
// along the row. The player selects a bone and moves it one place left or right with the two
// arrows (or drags it to the place it belongs, which moves it there place by place); it changes
// places with its neighbour. When every place holds its own bone, the whole skeleton takes the
// loose bones' place, an outline flashes and the minigame is finished.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Sprite.h"
#include "game/minigames/MinigameBase.h"
#include "platform/Audio.h"

namespace pawvilla {

class Button;
class Image;
class Node;

enum class BoneState : int32_t { Selected = 0, Adjacent = 1, Regular = 2 };

// A picture with two looks.
struct SelectableImage {
    SpriteRef selectedStateSprite;
    SpriteRef regularStateSprite;
};

// One place in the row: the picture that belongs here, and the bone it holds now.
class BonePosition : public Component, public TapHandler, public DragHandler {
public:
    SpriteRef rightBone;
    Ref<Image> boneImage;
    SelectableImage bone;
    bool selected = false;
    Event<BonePosition&> onBoneClickedEvent;
    // A drag of this bone ended over the screen point.
    Event<BonePosition&, Vec2> onBoneDroppedEvent;

    bool hasRightBone() const;
    void setBone(SpriteRef regular, SpriteRef selectedLook);
    void setState(BoneState state);

    void onTap(const PointerEventData& e) override;
    void onDragBegin(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onDragEnd(const PointerEventData& e) override;
};

class BonesListener : public MinigameBase {
public:
    static constexpr char kGiftId[] = "FishItem";
    // A world unit of the puzzle in screen units: `switchSpeed` is world units per 1/60 s.
    static constexpr float kWorldUnit = 8;

    float outlineAppearanceSpeed = 0.1f;
    float outlineDisappearanceSpeed = -0.02f;
    float switchSpeed = 2;
    Ref<Node> skeleton;
    Ref<Image> outline;
    Ref<Node> bonesContainer;
    // The wooden tick of the game's second click sound.
    std::string boneMovementSound = "Sounds/click2";
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    std::vector<Ref<BonePosition>> bones;
    bool switching = false;
    int selectedIndex = -1;

    BonesListener() { giftItem = kGiftId; }

    void switchBones(int newIndex);
    void onBoneClicked(BonePosition& position);
    // The drop of a dragged bone: it is carried place by place to the place under the point.
    void onBoneDropped(BonePosition& position, Vec2 screenPoint);
    bool isSolved() const;
    bool isWon() const { return won_; }
    // A switch runs, or a dropped bone is still being carried.
    bool isMoving() const { return switching || carryTo_ >= 0; }

    void start() override;
    void update(float dt) override;

protected:
    void finalize(std::shared_ptr<Cat> cat) override;

private:
    void setArrows(int index);
    void showLooks();
    int indexOf(const BonePosition& position) const;
    void win();

    struct Switch {
        int from = -1;
        int to = -1;
        Vec2 fromStart, toStart;
        bool arrived = false;
    };
    Switch switch_;
    // Where a dropped bone is being carried to, or -1.
    int carryTo_ = -1;
    AudioClip boneSound_;
    bool won_ = false;
    bool flashing_ = false;
    float outlineStep_ = 0;
    std::vector<Subscription> subscriptions_;
};

}  // namespace pawvilla
