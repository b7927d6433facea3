/*
 * Sets up and tears down the state a goods test runs on, and turns the goods hooks into a text
 * log. The constructor clears the shared game context, then makes the remote settings, and only
 * then the engine, because useAssets hands those settings to the platform fakes. The hook lambdas
 * append to `calls` in the order they run, and callsOf filters that log.
 */
#include "tests/goods/GoodsFixture.h"

#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/GoodsRegistration.h"
#include "game/goods/ItemWithCells.h"

namespace pawvilla {

GoodsTest::GoodsTest() {
    gameContext().reset();
    remote = std::make_shared<MemoryRemoteSettings>();
    useAssets(fixtures());
}

GoodsTest::~GoodsTest() {
    // The records were made by this test's engine: forget them before it goes.
    gameContext().reset();
}

std::filesystem::path GoodsTest::fixtures() {
    return std::filesystem::path(PAWVILLA_SOURCE_DIR) / "tests/goods/fixtures";
}

void GoodsTest::useAssets(const std::filesystem::path& root) {
    GoodsCatalogue::reset();
    // Assigning alone would build the new engine while the old one still lived; this reset keeps
    // two from existing at once.
    engine.reset();
    engine = std::make_unique<TestEngine>(root);
    registerGoodsComponents((*engine)->componentRegistry());
    // The fakes share the engine's clock, so advancing tp.clock moves the engine's time as well.
    tp.clock = engine->clock;
    tp.remoteSettings = remote;
    tp.install();
}

void GoodsTest::serve(std::map<std::string, std::string> values) {
    remote->activateValues(std::move(values));
}

void GoodsTest::recordHooks() {
    GoodsHooks& h = goodsHooks();
    h.startGeneration = [this](const std::string& space) { calls.push_back("startGeneration " + space); };
    h.removeCatsFromItem = [this](const std::string& item) { calls.push_back("removeCats " + item); };
    h.clearVisits = [this] { calls.push_back("clearVisits"); };
    h.recomputeRating = [this](RatingPart part) {
        // Indexed by the enum's number, so the names must stay in RatingPart's order.
        static const char* names[] = {"Objects", "Capacity", "Food", "Interior"};
        calls.push_back(std::string("rating ") + names[static_cast<int>(part)]);
    };
    h.resetShownRating = [this](const std::string& level) { calls.push_back("resetShownRating " + level); };
    h.cancelNotification = [this](GoodsNotification kind) {
        calls.push_back(kind == GoodsNotification::Visitor ? "cancel Visitor" : "cancel CoinsReminder");
    };
    h.planVisitorNotification = [this](const DateTime& at) {
        calls.push_back("plan Visitor " + at.toIsoString());
    };
    h.updateCloudCopy = [this] { calls.push_back("cloud"); };
    h.handOverOldLevelBowls = [this](std::vector<BowlCarrier> bowls) {
        // The size is logged first, since the move below takes the list away.
        calls.push_back("handOver " + std::to_string(bowls.size()));
        handedBowls = std::move(bowls);
    };
    h.resetLevelScroller = [this] { calls.push_back("resetScroller"); };
}

std::vector<std::string> GoodsTest::callsOf(const std::string& prefix) const {
    std::vector<std::string> out;
    // rfind at position 0 matches only at the start: "cancel" finds both "cancel Visitor" and
    // "cancel CoinsReminder".
    for (const auto& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

}  // namespace pawvilla
