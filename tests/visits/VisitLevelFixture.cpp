/*
 * Builds and drives a headless house for the visit tests. The constructor installs the fake
 * platform, clears what earlier tests left in the process and registers the level's parts with a
 * new engine. Tests then write furniture, bowls and progress into the fake store, and opening the
 * level turns that into live nodes. Frames move the clock and the engine together, and the lookups
 * search the running scene, giving null when nothing fits.
 */
#include "tests/visits/VisitLevelFixture.h"

#include "engine/Node.h"
#include "game/cats/CatRoster.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlacedItemContainer.h"
#include "game/data/PrefsCodec.h"
#include "game/data/StartupHooks.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/GoodsRegistration.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/CellForCat.h"
#include "game/level/CatGenerator.h"
#include "game/level/LevelHooks.h"
#include "game/level/LevelScenes.h"
#include "game/level/PlacingScript.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/scenes/GameScenes.h"
#include "game/visits/HatPicker.h"
#include "game/visits/UniqueCatCondition.h"
#include "game/visits/VisitHooks.h"
#include "tests/support/GameEngine.h"

namespace pawvilla {
namespace {

// Runs before and after each test, because this state belongs to the process and not to the
// fixture.
void forgetProcessState() {
    gameContext().reset();
    // Test-only registrations.
    UniqueCatConditions::reset();
    HatPicker::setHats({});
}

}  // namespace

// The remote settings are attached before install, and the platform is complete before the engine
// is made from it.
VisitLevelTest::VisitLevelTest() {
    forgetProcessState();
    remote = std::make_shared<MemoryRemoteSettings>();
    tp.remoteSettings = remote;
    tp.install();
    tp.clock->setNow(local(2026, 3, 10, 12, 0));
    Random::shared().seed(20261223);
    engine = makeGameEngine(tp);
    registerGoodsComponents(engine->componentRegistry());
    registerLevelScenes(*engine, nullptr);
    registerVisitGeneration();
    tp.store->setString(Keys::activeLevel, kHouse);
}

VisitLevelTest::~VisitLevelTest() {
    // The engine goes first, while the game context still exists. As a plain member it would
    // outlive the reset below.
    engine.reset();
    forgetProcessState();
}

// Replaces the whole document, so a second call drops the first one's furniture. Pairs name the
// place first, Location the item first.
void VisitLevelTest::furnish(const std::vector<std::pair<std::string, std::string>>& placeAndItem) {
    PlacedItemContainer doc;
    for (const auto& [place, item] : placeAndItem) doc.locations.emplace_back(item, place);
    tp.store->setString(Keys::placedItems(kHouse), doc.toJson());
}

void VisitLevelTest::setBowl(const std::string& place, const std::string& bowlId, float amount) {
    auto doc = PlacedItemContainer::fromJson(tp.store->getString(Keys::placedBowls(kHouse), ""))
                   .value_or(PlacedItemContainer{});
    // One bowl per place: the old entry goes, bowls elsewhere stay.
    std::erase_if(doc.locations, [&](const Location& l) { return l.space_id == place; });
    doc.locations.emplace_back(bowlId, place);
    tp.store->setString(Keys::placedBowls(kHouse), doc.toJson());
    tp.store->setFloat(Keys::availableFood(place), amount);
}

void VisitLevelTest::expandLevel() {
    PrefsCodec::SetStringArray(Keys::expandedLevels, {kHouse});
}

// Counts back from the fake clock, so set the time first.
void VisitLevelTest::veteranPlayer(double days, int session) {
    GameState::setTutorialFinished(true);
    GameState::setFirstLaunchDate(now().addDays(-days));
    GameState::setSessionNumber(session);
}

// The two frames also advance the clock, by a fifteenth of a second.
void VisitLevelTest::openLevel() {
    engine->loadScene(kHouse);
    frame();
    frame();
}

void VisitLevelTest::serve(std::map<std::string, std::string> values) {
    remote->activateValues(std::move(values));
}

void VisitLevelTest::frame(float dt) {
    // The clock moves first, so components see the new time within the frame.
    tp.clock->advanceSeconds(dt);
    engine->frame(dt);
}

void VisitLevelTest::play(double seconds, float dt) {
    // Rounds up to whole frames: 2.5 seconds at a step of 1 runs three. The step must be positive.
    for (double t = 0; t < seconds; t += dt) frame(dt);
}

ItemWithCells* VisitLevelTest::itemAt(const std::string& place) const {
    Node* n = engine->find(place, true);
    SpaceToPlaceItem* p = n ? n->getComponent<SpaceToPlaceItem>() : nullptr;
    // Null covers an unknown place, an empty one and an item without cells.
    return p ? dynamic_cast<ItemWithCells*>(p->item.get()) : nullptr;
}

CellForCat* VisitLevelTest::cell(const std::string& cellId) const {
    // Items without a place have an empty space id and are skipped.
    for (CellForCat* c : engine->findObjectsOfType<CellForCat>(true))
        if (c->getCellId() == cellId && c->node().getComponentInParent<ItemWithCells>() &&
            c->node().getComponentInParent<ItemWithCells>()->getSpaceId() != "")
            return c;
    return nullptr;
}

CatGenerator* VisitLevelTest::generator() const {
    return CatGenerator::instance();
}

const Cat& VisitLevelTest::cat(int id) const {
    auto c = GameState::getCatById(id);
    if (!c) throw std::runtime_error("the shipped roster has no cat " + std::to_string(id));
    return *c;
}

float VisitLevelTest::food(const std::string& place) const {
    return GameState::getAvailableFood(place);
}

std::vector<RecordedEvent> VisitLevelTest::reported(const std::string& name) const {
    std::vector<RecordedEvent> out;
    for (const auto& e : tp.analytics->events())
        if (e.name == name) out.push_back(e);
    return out;
}

}  // namespace pawvilla
