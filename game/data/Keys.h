#pragma once
// Every key the game reads or writes in the save, in one place. The texts are the save's own
// and must never change: a renamed key is lost data for every existing player.
#include <string>

namespace pawvilla::Keys {

// Layout suffixes.
inline constexpr char lowBitsSuffix[] = "_lowBits";     // low half of a long
inline constexpr char highBitsSuffix[] = "_highBits";   // high half of a long
inline constexpr char lastDateSuffix[] = "_last_date";  // day a daily counter belongs to
inline constexpr char timeSuffix[] = "_time";           // event time
inline constexpr char hintPrefix[] = "hint_";
inline constexpr char hintSuffix[] = "_shown";
inline constexpr char repeatableHintPrefix[] = "r_hint_";

// Start-up and sessions.
inline constexpr char activeLevel[] = "active_level";
inline constexpr char termsOfUseAccepted[] = "is_terms_of_use_accepted";
inline constexpr char firstLaunch[] = "first_launch";
inline constexpr char lastLaunchVersion[] = "last_launch_version";
inline constexpr char totalSessionNumber[] = "total_session_number";
inline constexpr char sessionReset[] = "session_reset";
inline constexpr char todaySessionsCounter[] = "today_sessions_counter";
inline constexpr char endSessionTime[] = "end_session_time";
inline constexpr char endSessionUptime[] = "end_session_uptime";
inline constexpr char userVisits[] = "user_visits";
inline constexpr char askForNotifications[] = "ask_for_notifications";

// Tutorial.
inline constexpr char tutorialFinished[] = "is_tutorial_finished";
inline constexpr char lastTutorialStep[] = "last_tutorial_step";

// Wallet and owned goods.
inline constexpr char money[] = "money";
inline constexpr char gold[] = "gold";
inline constexpr char boughtItems[] = "bought_items";
inline constexpr char boughtLevels[] = "bought_levels";
inline constexpr char expandedLevels[] = "expanded_levels";
inline constexpr char packActivatedSuffix[] = "_pack_activated";

// Placed goods and food.
inline constexpr char placedItemsPrefix[] = "placed_items_";
inline constexpr char placedBowlsPrefix[] = "placed_bowls_";
inline constexpr char availableFoodPrefix[] = "AvailableFood_";
inline constexpr char availableRefreshesPrefix[] = "AvailableRefreshes_";
inline constexpr char refillDatetimes[] = "refill_datetimes";
inline constexpr char levelActivationTimePrefix[] = "level_activation_time_";
inline constexpr char levelChangeTimes[] = "level_change_times";

// Visits, gifts and emotions. "cat_visits" alone is the list of visits in progress; with a cat id
// appended it is that cat's all-time visit count.
inline constexpr char catVisitList[] = "cat_visits";
inline constexpr char lastLeavingTime[] = "last_leaving_time";
inline constexpr char catVisitsPrefix[] = "cat_visits_";
inline constexpr char firstVisitDatePrefix[] = "first_visit_date_";
inline constexpr char lastVisitPrefix[] = "last_visit_";
inline constexpr char todayCatVisitsPrefix[] = "today_cat_visits_";
inline constexpr char nextGenTimePrefix[] = "next_gen_time_";
inline constexpr char gifts[] = "gifts";
inline constexpr char giftsAccepted[] = "gifts_accepted";
inline constexpr char giftItemStatusPrefix[] = "gift_item_status_";
inline constexpr char nextGiftItemTime[] = "next_gift_item_time";
inline constexpr char savedCatEmotions[] = "saved_cat_emotions";
inline constexpr char wishListItems[] = "wish_list_items";

// Notifications.
inline constexpr char savedNotifications[] = "saved_notifications";
inline constexpr char lastBowlNotificationDate[] = "last_bowl_notification_date";

// Minigames, photos, rating and review prompts.
inline constexpr char firstMinigameFinished[] = "is_first_minigame_finished";
inline constexpr char lastTangram[] = "last_tangram";
inline constexpr char tangramFinished[] = "is_tangram_finished";
// The pictures in play in colour by number and the push puzzle: an unfinished one comes back.
inline constexpr char carpetPicture[] = "carpet_picture";
inline constexpr char pushPuzzlePicture[] = "push_puzzle_picture";
inline constexpr char pushPuzzleLayout[] = "push_puzzle_layout";
inline constexpr char photoCreated[] = "photo_created";
inline constexpr char lastShownRating[] = "last_shown_rating";
inline constexpr char rateMeShown[] = "rate_me_shown";
inline constexpr char rateMeShownSecondTime[] = "rate_me_shown_second_time";

// Advertising.
inline constexpr char silverChanceReward[] = "silver_chance_reward";
inline constexpr char salesmaneVideoLastSession[] = "salesmane_video_last_session";
inline constexpr char sessionsSinceLastAdDisplaying[] = "sessions_since_last_ad_displaying";
inline constexpr char lastInterstitialDisplayingDate[] = "last_interstitial_displaying_date";
inline constexpr char dailyInterstitialImpressions[] = "daily_interstitial_impressions";
inline constexpr char totalInterstitialImpressions[] = "total_interstitial_impressions";
inline constexpr char lastRvDisplayingDate[] = "last_rv_displaying_date";
inline constexpr char dailyRvImpressions[] = "daily_rv_impressions";
inline constexpr char totalRvImpressions[] = "total_rv_impressions";
inline constexpr char wasAdShown[] = "was_ad_shown";
// The player turned every advertisement off in the settings.
inline constexpr char adsTurnedOff[] = "ads_turned_off";

// Room promotion and account.
inline constexpr char promoLevels[] = "promo_levels";
inline constexpr char lastLevelPromo[] = "last_level_promo";
inline constexpr char userId[] = "user_id";

// Sound settings (the settings panel).
inline constexpr char soundEnabled[] = "sound_enabled";
inline constexpr char musicEnabled[] = "music_enabled";
inline constexpr char soundVolume[] = "sound_volume";
inline constexpr char musicVolume[] = "music_volume";

// Names of counters (stored as longs under the name itself).
namespace Counters {
inline constexpr char catVisitsTotal[] = "cat_visits_total";
inline constexpr char tangramTotal[] = "tangram_total";
inline constexpr char actorCaught[] = "actor_caught";
inline constexpr char askForNotifications[] = "ask_for_notifications";
inline constexpr char notificationsAllowed[] = "notifications_allowed";
inline constexpr char idfaConfirmation[] = "IDFAConfirmation";
}  // namespace Counters

// Names of daily counters (an int under the name, its day under name + "_last_date").
namespace DailyCounters {
inline constexpr char pawvillaRatingPopupShow[] = "pawvilla_rating_popup_show";
inline constexpr char gossipShown[] = "gossip_shown";
inline constexpr char tangramTodayCounter[] = "tangram_today_counter";
inline constexpr char todayItemsFromWishListBought[] = "today_items_from_wish_list_bought";
}  // namespace DailyCounters

// Names of event times (stored under name + "_time"). Content packs use their pack id.
namespace Events {
inline constexpr char lastSessionDate[] = "last_session_date";
inline constexpr char secondLevelBought[] = "second_level_bought";
inline constexpr char lastLevelPurchase[] = "last_level_purchase";
inline constexpr char firstLevelExtension[] = "first_level_extension";
inline constexpr char lastShopPackActivated[] = "last_shop_pack_activated";
inline constexpr char interiorsSale[] = "interiors_sale";
inline constexpr char lastLevelPromoShown[] = "last_level_promo_shown";
inline constexpr char lastUniqueCatVisitTime[] = "last_unique_cat_visit_time";
inline constexpr char lastWhishListUpdate[] = "last_whish_list_update";
inline constexpr char firstTangramFinished[] = "first_tangram_finished";
inline constexpr char negativeRateMe[] = "negative_rate_me";
}  // namespace Events

// Tags of one-time markers kept as hint flags ("hint_" + tag + "_shown").
namespace Hints {
inline constexpr char needToShowSmokey[] = "need_to_show_smokey";
inline constexpr char tangramDailyHint[] = "tangram_daily_hint";
inline constexpr char pawvillaRatingHint[] = "pawvilla_rating_hint";
inline constexpr char newInteriors[] = "NewInteriors";
inline constexpr char hintInteriorShopExists[] = "HintInteriorShopExists";
inline constexpr char interiorAll1[] = "InteriorAll1";
inline constexpr char interiorShopAll2[] = "InteriorShopAll2";
inline constexpr char hintPhotoFinish[] = "HintPhotoFinish";
inline constexpr char askForReview[] = "ask_for_review";
inline constexpr char authHint[] = "auth_hint";
}  // namespace Hints

// Tags of repeatable hints ("r_hint_" + tag + "_shown").
namespace RepeatableHints {
inline constexpr char dailyWheelOfFortune[] = "DailyWheelOfFortune";
}  // namespace RepeatableHints

// Keys built from parts.
inline std::string longLow(const std::string& key) {
    return key + lowBitsSuffix;
}
inline std::string longHigh(const std::string& key) {
    return key + highBitsSuffix;
}
inline std::string dailyCounterLastDate(const std::string& name) {
    return name + lastDateSuffix;
}
inline std::string eventTime(const std::string& name) {
    return name + timeSuffix;
}
inline std::string hintShown(const std::string& tag) {
    return hintPrefix + tag + hintSuffix;
}
inline std::string repeatableHintShown(const std::string& tag) {
    return repeatableHintPrefix + tag + hintSuffix;
}

inline std::string packActivated(const std::string& pack) {
    return pack + packActivatedSuffix;
}
// A holiday pack's end date is stored under the pack id itself.
inline std::string holidayPackEnd(const std::string& holiday) {
    return holiday;
}

inline std::string placedItems(const std::string& level) {
    return placedItemsPrefix + level;
}
inline std::string placedBowls(const std::string& level) {
    return placedBowlsPrefix + level;
}
inline std::string availableFood(const std::string& place) {
    return availableFoodPrefix + place;
}
inline std::string availableRefreshes(const std::string& bowl) {
    return availableRefreshesPrefix + bowl;
}
inline std::string levelActivationTime(const std::string& level) {
    return levelActivationTimePrefix + level;
}

inline std::string catVisits(int catId) {
    return catVisitsPrefix + std::to_string(catId);
}
inline std::string firstVisitDate(int catId) {
    return firstVisitDatePrefix + std::to_string(catId);
}
inline std::string lastVisit(int catId) {
    return lastVisitPrefix + std::to_string(catId);
}
inline std::string todayCatVisits(int catId) {
    return todayCatVisitsPrefix + std::to_string(catId);
}
// Zone 0 or 1 of a room.
inline std::string nextGenTime(int zone) {
    return nextGenTimePrefix + std::to_string(zone);
}
inline std::string giftItemStatus(const std::string& gift) {
    return giftItemStatusPrefix + gift;
}

}  // namespace pawvilla::Keys
