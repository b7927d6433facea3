/*
 * Builds a game that runs without a window on a fake platform, with finished terms and tutorial, a
 * furnished house and its own data folder. The constructor prepares platform and saved state,
 * openHouse then starts the engine on them, and the other helpers need that engine. Time moves
 * only through frames, which drives the clock and the engine together.
 */
#include "tests/photos/PhotoFixture.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/catview/CatImage.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/goods/GoodsRegistration.h"
#include "game/scenes/GameScenes.h"
#include "platform/Platform.h"

namespace pawvilla {

// The remote settings and the folder are set before the install, while capture and share are put
// on the installed platform afterwards.
PhotoTest::PhotoTest() {
    gameContext().reset();
    remote = std::make_shared<MemoryRemoteSettings>();
    tp.remoteSettings = remote;
    tp.appInfo->folder = data.path();
    tp.install();
    capture = std::make_shared<FakeCapture>();
    share = std::make_shared<FakeShare>();
    platform().capture = capture;
    platform().share = share;
    // Cats come at every chance, so a visitor is there soon.
    remote->activateValues({{"VisitThreshold", "-1000"}});
    tp.store->setInt(Keys::termsOfUseAccepted, 1);
    GameState::setTutorialFinished(true);
    tp.store->setString(Keys::placedItems(kHouse),
                        R"({"locations":[{"item_id":"S_Basket1","space_id":"TSH_g0_s1"},)"
                        R"({"item_id":"S_CardboardBox1","space_id":"TSH_g0_s2"}]})");
    tp.store->setString(Keys::placedBowls(kHouse),
                        R"({"locations":[{"item_id":"Bowl2","space_id":"TSH_g0_food"}]})");
    tp.store->setFloat(Keys::availableFood("TSH_g0_food"), 60);
}

// The engine goes before the context; left to the members' own destruction, it would outlive the
// context its scenes use.
PhotoTest::~PhotoTest() {
    engine.reset();
    gameContext().reset();
}

// Allows 600 frames, about 20 seconds of game time, for the loader to reach the house. A failed
// assertion here ends only this helper, not the test that called it.
void PhotoTest::openHouse() {
    EngineConfig config;
    config.assetsRoot = PAWVILLA_ASSETS_DIR;
    config.clock = tp.clock;
    engine = std::make_unique<Engine>(config);
    registerGameScenes(*engine);
    registerGoodsStartup();
    engine->loadScene("LevelLoaderScene");
    for (int i = 0; i < 600; ++i) {
        if (engine->currentSceneName() == kHouse && engine->pendingSceneName().empty()) break;
        frames(1);
    }
    ASSERT_EQ(engine->currentSceneName(), kHouse);
    frames(3);
}

CatImage* PhotoTest::waitForCat() {
    // 14400 steps of half a second are the 7200 seconds of two hours.
    for (int i = 0; i < 14400; ++i) {
        for (CatImage* view : engine->findObjectsOfType<CatImage>())
            if (view->getCat()) return view;
        frames(1, 0.5f);
    }
    return nullptr;
}

void PhotoTest::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        // The clock moves first, so the frame already sees the new time.
        tp.clock->advanceSeconds(dt);
        engine->frame(dt);
    }
}

Node* PhotoTest::find(const std::string& name) const {
    return engine->find(name, true);
}

bool PhotoTest::active(const std::string& name) const {
    Node* n = find(name);
    return n && n->activeInHierarchy();
}

std::vector<std::string> PhotoTest::photoFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code a folder that does not exist yet gives an empty list instead of an
    // exception.
    for (const auto& e : std::filesystem::directory_iterator(photosFolder(), ec))
        names.push_back(e.path().filename().string());
    // Directories are listed in no fixed order, so sorting makes the names comparable.
    std::sort(names.begin(), names.end());
    return names;
}

int PhotoTest::events(const std::string& name) const {
    int n = 0;
    for (const auto& e : tp.analytics->events())
        if (e.name == name) ++n;
    return n;
}

}  // namespace pawvilla
