#include "game/minigames/pushpuzzle/PushPuzzleScene.h"

#include <string>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/data/Keys.h"
#include "game/minigames/MinigameScreen.h"
#include "game/minigames/pushpuzzle/PushPuzzleContainer.h"
#include "game/ui/ScreenKit.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

using MinigameScreen::centred;

constexpr char kFolder[] = "Images/Minigames/Push/";
constexpr int kMeowmotoId = 1009;
constexpr int kCols = 3;
constexpr float kCell = 300;
// The fragment that is missing while the puzzle is played: the bottom right corner.
constexpr int kMissing = kCols * kCols;
constexpr const char* kPictures[] = {"FujiSunrise", "CherryBlossom", "KoiPond"};

SpriteRef sprite(const std::string& name) {
    return engine().resources().sprite(std::string(kFolder) + name);
}

Vec2 cellCentre(int cell) {
    return {(float(cell % kCols) - 1) * kCell, (1 - float(cell / kCols)) * kCell};
}

// The picture in play and where its fragments lie: kept in the save, so a puzzle left unsolved
// comes back the same, and a script or a designer can set one.
std::string choosePicture() {
    const std::string kept = platform().store->getString(Keys::pushPuzzlePicture, "");
    for (const char* p : kPictures)
        if (kept == p) return kept;
    const std::string chosen = kPictures[Random::shared().range(0, int(std::size(kPictures)))];
    platform().store->setString(Keys::pushPuzzlePicture, chosen);
    return chosen;
}

pushpuzzle::Layout chooseLayout() {
    const std::string kept = platform().store->getString(Keys::pushPuzzleLayout, "");
    if (!kept.empty()) {
        if (auto layout = pushpuzzle::fromText(kept, kCols, kMissing)) return *layout;
        log::warning("PushPuzzle: the stored start \"" + kept + "\" cannot be solved; a new one is shuffled");
    }
    pushpuzzle::Layout layout = pushpuzzle::shuffled(kCols, kMissing, Random::shared());
    platform().store->setString(Keys::pushPuzzleLayout, pushpuzzle::toText(layout));
    return layout;
}

PushPuzzleFragment& fragment(Node& board, const std::string& picture, int index, int cell) {
    Node& n = centred(board, "Fragment_" + std::to_string(index), cellCentre(cell), {kCell, kCell});
    Image& img = n.addComponent<Image>(sprite(picture + "_" + std::to_string(index)));
    Node& shade = centred(n, "Shadow", {0, 0}, {kCell, kCell});
    Image& shadow = shade.addComponent<Image>(sprite("tile_shadow"));
    shadow.setRaycastTarget(false);
    PushPuzzleFragment& f = n.addComponent<PushPuzzleFragment>();
    f.correctIndex = index;
    f.img = &img;
    f.shadow = &shadow;
    return f;
}

}  // namespace

void buildPushPuzzleScene(Scene& scene) {
    using namespace kit;
    Node& play = MinigameScreen::build(scene, "Images/Minigames/pushpuzzle_bg", "Minigames_PushTitle",
                                       "Minigames_PushHelp");
    PushPuzzleContainer& game =
        scene.root().createChild("PushPuzzleContainer").addComponent<PushPuzzleContainer>();
    game.cols = kCols;

    Node& frame = play.createChild("Frame");
    frame.setAnchors({0.5f, 0}, {0.5f, 0});
    frame.setPivot({0.5f, 0.5f});
    frame.setSizeDelta({1000, 1000});
    frame.setPosition({0, 960});
    frame.addComponent<Image>(sprite("frame")).setRaycastTarget(false);
    Node& board = centred(frame, "Board", {0, 0}, {kCell * kCols, kCell * kCols});

    const std::string pictureName = choosePicture();
    const pushpuzzle::Layout layout = chooseLayout();
    game.fragments.assign(layout.size(), nullptr);
    for (size_t cell = 0; cell < layout.size(); ++cell)
        if (layout[cell] != 0) game.fragments[cell] = &fragment(board, pictureName, layout[cell], int(cell));
    PushPuzzleFragment& missing = fragment(board, pictureName, kMissing, kMissing - 1);
    missing.img->setRaycastTarget(false);
    game.disabledFragment = &missing;

    Node& lines = centred(board, "Grid", {0, 0}, {kCell * kCols, kCell * kCols});
    Image& grid = lines.addComponent<Image>(sprite("grid"));
    grid.setRaycastTarget(false);
    game.grid = &grid;

    game.resetButton = &iconButton(play, "ResetButton", "Minigames_Reset", {0.16f, 0.16f}, 0.16f,
                                   "Images/Minigames/btn_reset", peach);

    // Meowmoto waits beside his easel.
    MinigameScreen::presenter(play, kMeowmotoId, {0.6f, 0.02f}, {0.97f, 0.24f});
}

}  // namespace pawvilla
