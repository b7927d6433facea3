/*
 * Builds a game engine on a fake platform and registers five small scenes for the dialog tests.
 * The constructor sets the audio, the tutorial flag and the game context before it makes the
 * engine, and registers the components before any scene is opened. A test first opens a scene,
 * which creates the dialog host, and then moves time with frame() or run(), so that the fake clock
 * and the engine advance together.
 */
#include "tests/dialogs/DialogFixture.h"

#include "engine/Image.h"
#include "engine/Scene.h"
#include "game/ads/AdsRegistration.h"
#include "game/audio/MainMusic.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/rating/RatingRegistration.h"
#include "game/ui/ScrollViewExtensions.h"
#include "game/ui/dialogs/DialogComponents.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/InterfaceRoot.h"
#include "tests/support/GameEngine.h"

namespace pawvilla {
namespace {

// Anchors at opposite corners with no extra size make the node fill its parent.
Node& stretched(Node& parent, const std::string& name) {
    Node& n = parent.createChild(name);
    n.setAnchors({0, 0}, {1, 1});
    n.setSizeDelta({0, 0});
    return n;
}

// Has an Image but no Button component: it gives a dialog's close button a place to sit and does
// nothing when tapped itself.
Node& button(Node& parent, const std::string& name, Vec2 anchor, Vec2 size) {
    Node& n = parent.createChild(name);
    n.setAnchors(anchor, anchor);
    n.setSizeDelta(size);
    n.setPosition({0, 0});
    n.addComponent<Image>();
    return n;
}

// Every scene asks for its own host. When one has survived from an earlier scene, the new copy
// removes itself.
void services(Scene& s) {
    s.root().createChild("MainMusic").addComponent<MainMusic>();
    s.root().createChild("DialogManager").addComponent<DialogManager>();
}

}  // namespace

DialogTest::DialogTest() {
    platform().audio = audio;
    audio->followPlatformClock();
    GameState::setTutorialFinished(true);
    gameContext().reset();

    engine = makeGameEngine(tp);
    registerDialogComponents(engine->componentRegistry());
    // The rating popup's template names the rating's views.
    registerRatingComponents(engine->componentRegistry());
    // So do the wheel's and the interstitial offer's.
    registerAdsComponents(engine->componentRegistry());

    engine->registerScene("Level", [](Scene& s) {
        services(s);
        Node& ui = stretched(s.root(), "Canvas");
        ui.addComponent<InterfaceRoot>();
        button(ui, "MenuButton", {0.9f, 0.95f}, {120, 120}).setActive(false);
        button(ui, "BackButton", {0.1f, 0.95f}, {120, 120});
    });
    engine->registerScene("Shop", [](Scene& s) {
        services(s);
        Node& ui = stretched(s.root(), "Canvas");
        ui.addComponent<InterfaceRoot>();
        button(ui, "BackButton", {0.1f, 0.95f}, {140, 100});
    });
    engine->registerScene("Photo", [](Scene& s) {
        services(s);
        Node& ui = stretched(s.root(), "Canvas");
        ui.addComponent<InterfaceRoot>();
        button(ui, "Screenshot", {0.5f, 0.1f}, {160, 160});
    });
    engine->registerScene("Bare", [](Scene& s) {
        services(s);
        stretched(s.root(), "Canvas").addComponent<InterfaceRoot>();
    });
    engine->registerScene("Loader", [](Scene& s) { services(s); });
}

DialogTest::~DialogTest() {
    // The engine goes first, so its scenes are torn down before the game context is reset.
    engine.reset();
    gameContext().reset();
}

void DialogTest::open(const std::string& scene) {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(engine->loadScene(scene));
    frame();
    ASSERT_EQ(engine->currentSceneName(), scene);
}

void DialogTest::frame(float dt) {
    tp.clock->advanceSeconds(dt);
    engine->frame(dt);
}

void DialogTest::run(double seconds, float dt) {
    // The small tolerance absorbs rounding in dt. Five steps of 0.02f add up to slightly less than
    // 0.1, so without it run(0.1, 0.02f) would take a sixth frame.
    for (double t = 0; t < seconds - 1e-6; t += dt) frame(dt);
}

DialogManager& DialogTest::host() {
    // Needs an opened scene, since the host is created by the scene builders.
    DialogManager* h = DialogManager::instance();
    EXPECT_NE(h, nullptr);
    return *h;
}

Node* DialogTest::find(const std::string& name) {
    return engine->find(name);
}

void DialogTest::tap(const std::string& name) {
    EXPECT_EQ(engine->tapNode(name), Engine::TapResult::Delivered) << name;
}

}  // namespace pawvilla
