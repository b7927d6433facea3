/*
 * Builds the frame shared by the minigame screens and holds two button components that move
 * between scenes. build() lays the service nodes, background, title, help, back button and
 * interface under the root and returns the play area, into which a minigame then puts its own
 * nodes, with centred() and presenter() to help. Both button components subscribe to the Button on
 * their own node and stay idle when there is none.
 */
#include "game/minigames/MinigameScreen.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/audio/AudioComponents.h"
#include "game/audio/MainMusic.h"
#include "game/cats/Cat.h"
#include "game/data/GameState.h"
#include "game/data/MainThreadQueuePump.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/minigames/MinigameBase.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/InterfaceRoot.h"

namespace pawvilla {

void MinigameCloseButton::awake() {
    Button* b = node().getComponent<Button>();
    if (!b) return;
    click_ = b->onClick.subscribe([] {
        playClick();
        // The minigame is looked up at the click, so one added after this button is still found,
        // and it hears of the closing before the scene is left.
        if (MinigameBase* game = engine().findObjectOfType<MinigameBase>()) game->minigameClosed();
        GameState::returnToPreviousScene();
    });
}

void OpenSceneOnClick::loadFields(FieldReader& fields) {
    scene = fields.string("scene");
}

void OpenSceneOnClick::start() {
    Button* b = node().getComponent<Button>();
    if (!b) return;
    click_ = b->onClick.subscribe([this] {
        // Without a scene name the press does nothing.
        if (!scene.empty()) GameState::showScene(scene, true, false);
    });
}

namespace MinigameScreen {

using namespace kit;

Node& build(Scene& scene, const std::string& background, const std::string& titleKey,
            const std::string& helpKey) {
    Node& root = scene.root();
    root.createChild("MainMusic").addComponent<MainMusic>();
    root.createChild("MainThreadQueue").addComponent<MainThreadQueuePump>();
    root.createChild("GlobalPauseListener").addComponent<GlobalPauseListener>();
    root.createChild("DialogManager").addComponent<DialogManager>();

    picture(area(root, "Background", {0, 0}, {1, 1}), background, sky);
    // The play area is the lower 86% of the height. The help plate, from 0.82 to 0.875, reaches
    // 0.04 into its top, so that strip is best kept free of pieces.
    Node& play = area(root, "PlayArea", {0, 0}, {1, 0.86f});

    Node& ribbon = area(root, "Header", {0.2f, 0.885f}, {0.97f, 0.965f});
    picture(ribbon, "Images/Service/ribbon", rose);
    label(ribbon, "Title", titleKey, {0.14f, 0.22f}, {0.86f, 0.8f}, 0.03f, white, FontStyle::Bold);
    Node& help = area(root, "Help", {0.08f, 0.82f}, {0.92f, 0.875f});
    picture(help, "Images/Minigames/help_plate", cream);
    label(help, "Text", helpKey, {0.05f, 0.12f}, {0.95f, 0.88f}, 0.022f);

    Button& back =
        iconButton(root, "BackButton", "", {0.1f, 0.925f}, 0.15f, "Images/Service/btn_back", peach);
    back.node().addComponent<MinigameCloseButton>();

    Node& ui = area(root, "Interface", {0, 0}, {1, 1});
    ui.addComponent<InterfaceRoot>();
    return play;
}

Node& centred(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
    Node& n = parent.createChild(name);
    // Both anchors sit on one point, so the size delta is the full size and does not change with
    // the parent's.
    n.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    n.setPivot({0.5f, 0.5f});
    n.setSizeDelta(size);
    n.setPosition(position);
    return n;
}

void presenter(Node& play, int catId, Vec2 min, Vec2 max) {
    std::shared_ptr<Cat> cat = GameState::getCatById(catId);
    SpriteRef portrait = cat ? cat->getImage() : nullptr;
    if (!portrait) return;
    Image& watching = picture(area(play, "Presenter", min, max), "", Color::clear());
    watching.setSprite(portrait);
    // The image was made with a clear colour; white lets the portrait show in its own colours.
    watching.setColor(Color::white());
    watching.setPreserveAspect(true);
}

}  // namespace MinigameScreen
}  // namespace pawvilla
