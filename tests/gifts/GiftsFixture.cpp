/*
 * Sets up an engine over fake platform services for the gift tests and gives them short ways to
 * drive and read the screen. The constructor puts the fakes in place before it creates the engine,
 * then registers scene builders that run when a test opens a scene. Time passes only through
 * frame(), which moves the fake clock and the engine by the same step. The lookups search the
 * current scene again on each call, so a pointer they return should be fetched anew after a scene
 * change.
 */
#include "tests/gifts/GiftsFixture.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/audio/MainMusic.h"
#include "game/cats/CatRoster.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/gifts/FloatingText.h"
#include "game/gifts/GiftButton.h"
#include "game/gifts/GiftsRenderer.h"
#include "game/gifts/GiftsScene.h"
#include "game/gifts/MoneyIndicator.h"
#include "tests/support/GameEngine.h"

namespace pawvilla {
namespace {

void balances(Scene& s) {
    MoneyIndicator::build(s.root(), "Money", {0.05f, 0.93f}, {0.45f, 0.98f}, false);
    MoneyIndicator::build(s.root(), "Gold", {0.55f, 0.93f}, {0.95f, 0.98f}, true);
}

}  // namespace

GiftsTest::GiftsTest() {
    gameContext().reset();
    tp.remoteSettings = remote;
    tp.install();
    platform().audio = audio;
    audio->followPlatformClock();
    tp.localization->set("CatNames_1", "Biscuit");
    tp.localization->set("CatNames_2", "Shadow");
    // A stored balance: the starting one would need the goods catalogue.
    setBalances(0, 0);

    engine = makeGameEngine(tp);

    engine->registerScene("Level", [](Scene& s) {
        s.root().createChild("MainMusic").addComponent<MainMusic>();
        balances(s);
        GiftButton::build(s.root(), "GiftsButton", {0.8f, 0.1f}, 0.14f);
    });
    engine->registerScene("Shop", [](Scene& s) {
        s.root().createChild("MainMusic").addComponent<MainMusic>();
        balances(s);
    });
    engine->registerScene(SceneNames::gifts, [](Scene& s) {
        s.root().createChild("MainMusic").addComponent<MainMusic>();
        buildGiftsScene(s);
    });
}

GiftsTest::~GiftsTest() {
    // The engine goes first, while the game context its scenes use still stands. Left to the
    // member's own destruction, it would go only after this body, and so after the context reset.
    engine.reset();
    gameContext().reset();
}

void GiftsTest::open(const std::string& scene) {
    // A failed ASSERT here leaves only open(); the calling test is marked failed but runs on.
    ASSERT_TRUE(engine->loadScene(scene));
    arrive();
    ASSERT_EQ(engine->currentSceneName(), scene);
}

void GiftsTest::arrive() {
    frame();
    frame();
}

void GiftsTest::frame(float dt) {
    // The clock moves first, so code run in this frame already reads the new time.
    tp.clock->advanceSeconds(dt);
    engine->frame(dt);
}

void GiftsTest::run(double seconds, float dt) {
    // The small margin keeps rounding in the summed steps from adding a frame: run(0.2) steps at
    // 0, 0.05, 0.1 and 0.15, four frames. A partial step counts as a whole one, so run(0.12) makes
    // three.
    for (double t = 0; t < seconds - 1e-6; t += dt) frame(dt);
}

Node* GiftsTest::find(const std::string& name) {
    return engine->find(name);
}

Engine::TapResult GiftsTest::tap(const std::string& name) {
    return engine->tapNode(name);
}

std::string GiftsTest::textAt(const std::string& path) {
    Scene* scene = engine->currentScene();
    Node* n = scene ? scene->root().findPath(path) : nullptr;
    Text* t = n ? n->getComponent<Text>() : nullptr;
    return t ? t->text() : "<none>";
}

GiftButton* GiftsTest::giftButton() {
    return engine->findObjectOfType<GiftButton>();
}

GiftsRenderer* GiftsTest::renderer() {
    return engine->findObjectOfType<GiftsRenderer>();
}

MoneyIndicator* GiftsTest::indicator(bool gold) {
    Scene* scene = engine->currentScene();
    if (!scene) return nullptr;
    for (MoneyIndicator* m : scene->root().getComponentsInChildren<MoneyIndicator>())
        if (m->gold == gold) return m;
    return nullptr;
}

std::vector<std::string> GiftsTest::floating(bool gold) {
    std::vector<std::string> out;
    // Texts already marked for destruction are left out, even while their nodes still hang under
    // the indicator.
    if (MoneyIndicator* m = indicator(gold))
        for (FloatingText* f : m->node().getComponentsInChildren<FloatingText>())
            if (!f->node().isDestroyingInHierarchy() && f->text) out.push_back(f->text->text());
    return out;
}

void GiftsTest::setBalances(int silver, int gold) {
    tp.store->setInt("money", silver);
    tp.store->setInt("gold", gold);
}

std::vector<std::string> GiftsTest::soundsPlayed() const {
    std::vector<std::string> out;
    // Music is skipped. The volume is cut to three characters, not rounded, so 0.75 is listed as
    // "@0.7".
    for (const auto& p : audio->plays())
        if (p.voice != FakeAudio::kMusic) out.push_back(p.path + "@" + std::to_string(p.volume).substr(0, 3));
    return out;
}

}  // namespace pawvilla
