#pragma once
// What the level's placement asks of features built on their own: the visiting cats, the cats'
// emotions, the sulking guest, the hotel rating, the room promotion, the notification planner
// and the goods list. Each feature sets its hook when it starts; a hook left empty is skipped
// (a question left unanswered reads as "no").
#include <functional>
#include <string>
#include <vector>

#include "game/goods/SceneType.h"

namespace pawvilla {

class Node;

struct LevelHooks {
    // Seats the cats of every visit in progress on their cells.
    std::function<void()> loadVisitors;
    // A cat reacts to the goods just placed or refilled; true when an emotion was shown.
    std::function<bool(const std::string& goodsId)> showTotalLove;
    // The sulking guest checks whether it should appear.
    std::function<void()> updateSmokeyState;
    // Shows the rating dialog when it is due.
    std::function<void()> tryToShowRating;
    // Shows the promotion of a room again (it was left when gold was short).
    std::function<void(const std::string& levelId)> showLevelPromo;
    // The notification planner looks over its notifications.
    std::function<void()> checkNotifications;
    // Opens the goods list as the shop or as the storage.
    std::function<void(SceneType type)> openGoodsList;
    // Opens the storage at this goods, highlighted (a reward just handed over).
    std::function<void(const std::string& goodsId)> showInStorage;
    // The advertising has an interstitial ready to show (offers that would be cut short wait).
    std::function<bool()> isInterstitialReady;
    // Features that put a part of their own into every room as it is built (the emotion clouds,
    // the rating button), given the scene's root once the room and its interface are there.
    std::vector<std::function<void(Node& root)>> buildIntoLevel;
};

LevelHooks& levelHooks();
// Empties every hook (tests start from nothing; features register again).
void resetLevelHooks();

}  // namespace pawvilla
