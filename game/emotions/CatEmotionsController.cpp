/*
 * Gives the visiting cats their thought bubbles: a routine sleeps, drops expired emotions, picks a
 * cat and hands its emotion to a free cloud of a fixed pool. The list savedEmotions is shared
 * between that routine and showTotalLove, which turns wishes into love and replaces the list while
 * the routine is stopped. Each start of the routine rereads the list from GameState, so changes
 * have to be stored before the routine is started again. Pausing stores and stops, and resuming
 * starts the routine afresh.
 */
#include "game/emotions/CatEmotionsController.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/CatVisit.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlacedItemContainer.h"
#include "game/emotions/EmotionCloud.h"
#include "game/emotions/EmotionRules.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/LevelHooks.h"
#include "game/menus/GlobalPauseListener.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

DateTime now() {
    return platform().clock->now();
}

std::string joined(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& s : list) out += (out.empty() ? "" : ", ") + s;
    return out;
}

}  // namespace

CatEmotionsController* CatEmotionsController::current() {
    Engine* e = Engine::instance();
    if (!e || !e->currentScene()) return nullptr;
    return e->currentScene()->root().getComponentInChildren<CatEmotionsController>(true);
}

// The enabled flag is read once here. When it is off no pool is built, and startWorker and onPause
// do nothing for the life of this controller.
void CatEmotionsController::start() {
    enabled_ = CloudSettings::getCatEmotionsEnabled();
    if (!enabled_) return;
    random_.seed(uint64_t(now().ticks()));
    if (!emotionsParent) {
        // The clouds go under the sibling node named "Level" when there is one, so they share its
        // space; otherwise they hang under this controller's own node.
        Node* parent = node().parent();
        Node* room = parent ? parent->findChild("Level") : nullptr;
        Node& host = room ? *room : node();
        Node& clouds = host.createChild("Emotions");
        clouds.setAnchors({0, 0}, {1, 1});
        clouds.setSizeDelta({0, 0});
        emotionsParent = &clouds;
    }
    // The last sibling is drawn over the others, which keeps the clouds in front of the room.
    emotionsParent->setAsLastSibling();
    for (int i = 0; i < kPoolSize; ++i) pool_.emplace_back(&EmotionCloud::create(*emotionsParent));
    startWorker();
}

void CatEmotionsController::startWorker() {
    // start, onResume and showTotalLove all come through here, and the isRunning test keeps a
    // second routine from running beside the first.
    if (enabled_ && !worker_.isRunning()) worker_ = startRoutine(emotionRoutine(), "CatEmotions");
}

void CatEmotionsController::stopWorker() {
    worker_.stop();
}

void CatEmotionsController::onPause() {
    // A pause while the game reloads itself comes from a controller about to be replaced: the
    // new room's controller reads the records afresh, so this one must not write them back.
    if (!enabled_ || GlobalPauseListener::reloading()) return;
    // Stop first, then store: the routine started by onResume loads the list again, so an emotion
    // not written here would be lost.
    stopWorker();
    storeSavedEmotions();
}

void CatEmotionsController::onResume() {
    startWorker();
}

void CatEmotionsController::onDestroy() {
    // Until loaded_ is set the list has not been read from the save, and storing it would
    // overwrite the saved emotions with an empty list.
    if (enabled_ && loaded_) storeSavedEmotions();
}

void CatEmotionsController::loadSavedEmotions() {
    savedEmotions = GameState::getCatEmotions().value_or(std::vector<SavedCatEmotion>{});
    // Only the cats visiting now keep their emotion.
    const std::vector<int32_t> visiting = GameState::visitingCatIds(now());
    std::erase_if(savedEmotions, [&](const SavedCatEmotion& e) {
        return std::find(visiting.begin(), visiting.end(), e.catId) == visiting.end();
    });
    loaded_ = true;
}

void CatEmotionsController::storeSavedEmotions() {
    GameState::saveCatEmotions(savedEmotions);
}

// Ends at once while the tutorial is unfinished or the first launch is too recent; nothing here
// waits for those conditions, they are tested again only when startWorker runs the routine anew.
Routine CatEmotionsController::emotionRoutine() {
    if (!GameState::isTutorialFinished()) co_return;
    if ((now() - GameState::getFirstLaunchDate()).totalMinutes() < CloudSettings::getFirstEmotionDelayMin())
        co_return;
    loadSavedEmotions();
    // Impressions count from the latest start of the routine, so a pause or a show of love sets
    // them back to zero.
    emotionImpressions.clear();
    const int d = CloudSettings::getNextEmotionDelaySec();
    const int r = CloudSettings::getNextEmotionRandomSec();
    for (;;) {
        // The upper bound of range is exclusive: a delay of 10 with a spread of 3 waits 7 to 12
        // seconds. The max guards against a spread larger than the delay.
        co_await waitSeconds(std::max(0, d + random_.range(-r, r)));
        const DateTime t = now();
        // Runs before showEmotion so that an expired record cannot be shown again.
        std::erase_if(savedEmotions, [&](const SavedCatEmotion& e) {
            try {
                return e.emotionEndTimeDt() <= t;
            } catch (const std::exception&) {
                // An end time that cannot be read counts as expired; the record goes, and the
                // exception does not escape and end the routine.
                return true;
            }
        });
        showEmotion();
    }
}

std::vector<CatImage*> CatEmotionsController::visitingViews() const {
    std::vector<CatImage*> out;
    Engine* e = Engine::instance();
    if (!e || !e->currentScene()) return out;
    for (CatImage* view : e->currentScene()->root().getComponentsInChildren<CatImage>(false)) {
        // Leaves out views not seated on a cell, views without a cat and the guests, whose ids
        // begin at kFirstGuestId.
        if (!view->onCell || !view->getCat() || view->getCat()->id >= emotions::kFirstGuestId) continue;
        if (!view->getAnimationName()) continue;
        out.push_back(view);
    }
    return out;
}

std::vector<EmotionCloud*> CatEmotionsController::clouds() const {
    std::vector<EmotionCloud*> out;
    for (const auto& c : pool_)
        if (EmotionCloud* cloud = c.get()) out.push_back(cloud);
    return out;
}

// Works in order: collect candidates, choose a cat, find or generate its emotion, record it, show
// it. Each early return leaves the records as they were, except that a level with no eligible view
// empties the list.
void CatEmotionsController::showEmotion() {
    std::vector<CatImage*> views = visitingViews();
    if (views.empty()) {
        savedEmotions.clear();
        return;
    }
    std::vector<int32_t> ids;
    for (CatImage* v : views) {
        const int32_t id = v->getCat()->id;
        // A cat with a cloud still up is no candidate, and a cat with several views enters the
        // list once, so it gets no extra weight in the choice.
        const bool showing = std::any_of(pool_.begin(), pool_.end(), [&](const Ref<EmotionCloud>& c) {
            return c.get() && c->inUse() && c->catId() == id;
        });
        if (!showing && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    const std::optional<int32_t> chosen = emotions::chooseCat(ids, savedEmotions, emotionImpressions);
    if (!chosen) return;
    CatImage* view = nullptr;
    for (CatImage* v : views)
        if (v->getCat()->id == *chosen) view = v;

    // This iterator is held across generateEmotion, which therefore must not add to or remove from
    // savedEmotions.
    auto record = std::find_if(savedEmotions.begin(), savedEmotions.end(),
                               [&](const SavedCatEmotion& e) { return e.catId == *chosen; });
    std::string value;
    // A recorded emotion is shown again unchanged, which is how a cat keeps one wish for its whole
    // visit. Only a missing or blank one is generated.
    if (record != savedEmotions.end() && !record->catEmotion.empty()) {
        value = record->catEmotion;
    } else {
        auto generated = generateEmotion(*view);
        if (!generated) return;
        value = *generated;
    }
    if (record == savedEmotions.end()) {
        std::optional<DateTime> end;
        // The record lasts as long as the visit. With no visit found there is no end time to give
        // it, so neither record nor cloud is made.
        for (const CatVisit& v : GameState::getAllCatVisits(now()))
            if (v.cat_id == *chosen) end = v.getVisitEndTime();
        if (!end) return;
        savedEmotions.emplace_back(*chosen, value, *end);
    } else {
        record->catEmotion = value;
    }
    ++emotionImpressions[*chosen];
    createCloud(*view, value);
}

// The list is made once per calendar day, on the first call: a list made at 23:50 is replaced by a
// call at 00:10. Later calls that day read the saved list and leave out what has been placed
// since, without rewriting the save.
std::vector<std::string> CatEmotionsController::todaysWishList() {
    const DateTime t = now();
    const DateTime lastUpdate =
        GameState::getEventTime(Keys::Events::lastWhishListUpdate, DateTime::minValue());
    std::vector<std::string> list;
    if (lastUpdate.date() != t.date()) {
        std::vector<std::string> notBought, boughtUnplaced;
        for (const auto& item : GameState::getItemsListForShop()) {
            // Only items with a gold price that are not yet placed can be wished for. Those
            // already bought are kept apart so that buildWishList can treat the two groups
            // differently.
            if (item->getPriceGold() <= 0 || GameState::isItemPlaced(item->id)) continue;
            (GameState::isItemBought(item->id) ? boughtUnplaced : notBought).push_back(item->id);
        }
        list = emotions::buildWishList(std::move(notBought), std::move(boughtUnplaced),
                                       CloudSettings::getMaxDailyEmotionsObjects(), random_);
        GameState::saveWishList(list);
        GameState::setEventTime(Keys::Events::lastWhishListUpdate, t);
    } else {
        for (const auto& id : GameState::getWishList()) {
            if (!GameState::getItemById(id)) {
                log::warning("CatEmotions: the wished item \"" + id + "\" is not in the catalogue; dropped");
                continue;
            }
            if (!GameState::isItemPlaced(id)) list.push_back(id);
        }
    }
    log::info("CatEmotions today wishlist: " + joined(list));
    return list;
}

// Gathers what the choice depends on (sleep, food in the bowls, time played today, open wishes),
// lets emotionOptions turn it into a list and draws one entry with equal chances.
std::optional<std::string> CatEmotionsController::generateEmotion(CatImage& view) {
    const DateTime t = now();
    std::vector<DateTime> visits = GameState::getUserVisits();
    std::vector<DateTime> today;
    for (const DateTime& v : visits)
        if (v.date() == t.date()) today.push_back(v);
    std::sort(today.begin(), today.end());
    // Visits of other days are trimmed from the save here, and the write is skipped when there
    // were none.
    if (today.size() != visits.size()) GameState::saveUserVisits(today);
    const double hours = emotions::hoursPlayedToday(today);

    bool bestFood = false;
    // A best bowl counts only while its place still has food; an empty one leaves bestFood false.
    for (const Location& l : GameState::getAllPlacedBowls().locations)
        if (emotions::isBestBowl(l.item_id) && GameState::getAvailableFood(l.space_id) > 0) bestFood = true;
    Random& random = random_;
    // The draw gives 0 or 1, so each bowl has an even chance.
    const std::string drawn = random.range(0, 2) == 0 ? emotions::kBowl3 : emotions::kBowl4;
    const bool sleeping = emotions::isSleepingAnimation(view.getAnimationName().value_or(""));

    std::vector<std::string> wishes;
    // With a cap of 3, counts 0 to 2 still allow item wishes; at 3 the list stays empty and only
    // the other emotions remain.
    if (GameState::getCounter(Keys::DailyCounters::todayItemsFromWishListBought, t) <
        CloudSettings::getObjectEmotionCap())
        wishes = todaysWishList();
    const auto options = emotions::emotionOptions(sleeping, bestFood, hours, drawn, wishes, random);
    if (options.empty()) return std::nullopt;
    return options[size_t(random.range(0, int(options.size())))];
}

// Returns null when every cloud is busy; createCloud then shows nothing.
EmotionCloud* CatEmotionsController::takeCloud() {
    for (const auto& c : pool_)
        if (EmotionCloud* cloud = c.get(); cloud && !cloud->inUse()) return cloud;
    return nullptr;
}

void CatEmotionsController::createCloud(CatImage& view, const std::string& emotion) {
    log::info("CatEmotions: create cloud");
    EmotionCloud* cloud = takeCloud();
    Node* parent = emotionsParent.get();
    if (!cloud || !parent) return;
    const Vec2 local = parent->worldToLocal(view.node().worldPosition());
    const Vec2 head = emotions::headPosition(view.getAnimationName().value_or(""));
    // The cloud leans towards the middle of the room: a cat at x 200 with a head offset of 10 gets
    // its cloud at 200 + 10 - 50 = 160, mirrored. A cat at x 0 or less gets it 50 to the right,
    // unmirrored.
    const bool rightHalf = local.x > 0;
    const Vec2 at = local + head + Vec2{rightHalf ? -kSideOffset : kSideOffset, 0};
    cloud->node().setPosition(at);
    // No callback is needed, since takeCloud finds free clouds by their inUse flag.
    cloud->setEmotion(emotion, view, rightHalf, nullptr);
}

void CatEmotionsController::releaseAllClouds() {
    for (EmotionCloud* c : clouds())
        if (c->inUse()) c->release();
}

bool CatEmotionsController::showTotalLove(const std::string& goods) {
    if (!GameState::isTutorialFinished()) return false;
    // The goods may be placed before the routine has loaded anything, for instance during the
    // first emotion delay.
    if (!loaded_) loadSavedEmotions();
    std::vector<std::string> values;
    for (const auto& e : savedEmotions) values.push_back(e.catEmotion);
    log::info("CatEmotions: " + joined(values));
    if (!enabled_) return false;

    std::vector<CatImage*> views = visitingViews();
    std::vector<emotions::VisitingCat> cats;
    for (CatImage* v : views)
        cats.push_back({v->getCat()->id, emotions::isSleepingAnimation(v->getAnimationName().value_or(""))});
    const DateTime t = now();
    int bought = int(GameState::getCounter(Keys::DailyCounters::todayItemsFromWishListBought, t));
    const int before = bought;
    // The cascade works on a copy and on a local count, so when no cat is pleased the list and the
    // daily counter stay untouched.
    std::vector<SavedCatEmotion> updated = savedEmotions;
    const std::vector<int32_t> loving =
        emotions::loveCascade(updated, cats, goods, bought, CloudSettings::getObjectEmotionCap());
    if (loving.empty()) return false;
    log::info("CatEmotions: continue");
    log::info("CatEmotions: cats " + std::to_string(loving.size()));

    stopWorker();
    // Frees the whole pool for the love clouds and removes the bubbles of wishes that may just
    // have been fulfilled.
    releaseAllClouds();
    // Raises the stored counter by the difference: from 1 to 3 makes two steps.
    for (int i = before; i < bought; ++i)
        GameState::increaseCounter(Keys::DailyCounters::todayItemsFromWishListBought, t);
    savedEmotions = std::move(updated);
    for (CatImage* v : views)
        if (std::find(loving.begin(), loving.end(), v->getCat()->id) != loving.end())
            createCloud(*v, emotions::kLove);
    // Must come before startWorker, because the new routine loads the list from GameState and
    // would otherwise bring back the old wishes.
    storeSavedEmotions();
    startWorker();
    return true;
}

void registerCatEmotions() {
    LevelHooks& hooks = levelHooks();
    // Looks the controller up at each call instead of capturing it, because every level scene has
    // its own.
    hooks.showTotalLove = [](const std::string& goods) {
        CatEmotionsController* controller = CatEmotionsController::current();
        return controller ? controller->showTotalLove(goods) : false;
    };
    hooks.buildIntoLevel.push_back([](Node& root) {
        // Keeps a level that already holds a controller from getting a second one.
        if (!root.getComponentInChildren<CatEmotionsController>(true))
            root.createChild("CatEmotions").addComponent<CatEmotionsController>();
    });
}

}  // namespace pawvilla
