/*
 * Builds the puzzle's screen in code: the board, the seven pieces, the hint's hand and the
 * controller that ties them together. The order of creation matters, because later siblings are
 * drawn over earlier ones. The model itself is not made here; the controller adds it to the board
 * when it starts, using the references set at the end.
 */
#include "game/minigames/tangram/TangramScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/minigames/MinigameScreen.h"
#include "game/minigames/tangram/Figure.h"
#include "game/minigames/tangram/HelpPointer.h"
#include "game/minigames/tangram/TangramController.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {
namespace {

constexpr char kFolder[] = "Images/Minigames/Tangram/";

// Where each piece waits in the tray when the puzzle opens, and how it is turned.
struct StartPlace {
    // Serves both as the node's name and as the picture's file name in kFolder.
    const char* picture;
    // Measured from the lower left corner of the container, since the pieces are anchored there.
    Vec2 at;
    float turn;
};
// Each turn is a multiple of the 45 degrees of a tap, so taps can bring a piece to any other such
// multiple: from 225 to 0 takes five.
constexpr StartPlace kStart[] = {
    {"tangram_large_1", {250, 470}, 45},       {"tangram_large_2", {640, 500}, 180},
    {"tangram_medium", {900, 470}, 135},       {"tangram_small_1", {140, 210}, 90},
    {"tangram_small_2", {330, 230}, 225},      {"tangram_square", {570, 220}, 0},
    {"tangram_parallelogram", {860, 220}, 45},
};

// Anchors on opposite corners with no size difference make the node cover its whole parent.
Node& fill(Node& parent, const std::string& name) {
    Node& n = parent.createChild(name);
    n.setAnchors({0, 0}, {1, 1});
    n.setSizeDelta({0, 0});
    return n;
}

Node& at(Node& parent, const std::string& name, Vec2 anchor) {
    Node& n = parent.createChild(name);
    n.setAnchors(anchor, anchor);
    n.setPivot({0.5f, 0.5f});
    n.setPosition({0, 0});
    return n;
}

}  // namespace

void buildTangramScene(Scene& scene) {
    MinigameScreen::build(scene, "Images/Minigames/tangram_bg", "Minigames_TangramTitle",
                          "Minigames_TangramHelp");
    Node& root = scene.root();
    TangramController& game = root.createChild("TangramController").addComponent<TangramController>();

    // The board holds the model (first, so it is drawn under the pieces) and the finished picture.
    Node& board = fill(root, "Board");
    // The finished picture below uses the same anchor, and the controller copies this node's
    // placement to the model, so the one appears over the other.
    Node& spawn = at(board, "ModelSpawnPoint", {0.5f, 0.6f});
    Node& contour = at(board, "FinalContour", {0.5f, 0.6f});
    Image& contourImage = contour.addComponent<Image>();
    // The picture lies on top when shown and must not catch touches.
    contourImage.setRaycastTarget(false);
    contour.setActive(false);
    // Its height caps the middle of a dragged piece, at 80 percent of the root's height.
    Node& top = at(root, "TopBorder", {0.5f, 0.8f});

    Node& pieces = fill(root, "Figures");
    for (const StartPlace& s : kStart) {
        Node& n = pieces.createChild(s.picture);
        n.setAnchors({0, 0}, {0, 0});
        n.setPivot({0.5f, 0.5f});
        Image& picture = n.addComponent<Image>(engine().resources().sprite(std::string(kFolder) + s.picture));
        picture.setNativeSize();
        // Touches on the transparent parts pass to whatever lies beneath, which matters when
        // pieces overlap.
        picture.setAlphaHitThreshold(0.5f);
        n.setPosition(s.at);
        n.setRotation(s.turn);
        Figure& figure = n.addComponent<Figure>();
        figure.img = &picture;
        game.figures.emplace_back(&figure);
    }

    Node& hand = at(root, "HintPointer", {0, 0});
    hand.setSizeDelta({130, 130});
    // The hand hovers over the piece it points at, so it has to let the tap through.
    hand.addComponent<Image>(engine().resources().sprite("Images/Service/pointer_paw"))
        .setRaycastTarget(false);
    HelpPointer& hint = root.createChild("HelpPointer").addComponent<HelpPointer>();
    hint.hintPointer = &hand;

    // The controller's start() relies on these links; without the spawn point it logs an error and
    // loads no model.
    game.helpPointer = &hint;
    game.topBorder = &top;
    game.modelSpawnPoint = &spawn;
    game.figuresContainer = &pieces;
    game.finalContour = &contourImage;
}

}  // namespace pawvilla
