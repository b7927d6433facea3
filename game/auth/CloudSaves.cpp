/*
 * Brings the goods on the device and in the cloud together as a union, so a merge adds entries and
 * removes none. A read leaves its response and version in the shared state and sets needToSync;
 * the next update merges them, stores the result on the device and writes it back. A write refused
 * as stale starts again with a read. Completions pass through the main-thread queue, so the state
 * is changed there and not in the service's callback.
 */
#include "game/auth/CloudSaves.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "game/auth/AuthController.h"
#include "game/auth/SavedItems.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/MainThreadQueue.h"
#include "game/data/PrefsCodec.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "platform/Platform.h"

namespace pawvilla {

// Owned by CloudSaves through a shared pointer, while the callbacks hold weak ones: an answer that
// arrives after the owner is gone finds no state and is dropped.
struct CloudSaves::State {
    CloudPath dbSave;
    std::optional<std::string> response;
    std::int64_t version = 0;  // of `response`: a write replaces only that one
    bool needToSync = false;
    int readsInFlight = 0;
    int writesInFlight = 0;
};

namespace {

// Device entries first, in their order, then the cloud's not yet there, in the cloud's order.
void addMissing(std::vector<std::string>& into, const std::vector<std::string>& from) {
    // Searches the growing list, so an entry repeated in the source is added once: [a, b] with [c,
    // b, c] becomes [a, b, c].
    for (const auto& entry : from)
        if (std::find(into.begin(), into.end(), entry) == into.end()) into.push_back(entry);
}

// Starts a read of the player's location; its completion is handed to the main thread.
void startRead(const std::shared_ptr<CloudSaves::State>& state) {
    const std::string userId = AuthController::getUserId();
    // With no stored user there is no read, and so no merge or write either, since only a
    // successful read sets needToSync.
    if (userId.empty()) return;
    state->dbSave = {"users_saves", userId};
    std::weak_ptr<CloudSaves::State> weak = state;
    std::shared_ptr<MainThreadQueue> queue = gameContext().mainThreadQueue();
    ++state->readsInFlight;
    platform().cloud->read(state->dbSave, [weak, queue](CloudReadResult result) {
        queue->EnqueueAction([weak, result = std::move(result)] {
            auto s = weak.lock();
            if (!s) return;
            // Counted down before the outcome is looked at, so that a failed read does not leave
            // busy() true for good.
            --s->readsInFlight;
            if (result.outcome != CloudReadResult::Outcome::Ok) {
                // Nothing is merged or written on the strength of a read that failed.
                if (result.outcome == CloudReadResult::Outcome::Failed)
                    log::warning("The cloud save could not be read: " + result.error);
                return;
            }
            // The response may hold no record. The merge then treats the cloud as empty, and its
            // write carries the device's goods.
            s->response = result.json;
            s->version = result.version;
            s->needToSync = true;
        });
    });
}

}  // namespace

CloudSaves::CloudSaves() : state_(std::make_shared<State>()) {}

CloudSaves::~CloudSaves() = default;

void CloudSaves::updateCloudSaves() {
    startRead(state_);
}

void CloudSaves::update() {
    if (state_->needToSync) merge();
}

void CloudSaves::merge() {
    State& s = *state_;
    SavedItems merged;
    for (const auto& item : GameState::getBoughtItems()) merged.items.push_back(item->id);
    for (const auto& level : GameState::getBoughtLevels()) merged.levels.push_back(level->level);
    merged.expanded_levels = GameState::getExpandedLevels();

    SavedItems cloud;
    if (s.response && !s.response->empty()) {
        if (auto parsed = SavedItems::parse(*s.response))
            cloud = std::move(*parsed);
        else
            log::warning("The cloud save is not a record of owned goods; it is merged as empty");
    }
    addMissing(merged.items, cloud.items);
    addMissing(merged.levels, cloud.levels);
    addMissing(merged.expanded_levels, cloud.expanded_levels);
    merged.UserIID = platform().signIn->currentUserId();

    // A returning player already knows the room shop.
    if (merged.levels.size() > 1 || !merged.expanded_levels.empty()) {
        NotificationPlanner::cancelNotification(NotificationType::InteriorTutorial);
        GameState::onHintShown(Keys::Hints::newInteriors);
        GameState::onHintShown(Keys::Hints::hintInteriorShopExists);
    }

    // Stored before the write is started, so the goods gained from the cloud stay on the device
    // even if that write fails.
    PrefsCodec::SetStringArray(Keys::boughtLevels, merged.levels);
    PrefsCodec::SetStringArray(Keys::boughtItems, merged.items);
    PrefsCodec::SetStringArray(Keys::expandedLevels, merged.expanded_levels);

    std::weak_ptr<State> weak = state_;
    std::shared_ptr<MainThreadQueue> queue = gameContext().mainThreadQueue();
    ++s.writesInFlight;
    // The version makes the write depend on the copy that was read: if version 7 was read and
    // another device has since stored 8, the outcome is Stale and a new read begins.
    platform().cloud->write(s.dbSave, merged.toJson(), s.version, [weak, queue](CloudWriteOutcome outcome) {
        queue->EnqueueAction([weak, outcome] {
            auto state = weak.lock();
            if (!state) return;
            --state->writesInFlight;
            // Another device wrote since our read: read its goods and merge again.
            if (outcome == CloudWriteOutcome::Stale) startRead(state);
        });
    });

    // Called after the lists are stored, so that a refresh reading them finds the merged goods.
    if (auto& refresh = goodsHooks().resetLevelScroller) refresh();
    s.needToSync = false;
}

bool CloudSaves::needToSync() const {
    return state_->needToSync;
}

const std::optional<std::string>& CloudSaves::response() const {
    return state_->response;
}

const CloudPath& CloudSaves::dbSave() const {
    return state_->dbSave;
}

// needToSync covers the time between a finished read and its merge, when both counters can be
// zero.
bool CloudSaves::busy() const {
    return state_->needToSync || state_->readsInFlight > 0 || state_->writesInFlight > 0;
}

}  // namespace pawvilla
