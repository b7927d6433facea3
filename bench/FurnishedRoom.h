#pragma once
// A room as a player who has furnished it, for the benchmarks of live frames: a small item on
// every small place of both rooms that is not shared with the large place, a large one in the
// extension, full bowls, and some cats seated for a week. The save is in memory.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/cats/Cat.h"
#include "game/cats/CatRoster.h"
#include "game/catview/CatImage.h"
#include "game/catview/CatOnCell.h"
#include "game/catview/ProgrammedMotions.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlacedItemContainer.h"
#include "game/goods/GoodsRegistration.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/CellForCat.h"
#include "game/level/CatGenerator.h"
#include "game/level/LevelScenes.h"
#include "game/scenes/GameScenes.h"
#include "game/visits/VisitSeating.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Platform.h"
#include "platform/SteppedClock.h"

namespace pawvilla::bench {

constexpr char kLevel[] = "TwoStoriedHouseScene";
// Longer than any timed run: a fast frame is timed over a million times, hours of the room's clock.
constexpr int kSeatedDays = 7;

class BenchAppInfo : public AppInfo {
public:
    std::string version() const override { return PAWVILLA_VERSION_STRING; }
    int64_t sessionCount() const override { return 3; }
    std::string systemLanguage() const override { return "en"; }
    std::string platformName() const override { return "Linux"; }
};

// Where the room's clock starts and which save it writes (null: one in memory).
struct FurnishedRoomOptions {
    DateTime start = DateTime::fromYmd(2026, 12, 22, 15, 0);
    std::shared_ptr<KeyValueStore> store;
};

// The room as a player who has furnished it: a small item on every small place of both rooms
// that is not shared with the large place, a large one in the extension, full bowls.
struct FurnishedRoom {
    std::shared_ptr<SteppedClock> clock;
    std::unique_ptr<Engine> engine;
    int seated = 0;

    // `cats` seated cats in the furnished room; an unfurnished room (a new player's) without.
    explicit FurnishedRoom(int cats, bool furnished = true, const FurnishedRoomOptions& options = {}) {
        gameContext().reset();
        HeadlessPlatformOptions headless;
        headless.start = options.start;
        headless.store = options.store;
        headless.assetsRoot = PAWVILLA_ASSETS_DIR;
        HeadlessPlatform composed = makeHeadlessPlatform(headless);
        clock = composed.clock;
        composed.platform.appInfo = std::make_shared<BenchAppInfo>();
        composed.platform.localization->load(std::string(PAWVILLA_ASSETS_DIR) + "/Localization");
        installPlatform(std::move(composed.platform));

        EngineConfig config;
        config.assetsRoot = PAWVILLA_ASSETS_DIR;
        config.screenSize = {1080, 1920};
        config.clock = clock;
        engine = std::make_unique<Engine>(config);
        registerGameScenes(*engine);
        registerVisitGeneration();

        GameState::setTutorialFinished(true);
        GameState::acceptTermsOfUse();
        platform().store->setString(Keys::activeLevel, kLevel);
        GameState::setExpandedLevels({kLevel});
        GameState::setBoughtLevels({kLevel});
        if (furnished) furnish();
        for (const char* bowl : {"TSH_g0_food", "TSH_g1_food"}) GameState::setAvailableFood(bowl, 100);
        // No new visits while the frames are timed: the next generation times lie far ahead.
        for (int zone : {0, 1})
            GameState::setNextGenerationTime(zone, clock->now() + TimeSpan::fromDays(kSeatedDays + 1));

        engine->loadScene(kLevel);
        for (int i = 0; i < 3; ++i) step();
        seatCats(cats);
        for (int i = 0; i < 3; ++i) step();
    }

    ~FurnishedRoom() {
        engine.reset();
        installPlatform({});
        gameContext().reset();
    }

    // The cats seated on cells (with those the room seats itself, such as a guide cat).
    size_t seatedViews() const {
        size_t n = 0;
        for (CatImage* view : engine->findObjectsOfType<CatImage>())
            if (view->onCell) ++n;
        return n;
    }

    void step() {
        clock->stepFrame();
        engine->frame(float(clock->frameSeconds()));
    }

    void furnish() {
        std::vector<std::shared_ptr<ItemWithCells>> small, large;
        for (const auto& item : GameState::getAllItems()) {
            if (item->unique || item->id == "EmptyItem" || item->getCellsCount() == 0) continue;
            (item->largeItem ? large : small).push_back(item);
        }
        const std::vector<std::string> smallPlaces = {"TSH_g0_s1", "TSH_g0_s2", "TSH_g0_s3",   "TSH_g0_s4",
                                                      "TSH_g1_s1", "TSH_g1_s2", "TSH_g1_shelf"};
        PlacedItemContainer placed;
        for (size_t i = 0; i < smallPlaces.size() && i < small.size(); ++i)
            placed.locations.push_back({small[i]->id, smallPlaces[i]});
        if (!large.empty()) placed.locations.push_back({large.front()->id, "TSH_g1_l1"});
        for (const Location& l : placed.locations) GameState::addBoughtItem(l.item_id);
        platform().store->setString(Keys::placedItems(kLevel), placed.toJson());
    }

    // Seats one ordinary cat on each free cell until eight sit, each with an animation the cell
    // and the cat share, for a week.
    void seatCats(int cats) {
        std::set<int> used;
        const DateTime now = clock->now();
        for (ItemWithCells* item : engine->findObjectsOfType<ItemWithCells>()) {
            if (item->id == "EmptyItem") continue;
            for (const std::string& cellId : item->getNotOccupiedCells()) {
                if (seated >= cats) return;
                CellForCat* cell = item->getCell(cellId);
                if (!cell) continue;
                for (const auto& cat : GameState::getAllCats()) {
                    if (cat->isUnique() || used.count(cat->id)) continue;
                    const std::vector<std::string>* can = CatRoster::animationsFor(cat->visual_type);
                    if (!can) continue;
                    std::string animation;
                    for (const std::string& a : cell->enabledAnimations())
                        if (std::find(can->begin(), can->end(), a) != can->end()) animation = a;
                    if (animation.empty()) continue;
                    auto visit = GameState::saveCatVisit(*cat, cellId, now + TimeSpan::fromDays(kSeatedDays),
                                                         now, animation, 0, "", true, "");
                    if (!visit) continue;
                    VisitSeating::setCat(*item, kSeatedDays * 86400.0, false, now, *visit);
                    used.insert(cat->id);
                    ++seated;
                    break;
                }
                if (!item->largeItem) break;
            }
        }
    }
};

}  // namespace pawvilla::bench
