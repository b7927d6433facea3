/*
 * Sets up and takes down the game around each level test and gives the tests their ways to act on
 * it and to read it. Actions go through the engine and the fake clock; results are read from the
 * open scene (place, shown) or from the stored documents (placedItems, placedBowls), so a test can
 * compare the two. The game context is shared by the whole process and is therefore reset on both
 * sides of a test.
 */
#include "tests/level/LevelFixture.h"

#include "engine/Node.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlacedItemContainer.h"
#include "game/data/StartupHooks.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/GoodsRegistration.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/FoodDialog.h"
#include "game/level/GlobalItemListener.h"
#include "game/level/LevelHooks.h"
#include "game/level/LevelScenes.h"
#include "game/level/PlacingScript.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameEngine.h"

namespace pawvilla {
namespace {

void forgetProcessState() {
    gameContext().reset();
}

// Lists the entries in their stored order, so tests that compare the text check the order as well.
// No entries give an empty text.
std::string describe(const PlacedItemContainer& c) {
    std::string out;
    for (const auto& l : c.locations) out += (out.empty() ? "" : " ") + l.item_id + "@" + l.space_id;
    return out;
}

}  // namespace

LevelTest::LevelTest() {
    forgetProcessState();
    // The fake settings have to be part of the platform before it is installed, and the engine is
    // built on the installed platform.
    remote = std::make_shared<MemoryRemoteSettings>();
    tp.remoteSettings = remote;
    tp.install();
    engine = makeGameEngine(tp);
    registerGoodsComponents(engine->componentRegistry());
    registerLevelScenes(*engine, nullptr);
}

LevelTest::~LevelTest() {
    // Members are destroyed after this body, so without the explicit reset the scene would outlive
    // the context.
    engine.reset();
    forgetProcessState();
}

void LevelTest::serve(std::map<std::string, std::string> values) {
    remote->activateValues(std::move(values));
}

void LevelTest::openLevel(const std::string& level, std::shared_ptr<Goods> toPlace) {
    // The active level and the waiting goods are set before loading because the scene looks at
    // them as it opens. A null toPlace leaves the waiting goods as they are.
    tp.store->setString(Keys::activeLevel, level);
    if (toPlace) GameState::setItemToPlace(std::move(toPlace));
    engine->loadScene(level);
    frames(2);
}

void LevelTest::frame(float dt) {
    // The clock moves first, so code that reads it during the frame sees the time at the end of
    // that frame.
    tp.clock->advanceSeconds(dt);
    engine->frame(dt);
}

void LevelTest::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) frame(dt);
}

SpaceToPlaceItem* LevelTest::place(const std::string& id) const {
    Node* n = engine->find(id, true);
    return n ? n->getComponent<SpaceToPlaceItem>() : nullptr;
}

Goods* LevelTest::shown(const std::string& id) const {
    SpaceToPlaceItem* p = place(id);
    // The place keeps ownership; the pointer is good as long as the place holds this copy.
    return p ? p->item.get() : nullptr;
}

ItemWithCells* LevelTest::shownItem(const std::string& id) const {
    return dynamic_cast<ItemWithCells*>(shown(id));
}

Engine::TapResult LevelTest::tapPlace(const std::string& id) {
    Engine::TapResult r = engine->tapNode("Ring_" + id);
    frame();
    return r;
}

Engine::TapResult LevelTest::answer(bool yes) {
    // The dialog appears over a few frames before it takes taps.
    frames(30);
    Engine::TapResult r = engine->tapNode(yes ? "YesButton" : "NoButton");
    frame();
    return r;
}

std::vector<std::string> LevelTest::acceptingPlaces() const {
    std::vector<std::string> out;
    PlacingScript* placing = PlacingScript::instance();
    // Without an open level there is no PlacingScript and so no place to accept anything.
    if (!placing) return out;
    for (SpaceToPlaceItem* p : placing->getActiveSpaces())
        if (p->isAccepting()) out.push_back(p->getSpaceId());
    return out;
}

std::string LevelTest::placedItems(const std::string& level) const {
    auto c = PlacedItemContainer::fromJson(tp.store->getString(Keys::placedItems(level), ""));
    // The marker tells a document that can't be parsed from one that merely has no entries.
    return c ? describe(*c) : "<unreadable>";
}

std::string LevelTest::placedBowls(const std::string& level) const {
    auto c = PlacedItemContainer::fromJson(tp.store->getString(Keys::placedBowls(level), ""));
    return c ? describe(*c) : "<unreadable>";
}

std::shared_ptr<ItemWithCells> LevelTest::item(const std::string& id) const {
    return GameState::getItemById(id);
}

}  // namespace pawvilla
