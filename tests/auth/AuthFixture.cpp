/*
 * Sets up and tears down the small game that the sign-in tests run in, and moves values between
 * stored preferences, the fake cloud and the tests. Its steps depend on order: component types are
 * registered and the platform installed before the scene opens, and the controller is fetched
 * after that.
 */
#include "tests/auth/AuthFixture.h"

#include <filesystem>

#include "engine/Scene.h"
#include "game/auth/AuthRegistration.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/MainThreadQueuePump.h"
#include "game/data/PrefsCodec.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsRegistration.h"

namespace pawvilla {

AuthTest::AuthTest() {
    gameContext().reset();
    GoodsCatalogue::reset();
    engine =
        std::make_unique<TestEngine>(std::filesystem::path(PAWVILLA_SOURCE_DIR) / "tests/goods/fixtures");
    registerGoodsComponents((*engine)->componentRegistry());
    registerAuth((*engine)->componentRegistry());
    tp.clock = engine->clock;
    tp.install();
    // Set after install(), so the fake cloud is what the controller finds when its scene opens.
    platform().signIn = cloud;
    platform().cloud = cloud;
    GameState::setTutorialFinished(true);
    engine->openScene([](Scene& s) {
        s.root().createChild("MainThreadQueue").addComponent<MainThreadQueuePump>();
        addAuthController(s.root());
    });
    auth = AuthController::instance();
}

AuthTest::~AuthTest() {
    // The engine goes before the game state that its scene works with.
    engine.reset();
    gameContext().reset();
}

std::vector<std::string> AuthTest::stored(const char* key) const {
    return PrefsCodec::GetStringArray(key);
}

void AuthTest::own(const std::vector<std::string>& items, const std::vector<std::string>& levels) {
    PrefsCodec::SetStringArray("bought_items", items);
    // An empty list leaves the stored rooms as they are and does not clear them.
    if (!levels.empty()) PrefsCodec::SetStringArray("bought_levels", levels);
}

void AuthTest::signedInAs(const std::string& userId) {
    AuthController::setUserId(userId);
    cloud->signedInAs = "acct-1";
}

std::string AuthTest::cloudJson(const std::string& userId) const {
    // Looks up without inserting, so asking for a missing record gives "" and creates nothing.
    auto it = cloud->documents.find("users_saves/" + userId);
    return it == cloud->documents.end() ? "" : it->second.json;
}

}  // namespace pawvilla
