/*
 * Sets up a small game on fake services and drives it by hand for the tests. The constructor
 * installs the platform, builds the engine and registers the scene, but loads nothing: a test
 * first activates any settings it wants and then calls openRoom(). From there run() moves the game
 * on by repeating frame(). Lookups and taps go by node name through the engine.
 */
#include "tests/ads/AdsFixture.h"

#include "engine/Scene.h"
#include "game/ads/AdController.h"
#include "game/ads/AdsRegistration.h"
#include "game/ads/InterstitialManager.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/audio/MainMusic.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogComponents.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/InterfaceRoot.h"
#include "game/wheel/WheelOfFortune.h"
#include "tests/support/GameEngine.h"

namespace pawvilla {

AdsTest::AdsTest() {
    tp.remoteSettings = remote;
    tp.install();
    // Assigned after install(), which therefore cannot replace them.
    platform().audio = audio;
    platform().ads = ads;
    audio->followPlatformClock();
    gameContext().reset();
    // These rooms are played past the tutorial.
    GameState::setTutorialFinished(true);

    engine = makeGameEngine(tp);
    registerDialogComponents(engine->componentRegistry());
    registerAds(engine->componentRegistry());
    engine->registerScene("Room", [](Scene& s) {
        Node& root = s.root();
        root.createChild("MainMusic").addComponent<MainMusic>();
        root.createChild("DialogManager").addComponent<DialogManager>();
        root.createChild("AdController").addComponent<AdController>();
        Node& ui = kit::area(root, "LevelInterface", {0, 0}, {1, 1});
        ui.addComponent<InterfaceRoot>();
        Node& menu = kit::square(ui, "MenuButton", {0.9f, 0.95f}, 0.1f);
        menu.setActive(false);
        buildRewardedVideoButton(ui, {0.9f, 0.86f}, 0.13f);
        buildInterstitialManager(ui, {0.9f, 0.74f}, 0.13f);
    });
}

// The engine goes first, so the scene's components are gone before the game state is reset.
AdsTest::~AdsTest() {
    engine.reset();
    gameContext().reset();
}

void AdsTest::settings(std::map<std::string, std::string> values) {
    remote->activateValues(std::move(values));
}

void AdsTest::openRoom() {
    ASSERT_TRUE(engine->loadScene("Room"));
    frame();
    ASSERT_EQ(engine->currentSceneName(), "Room");
}

// The clock moves before the engine runs, so code inside the frame already reads the new time.
void AdsTest::frame(float dt) {
    tp.clock->advanceSeconds(dt);
    engine->frame(dt);
}

// run(1.0) plays 60 frames: before the last one t is about 0.983. The 1e-9 keeps a sum that
// rounding leaves just short of the end from adding another frame.
void AdsTest::run(double seconds, float dt) {
    for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
}

Node* AdsTest::find(const std::string& name, bool includeInactive) {
    return engine->find(name, includeInactive);
}

// A missing node counts as not shown, and so does one under an inactive parent.
bool AdsTest::shown(const std::string& name) {
    Node* n = find(name);
    return n && n->activeInHierarchy();
}

void AdsTest::tap(const std::string& name) {
    EXPECT_EQ(engine->tapNode(name), Engine::TapResult::Delivered) << name;
}

AdController& AdsTest::controller() {
    AdController* c = AdController::instance();
    EXPECT_NE(c, nullptr);
    return *c;
}

WheelOfFortune* AdsTest::wheel() {
    Node* n = find("WheelOfFortune");
    return n ? n->getComponent<WheelOfFortune>() : nullptr;
}

int AdsTest::plays(const std::string& soundPath) const {
    int n = 0;
    for (const auto& p : audio->plays()) n += p.path == soundPath ? 1 : 0;
    return n;
}

}  // namespace pawvilla
