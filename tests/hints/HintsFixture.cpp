/*
 * Prepares a saved game in the fake store and drives it headless, one frame at a time. The
 * constructor fills the store first, and openHouse loads the scene afterwards, so extra settings a
 * test needs at load go in between. Every wait runs through frame, which moves the fake clock and
 * the engine together. The lookups search the running scene again on each call, while openedHints
 * reads the analytics log instead.
 */
#include "tests/hints/HintsFixture.h"

#include "base/Random.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/CatVisit.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlacedItemContainer.h"
#include "game/goods/ItemWithCells.h"
#include "game/hints/HintsController.h"
#include "game/items/CellForCat.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "game/visits/VisitSeating.h"
#include "platform/real/JsonLocalization.h"
#include "tests/support/GameEngine.h"

namespace pawvilla {

HintsTest::HintsTest() {
    gameContext().reset();
    remote = std::make_shared<MemoryRemoteSettings>();
    tp.remoteSettings = remote;
    tp.install();
    auto texts = std::make_shared<JsonLocalization>();
    texts->load(std::string(PAWVILLA_ASSETS_DIR) + "/Localization");
    platform().localization = texts;
    firstLaunch = DateTime::fromYmd(2026, 3, 10, 9, 0, 0, DateTimeKind::Local);
    // The clock starts exactly at the first launch, so a test's minutes since first launch count
    // from zero.
    tp.clock->setNow(firstLaunch);
    // A fixed seed makes draws from the shared source repeat from run to run.
    Random::shared().seed(20270102);
    engine = makeGameEngine(tp);
    registerGameScenes(*engine);
    engine->componentRegistry().add<TestHint>("TestHint");
    tp.store->setString(Keys::activeLevel, kHouse);
    GameState::acceptTermsOfUse();
    // The hints are for players past the tutorial.
    GameState::setTutorialFinished(true);
    GameState::setFirstLaunchDate(firstLaunch);
    GameState::setSessionNumber(3);
    // Plenty of silver: the shop always has something to buy.
    tp.store->setInt(Keys::money, 100000);
    PlacedItemContainer items;
    for (auto [place, item] : {std::pair{"TSH_g0_s1", "S_Basket1"}, {"TSH_g0_s2", "S_RoundCushion2"}}) {
        items.locations.emplace_back(item, place);
        GameState::addBoughtItem(item);
    }
    tp.store->setString(Keys::placedItems(kHouse), items.toJson());
    tp.store->setString(Keys::placedBowls(kHouse),
                        R"({"locations":[{"item_id":"Bowl2","space_id":"TSH_g0_food"}]})");
    // Food is stored under the place, not the bowl, so this id must match the space_id above.
    tp.store->setFloat(Keys::availableFood("TSH_g0_food"), 200);
}

HintsTest::~HintsTest() {
    // The engine goes before the context, so the scene is torn down while the game context is
    // still there. Left to member destruction, it would go after the reset.
    engine.reset();
    gameContext().reset();
}

void HintsTest::serve(std::map<std::string, std::string> values) {
    remote->activateValues(std::move(values));
}

void HintsTest::openHouse() {
    engine->loadScene(kHouse);
    frame();
    frame();
}

void HintsTest::frame(float dt) {
    // The clock moves first, so code run in this frame already reads the new time.
    tp.clock->advanceSeconds(dt);
    engine->frame(dt);
}

void HintsTest::play(double seconds, float dt) {
    // Only whole frames run, so time can overshoot: 0.25 seconds at 0.1 a frame takes three
    // frames, 0.3 seconds. A dt of zero would never end.
    for (double t = 0; t < seconds; t += dt) frame(dt);
}

bool HintsTest::playUntil(const std::function<bool()>& done, double seconds, float dt) {
    for (double t = 0; t < seconds; t += dt) {
        if (done()) return true;
        frame(dt);
    }
    // The loop checks before each frame, so this catches a condition that the last frame made
    // true.
    return done();
}

void HintsTest::touch() {
    const Vec2 p{30, 960};
    engine->pointerDown(p);
    frame();
    engine->pointerUp(p);
    frame();
}

HintsController& HintsTest::useHints(const std::vector<std::function<void(Node&)>>& make) {
    if (Node* own = engine->find("Hints")) own->destroy();
    frame();
    Node& root = engine->currentScene()->root();
    Node& list = root.createChild("Hints");
    for (const auto& m : make) m(list.createChild("Hint"));
    // Added after its hints, so the list is complete when the controller first runs.
    HintsController& c = list.addComponent<HintsController>();
    frame();
    return c;
}

std::function<void(Node&)> HintsTest::testHint(const std::string& tag, int priority, bool real,
                                               std::function<void(TestHint&)> more) {
    // Captures copies, because the recipe runs later, inside useHints, when the arguments may be
    // gone.
    return [=](Node& n) {
        TestHint& h = n.addComponent<TestHint>();
        h.tag = tag;
        h.priority = priority;
        h.realHint = real;
        h.message = "Hint_Food";
        // Runs last, so a test can override any of the defaults above, the message included.
        if (more) more(h);
    };
}

TestHint* HintsTest::hint(const std::string& tag) const {
    for (TestHint* h : engine->findObjectsOfType<TestHint>(true))
        if (h->tag == tag) return h;
    return nullptr;
}

HintsController* HintsTest::controller() const {
    return HintsController::instance();
}

Node* HintsTest::messageOnScreen() const {
    // Finds a message of any feature, not just a hint's.
    PopUpMessage* m = engine->findObjectOfType<PopUpMessage>();
    return m ? &m->node() : nullptr;
}

std::string HintsTest::messageText() const {
    PopUpMessage* m = engine->findObjectOfType<PopUpMessage>();
    return m && m->messageText ? m->messageText->text() : std::string();
}

void HintsTest::closeMessage() {
    if (PopUpMessage* m = engine->findObjectOfType<PopUpMessage>()) m->close();
    // The second passes even when no dialog was open, which matters to tests that measure time.
    play(1);
}

std::vector<std::string> HintsTest::openedHints() const {
    std::vector<std::string> out;
    for (const auto& e : tp.analytics->events())
        if (e.name == "c_opened_pop_up" && e.params.count("pop_up")) out.push_back(e.params.at("pop_up"));
    return out;
}

bool HintsTest::seatCat(int catId, const std::string& place) {
    Node* n = engine->find(place, true);
    SpaceToPlaceItem* p = n ? n->getComponent<SpaceToPlaceItem>() : nullptr;
    auto* item = p ? dynamic_cast<ItemWithCells*>(p->item.get()) : nullptr;
    std::shared_ptr<Cat> cat = GameState::getCatById(catId);
    if (!item || !cat) return false;
    for (const std::string& cellId : item->getAllCellsIds()) {
        // No animation means this cat cannot use the cell, so the next one is tried; a visit that
        // fails to save ends the search instead.
        auto animation = item->generateAnimation(cellId, *cat, {}, false);
        if (!animation) continue;
        auto visit =
            GameState::saveCatVisit(*cat, cellId, now().addHours(2), now(), *animation, 0, "", false, "");
        if (!visit) return false;
        VisitSeating::setCat(*item, 7200, false, now(), *visit);
        frame();
        return true;
    }
    return false;
}

}  // namespace pawvilla
