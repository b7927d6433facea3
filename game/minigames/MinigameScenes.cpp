/*
 * Makes the minigames known to the engine by name and puts the gift parts into a level.
 * registerScenes() ties scene names to the functions that build them and component names to their
 * types; it has to run before one of these scenes is opened or a template that names these
 * components is instantiated. addToLevel() works on one level scene at a time and opens no
 * minigame itself.
 */
#include "game/minigames/MinigameScenes.h"

#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/minigames/GiftItemDialog.h"
#include "game/minigames/GiftItemGenerator.h"
#include "game/minigames/MinigameScreen.h"
#include "game/minigames/colorbynumber/Carpet.h"
#include "game/minigames/colorbynumber/ColorByNumberScene.h"
#include "game/minigames/fishpuzzle/FishPuzzleScene.h"
#include "game/minigames/lockedbox/LockedBoxScene.h"
#include "game/minigames/pushpuzzle/PicturePatchEnabler.h"
#include "game/minigames/pushpuzzle/PushPuzzleScene.h"
#include "game/minigames/sorbet/SorbetScene.h"
#include "game/minigames/tangram/TangramManager.h"
#include "game/minigames/tangram/TangramModel.h"
#include "game/minigames/tangram/TangramScene.h"
#include "game/ui/dialogs/DialogComponents.h"

namespace pawvilla::MinigameScenes {

void registerScenes(Engine& engine) {
    registerDialogComponents(engine.componentRegistry());
    engine.componentRegistry().add<GiftItemDialog>("GiftItemDialog");
    engine.registerScene(fishPuzzle, buildFishPuzzleScene);
    engine.componentRegistry().add<Target>("Target");
    engine.componentRegistry().add<TangramModel>("TangramModel");
    engine.componentRegistry().add<OpenSceneOnClick>("OpenSceneOnClick");
    engine.registerScene(tangram, buildTangramScene);
    // The carpet pictures are templates made of these pieces, so the type must be known by name;
    // the paints and the palette are added in code and need no entry here.
    engine.componentRegistry().add<CarpetPiece>("CarpetPiece");
    engine.registerScene(colorByNumber, buildColorByNumberScene);
    engine.registerScene(lockedBox, buildLockedBoxScene);
    engine.registerScene(sorbet, buildSorbetScene);
    engine.registerScene(pushPuzzle, buildPushPuzzleScene);
}

void addToLevel(Scene& scene) {
    scene.root().createChild("GiftItemGenerator").addComponent<GiftItemGenerator>();
    scene.root().createChild("TangramManager").addComponent<TangramManager>();
    scene.root().createChild("PicturePatch").addComponent<PicturePatchInstaller>();
}

}  // namespace pawvilla::MinigameScenes
