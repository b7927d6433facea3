/*
 * Sets up the headless game for one test and takes it down again. The constructor installs the
 * test platform, fixes the clock and the random seed, creates the engine on them, and then writes
 * a save of a player past the tutorial. A test stores its placements before it opens a scene, and
 * the frame helper moves the clock and the engine on by the same step.
 */
#include "tests/minigames/MinigameFixture.h"

#include <stdexcept>

#include "base/Random.h"
#include "engine/Node.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlacedItemContainer.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameEngine.h"

namespace pawvilla {

MinigameTest::MinigameTest() {
    gameContext().reset();
    remote = std::make_shared<MemoryRemoteSettings>();
    tp.remoteSettings = remote;
    tp.install();
    firstLaunch = DateTime::fromYmd(2026, 3, 10, 9, 0, 0, DateTimeKind::Local);
    tp.clock->setNow(firstLaunch);
    Random::shared().seed(20270102);
    engine = makeGameEngine(tp);
    registerGameScenes(*engine);
    tp.store->setString(Keys::activeLevel, kHouse);
    GameState::acceptTermsOfUse();
    GameState::setTutorialFinished(true);
    GameState::setFirstLaunchDate(firstLaunch);
    GameState::setSessionNumber(3);
}

MinigameTest::~MinigameTest() {
    // The engine goes first, so whatever its scenes do while closing happens before the context is
    // reset.
    engine.reset();
    gameContext().reset();
}

void MinigameTest::furnish(const std::vector<std::pair<std::string, std::string>>& placeAndItem) {
    PlacedItemContainer doc;
    for (const auto& [place, item] : placeAndItem) {
        doc.locations.emplace_back(item, place);
        GameState::addBoughtItem(item);
    }
    tp.store->setString(Keys::placedItems(kHouse), doc.toJson());
}

void MinigameTest::furnishStartRoom() {
    furnish({{"TSH_g0_s1", "S_Basket1"}, {"TSH_g0_s2", "S_RoundCushion2"}});
}

void MinigameTest::serve(std::map<std::string, std::string> values) {
    remote->activateValues(std::move(values));
}

void MinigameTest::openScene(const std::string& name) {
    engine->loadScene(name);
    frame();
    frame();
}

void MinigameTest::frame(float dt) {
    // The clock moves before the engine, so code reading the time within the frame sees the new
    // time.
    tp.clock->advanceSeconds(dt);
    engine->frame(dt);
}

void MinigameTest::play(double seconds, float dt) {
    // Zero seconds runs no frame at all, so a test can act before a new dialog's first update.
    for (double t = 0; t < seconds; t += dt) frame(dt);
}

bool MinigameTest::shown(const std::string& name) const {
    Node* n = engine->find(name);
    return n && n->activeInHierarchy();
}

ItemWithCells* MinigameTest::itemAt(const std::string& place) const {
    Node* n = engine->find(place, true);
    SpaceToPlaceItem* p = n ? n->getComponent<SpaceToPlaceItem>() : nullptr;
    // Null covers a missing node, a node that is no place, and an item that is absent or of
    // another class.
    return p ? dynamic_cast<ItemWithCells*>(p->item.get()) : nullptr;
}

std::shared_ptr<Cat> MinigameTest::cat(int id) const {
    auto c = GameState::getCatById(id);
    if (!c) throw std::runtime_error("the shipped roster has no cat " + std::to_string(id));
    return c;
}

std::string MinigameTest::savedNotifications() const {
    return tp.store->getString(Keys::savedNotifications, "");
}

}  // namespace pawvilla
