#include "game/minigames/fishpuzzle/FishPuzzleScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/minigames/MinigameScreen.h"
#include "game/minigames/fishpuzzle/BonesListener.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {
namespace {

using MinigameScreen::centred;

constexpr char kFolder[] = "Images/Minigames/Fish/";
constexpr int kBones = 6;
constexpr int kCaptainId = 1003;
// The width of one bone place; the skeleton's pieces are cut at these steps.
constexpr float kPlaceWidth = 160;
// Which bone lies at each place when the puzzle opens: none at its own place, and far enough
// from it that the fish cannot be read at a glance.
constexpr int kStart[kBones] = {3, 5, 0, 4, 1, 2};

SpriteRef sprite(const std::string& name) {
    return engine().resources().sprite(std::string(kFolder) + name);
}

}  // namespace

void buildFishPuzzleScene(Scene& scene) {
    using namespace kit;
    Node& play =
        MinigameScreen::build(scene, "Images/Minigames/fish_bg", "Minigames_FishTitle", "Minigames_FishHelp");
    BonesListener& game = scene.root().createChild("BonesListener").addComponent<BonesListener>();

    // The table the bones lie on, a little above the middle of the play area.
    Node& table = area(play, "Table", {0, 0.3f}, {1, 0.8f});
    Node& outline = centred(table, "Outline", {0, 0}, {1040, 420});
    Image& outlineImage = outline.addComponent<Image>();
    outlineImage.setRaycastTarget(false);
    outlineImage.setSprite(sprite("outline"));
    Node& skeleton = centred(table, "Skeleton", {0, 0}, {kPlaceWidth * kBones, 320});
    Image& skeletonImage = skeleton.addComponent<Image>();
    skeletonImage.setRaycastTarget(false);
    skeletonImage.setSprite(sprite("skeleton"));
    skeletonImage.setNativeSize();

    Node& row = centred(table, "Bones", {0, 0}, {kPlaceWidth * kBones, 340});
    for (int i = 0; i < kBones; ++i) {
        Node& placeNode = row.createChild("BonePosition_" + std::to_string(i));
        placeNode.setAnchors({0, 0.5f}, {0, 0.5f});
        placeNode.setPivot({0.5f, 0.5f});
        placeNode.setSizeDelta({kPlaceWidth, 340});
        placeNode.setPosition({kPlaceWidth * (float(i) + 0.5f), 0});
        // The place's slot on the table, so the row reads as places even while bones move.
        Node& slot = centred(placeNode, "Slot", {0, 0}, {kPlaceWidth - 12, 330});
        slot.addComponent<Image>(sprite("slot")).setRaycastTarget(false);

        Node& boneNode = centred(placeNode, "Bone", {0, 0}, {kPlaceWidth, 320});
        Image& bone = boneNode.addComponent<Image>();
        bone.setRaycastTarget(true);
        bone.setAlphaHitThreshold(0.5f);
        BonePosition& position = placeNode.addComponent<BonePosition>();
        position.boneImage = &bone;
        position.rightBone = sprite("bone_" + std::to_string(i));
        const std::string start = "bone_" + std::to_string(kStart[i]);
        position.setBone(sprite(start), sprite(start + "_selected"));
        game.bones.emplace_back(&position);
    }
    game.bonesContainer = &row;
    game.skeleton = &skeleton;
    game.outline = &outlineImage;

    // The captain watches from the deck.
    MinigameScreen::presenter(play, kCaptainId, {0.6f, 0.0f}, {0.98f, 0.2f});

    Button& left = iconButton(play, "LeftArrow", "", {0.3f, 0.2f}, 0.17f, "Images/Minigames/btn_left", peach);
    Button& right =
        iconButton(play, "RightArrow", "", {0.7f, 0.2f}, 0.17f, "Images/Minigames/btn_right", peach);
    game.leftButton = &left;
    game.rightButton = &right;
}

}  // namespace pawvilla
