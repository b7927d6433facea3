/*
 * Answers typed reads of settings from the remote service, then from the built-in defaults, and
 * for a key known to neither gives zero, false or an empty text. sync hands the service the
 * defaults and a value check, starts one fetch, and queues a follow-up for when it ends.
 * cacheSettings freezes ten values in a snapshot, which their getters prefer until it is dropped.
 * Outside the snapshot the text is parsed on each read, so a newly active value shows at the next
 * call and unreadable text throws SettingParseError.
 */
#include "game/data/CloudSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/MainThreadQueue.h"
#include "game/data/PrefsCodec.h"
#include "game/data/SettingTextParse.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// Belongs to the game context, so a new context starts with no snapshot, no permission request and
// no sync begun.
struct Context {
    // Null while no snapshot is held, which sends the ten getters to the service.
    std::unique_ptr<CachedSettings> snapshot;
    std::function<void()> permissionRequest;
    Event<> activated;
    bool syncStarted = false;
    // The served first level last reported as one the game cannot open.
    std::string reportedFirstLevel;
};

Context& context() {
    return gameContext().get<Context>();
}

// The views and pointers refer into the defaults table, so they hold only while that table stays
// where it is. The text map owns its strings.
struct DefaultIndex {
    std::unordered_map<std::string_view, const SettingDefault*> byKey;
    std::unordered_map<std::string_view, std::string> text;
};

const DefaultIndex& defaultIndex() {
    // Built once, on first use, and then left unchanged. Each default is also kept as text, so it
    // goes through the same parsers as a served value.
    static const DefaultIndex index = [] {
        DefaultIndex i;
        for (const SettingDefault& d : CloudSettings::defaultsTable()) {
            i.byKey.emplace(d.key, &d);
            i.text.emplace(d.key, CloudSettings::settingText(d.value));
        }
        return i;
    }();
    return index;
}

// The text a getter parses: the service's active value or default, or our own built-in default
// when the service has none (no service installed, or read before the defaults were registered).
std::optional<std::string> rawText(const std::string& key) {
    if (const auto& service = platform().remoteSettings) {
        // Only an absent value falls through to the default; a text that is served empty is taken
        // as it stands.
        if (auto v = service->getString(key)) return v;
    }
    const auto& texts = defaultIndex().text;
    if (auto it = texts.find(key); it != texts.end()) return it->second;
    return std::nullopt;
}

void runFollowUp(bool firstLaunch) {
    // The setting is read only on a first launch, since the test stops before it otherwise, and
    // any value but 0 ends the follow-up here.
    if (!firstLaunch || CloudSettings::getHowToAskNotificationPermission() != 0) return;
    // The stored mark and the request do not depend on each other: if one cannot be done, that is
    // logged and the other still goes ahead.
    if (platform().store) {
        PrefsCodec::SetLong(Keys::askForNotifications, 2);
    } else {
        log::warning("No key-value store installed; \"ask_for_notifications\" was not stored");
    }
    if (const auto& request = context().permissionRequest) {
        request();
    } else {
        log::info("No notification permission request is installed; the first-launch request was skipped");
    }
}

}  // namespace

// ---- Lifecycle ------------------------------------------------------------------------------

void CloudSettings::sync(bool firstLaunch) {
    Context& c = context();
    // A second call starts no fetch and queues no follow-up; only reset() lets sync run again. The
    // flag is set before the fetch, so a call made while one is under way also stops here.
    if (c.syncStarted) {
        log::debug("Remote settings were already synchronised in this process");
        return;
    }
    c.syncStarted = true;

    // Holds firstLaunch by value because it runs after sync has returned. The listeners are told
    // first, and the permission question comes after them.
    auto followUp = [firstLaunch] {
        // Whatever shows by a setting looks again, now that fetched values may be active.
        context().activated();
        runFollowUp(firstLaunch);
    };
    const std::shared_ptr<RemoteSettings> service = platform().remoteSettings;
    // The game that asked: a completion arriving after it was forgotten goes nowhere.
    std::shared_ptr<MainThreadQueue> queue = gameContext().mainThreadQueue();

    std::map<std::string, std::string> defaults;
    for (const SettingDefault& d : defaultsTable()) defaults.emplace(d.key, settingText(d.value));
    // The defaults and the check are handed over before the fetch starts, so they are in place
    // when values arrive.
    service->setDefaults(defaults);
    service->setValueCheck(&CloudSettings::checkServedValue);

    // The completion may arrive on a worker thread: it touches only the service's activation
    // and the queue. A weak reference keeps a late completion from resurrecting a service that
    // the host has already dropped.
    std::weak_ptr<RemoteSettings> weak = service;
    service->fetch([weak, queue, followUp](FetchStatus status) {
        if (status == FetchStatus::Success) {
            // Both the status handed in and the service's own last status must be Success, or
            // nothing is activated.
            if (auto s = weak.lock(); s && s->lastFetchStatus() == FetchStatus::Success) {
                if (s->activate()) log::info("Fetched remote settings are active");
            }
        }
        // Stands outside the test, so the follow-up is queued after a failed fetch as well.
        queue->EnqueueAction(followUp);
    });
}

void CloudSettings::cacheSettings() {
    Context& c = context();
    // The old snapshot must go first: the getters used by read() prefer it, so with it in place a
    // changed setting would be copied at its old value. It also means that no stale snapshot is
    // left if a setting cannot be parsed.
    c.snapshot.reset();
    c.snapshot = std::make_unique<CachedSettings>(CachedSettings::read());
}

void CloudSettings::cleanCachedSettings() {
    context().snapshot.reset();
}

// Null when there is no snapshot. The pointer holds only until the next cacheSettings,
// cleanCachedSettings or reset.
const CachedSettings* CloudSettings::settings() {
    return context().snapshot.get();
}

// This event is also raised after a fetch that failed, so a listener should read its settings
// again and not assume that they changed.
Event<>& CloudSettings::fetchFinished() {
    return context().activated;
}

void CloudSettings::setNotificationPermissionRequest(std::function<void()> request) {
    context().permissionRequest = std::move(request);
}

void CloudSettings::reset() {
    Context& c = context();
    c.snapshot.reset();
    c.permissionRequest = nullptr;
    // Lets the next sync fetch again. Clearing the reported level below likewise lets the same
    // unusable room be logged once more.
    c.syncStarted = false;
    c.reportedFirstLevel.clear();
}

// ---- The defaults table ---------------------------------------------------------------------

const SettingDefault* CloudSettings::findDefault(std::string_view key) {
    const auto& byKey = defaultIndex().byKey;
    auto it = byKey.find(key);
    // Null for a key that is not in the table; callers that know their key is there use the result
    // unchecked.
    return it == byKey.end() ? nullptr : it->second;
}

// ---- Typed access ---------------------------------------------------------------------------

std::string CloudSettings::getString(const std::string& key) {
    // A key known nowhere and a text that is really empty look the same to the caller.
    return rawText(key).value_or("");
}

bool CloudSettings::getBool(const std::string& key) {
    const auto text = rawText(key);
    // An unknown key gives false, but text that is there and cannot be read throws below. The
    // number getters follow the same split.
    if (!text) return false;
    bool value = false;
    if (!detail::parseBoolText(*text, value)) throw SettingParseError(key, *text, "true or false");
    return value;
}

int64_t CloudSettings::getLong(const std::string& key) {
    const auto text = rawText(key);
    if (!text) return 0;
    int64_t value = 0;
    if (!detail::parseDecimalLong(*text, value)) throw SettingParseError(key, *text, "a 64-bit integer");
    return value;
}

int32_t CloudSettings::getInt(const std::string& key) {
    const int64_t value = getLong(key);
    // Read as 64 bits first, so 3000000000 is refused with an error that names the key; a plain
    // cast would wrap it to a negative number.
    if (value < INT32_MIN || value > INT32_MAX) {
        throw SettingParseError(key, std::to_string(value), "a 32-bit integer");
    }
    return static_cast<int32_t>(value);
}

float CloudSettings::getFloat(const std::string& key) {
    const auto text = rawText(key);
    if (!text) return 0.0f;
    try {
        return parseFloat(*text);
    } catch (const SettingParseError&) {
        // Thrown again so that the error names the setting, which parseFloat was not given.
        throw SettingParseError(key, *text, "a number in the float range");
    }
}

// ---- Settings held by the snapshot ----------------------------------------------------------

float CloudSettings::getGoodsPriceCoefficient() {
    // The snapshot is filled through this getter, so the value it holds has already been clamped.
    if (const auto* s = settings()) return s->goodsPriceCoefficient;
    // Served values outside the range are already refused; the clamp keeps prices sane even for a
    // service that does not check what it activates.
    const float value = getFloat("GoodsPriceCoefficient");
    // Dereferenced without a test: the defaults table must keep this key, with a range.
    const SettingRange range = *findDefault("GoodsPriceCoefficient")->range;
    // Written as "not at least" and not as "less than" so that NaN, for which every comparison is
    // false, also ends at the minimum.
    if (!(value >= float(range.min))) return float(range.min);
    return std::min(value, float(range.max));
}
// The getters down to getUniqueCatsIntervalMin share one pattern: the snapshot's field if there is
// one, else the live setting. A setting added to the snapshot needs both this test and its line in
// CachedSettings::read().
float CloudSettings::getSociabilityEffect() {
    if (const auto* s = settings()) return s->sociabilityEffect;
    return getFloat("SociabilityEffect");
}
float CloudSettings::getVisitThreshold() {
    if (const auto* s = settings()) return s->visitThreshold;
    return getFloat("VisitThreshold");
}
float CloudSettings::getGoodsLikeCoefficient() {
    if (const auto* s = settings()) return s->goodsLikeCoefficient;
    return getFloat("GoodsLikeCoefficient");
}
float CloudSettings::getFoodEffectCoefficient() {
    if (const auto* s = settings()) return s->foodEffect;
    return getFloat("FoodEffectCoefficient");
}
int32_t CloudSettings::getVisitLimitation() {
    if (const auto* s = settings()) return s->visitLimitation;
    return getInt("VisitLimitation");
}
int32_t CloudSettings::getMaxVisitors() {
    if (const auto* s = settings()) return s->maxVisitors;
    return getInt("MaxVisitors");
}
// Method, field and key have three different names here; the key is the one the service knows.
int32_t CloudSettings::getMaxUniqueCatsPerDay() {
    if (const auto* s = settings()) return s->uniqueCatsPerDay;
    return getInt("UniqueCatsMaxNumber");
}
int32_t CloudSettings::getUniqueCatsDelayHours() {
    if (const auto* s = settings()) return s->uniqueCatsDelay;
    return getInt("UniqueCatsDelay");
}
int32_t CloudSettings::getUniqueCatsIntervalMin() {
    if (const auto* s = settings()) return s->uniqueCatsInterval;
    return getInt("UniqueCatsInterval");
}

// ---- Every other setting --------------------------------------------------------------------

std::string CloudSettings::getFirstLevel() {
    std::string served = getString("FirstLevelID");
    if (GameState::isOpenableLevel(served)) return served;
    // A served room the game cannot open would lock a new player on the loader: the built-in
    // first room is used instead.
    std::string builtIn = defaultIndex().text.at("FirstLevelID");
    // Remembers the last bad value, so repeated calls log it once. A different bad value is logged
    // again.
    if (context().reportedFirstLevel != served) {
        context().reportedFirstLevel = served;
        log::error("Settings: \"FirstLevelID\" names no scene (\"" + served + "\"); the first level is \"" +
                   builtIn + "\"");
    }
    return builtIn;
}
// The plain getters from here to the derived values do not use the snapshot and parse their text
// on each call. The key must match the service and the defaults table letter for letter, so
// renaming a method must leave its string alone.
int32_t CloudSettings::getFirstInteriorExtensionPrice() {
    return getInt("FirstInteriorExtensionPrice");
}
int32_t CloudSettings::getHalfInteriorPrice() {
    return getInt("HalfInteriorPrice");
}
int32_t CloudSettings::getFullInteriorPrice() {
    return getInt("FullInteriorPrice");
}
int32_t CloudSettings::getInteriorExtensionPrice() {
    return getInt("InteriorExtensionPrice");
}
float CloudSettings::getProbabilityToGetGold() {
    return getFloat("ProbabilityToGetGold");
}
// The key ends in the value's type and has no unit; the unit stands only in the method's name, as
// it does for many of the delays below.
float CloudSettings::getGiftTimeDelaySec() {
    return getFloat("GiftDelayFloat");
}
int32_t CloudSettings::getMaxTip() {
    return getInt("MaxTip");
}
int32_t CloudSettings::getProbabilityToGetTip() {
    return getInt("ProbabilityToGetTip");
}
int32_t CloudSettings::getDailySessionsCount() {
    return getInt("DailySessionCount");
}
int32_t CloudSettings::getDailySilverCoinsAmount() {
    return getInt("DailySilverCoinsAmount");
}
int32_t CloudSettings::getSessionCatsSemiNumber() {
    return getInt("SessionCatsSemiNumber");
}
int32_t CloudSettings::getExpectedCatsPlacesNumber() {
    return getInt("ExpectedCatsPlacesNumber");
}
int32_t CloudSettings::getMomentCatsNumber() {
    return getInt("MomentCatsNumber");
}
float CloudSettings::getFoodDelayEffect() {
    return getFloat("FoodDelayEffect");
}
float CloudSettings::getDelayDeviation() {
    return getFloat("DelayDeviation");
}
float CloudSettings::getPaymentDeviation() {
    return getFloat("PaymentDeviation");
}
float CloudSettings::getVisitDurationDeviation() {
    return getFloat("VisitDurationDeviation");
}
int32_t CloudSettings::getTimerStartDelay() {
    return getInt("TimerStartDelay");
}
int32_t CloudSettings::getMinNotificationIntervalMin() {
    return getInt("MinNotificationInterval");
}
int32_t CloudSettings::getNextNotificationDelayMin() {
    return getInt("NextNotificationDelay");
}
int32_t CloudSettings::getMinPushIntervalForOneTypeMessages() {
    return getInt("MinPushIntervalForOneTypeMessage");
}
int32_t CloudSettings::getPhotoTutorialPushHoursDelay() {
    return getInt("PhotoTutorialPushDelay");
}
int32_t CloudSettings::getInteriorTutorialPushHoursDelay() {
    return getInt("InteriorTutorialPushDelay");
}
bool CloudSettings::getShopReturnAfterItemSetUp() {
    return getBool("ShopReturnAfterItemSetUp");
}
bool CloudSettings::getInventoryReturnAfterItemSetUp() {
    return getBool("InventoryReturnAfterItemSetUp");
}
bool CloudSettings::getReturnAfterItemSetUp() {
    return getBool("ReturnAfterItemSetUp");
}
bool CloudSettings::getOneBowlModeEnabled() {
    return getBool("EnableOneBowlMode");
}
float CloudSettings::getDoubleBowlSize() {
    return getFloat("DoubleBowlSize");
}
int32_t CloudSettings::getInterstitialAdsFrequency() {
    return getInt("InterstitialAdsFrequency");
}
int32_t CloudSettings::getInterstitialAdsDailyCapping() {
    return getInt("InterstitialAdsDailyCapping");
}
bool CloudSettings::getInterstitialAdsIsForced() {
    return getBool("InterstitialAdsIsForced");
}
int32_t CloudSettings::getBackToSceneTimeThreshold() {
    return getInt("BackToSceneTimeThreshold");
}
int32_t CloudSettings::getRewardedAmount() {
    return getInt("RewardedAmount");
}
bool CloudSettings::getInterstitialAdsHardStart() {
    return getBool("InterstitialAdsHardStart");
}
std::string CloudSettings::getTermsOfUseLink() {
    return getString("TermsOfUseLink");
}
std::string CloudSettings::getPrivacyPolicyLink() {
    return getString("PrivacyPolicyLink");
}
int32_t CloudSettings::getGoldExchangeRate() {
    return getInt("GoldExchangeRate");
}
bool CloudSettings::getWheelOfFortune5Sectors() {
    return getBool("WheelOfFortune5Sectors");
}
float CloudSettings::getWheelProbabilityAspect() {
    return getFloat("WheelProbabilityAspect");
}
bool CloudSettings::getRewardedWheel() {
    return getBool("RewardedWheel");
}
int32_t CloudSettings::getFirstMinigameDelayHours() {
    return getInt("FirstMinigameDelay");
}
int32_t CloudSettings::getNextMinigameDelayHours() {
    return getInt("NextMinigameDelay");
}
int32_t CloudSettings::getHintTimeTriggerSeconds() {
    return getInt("HintTimeTrigger");
}
float CloudSettings::getMinimumDelayBetweenHintsSeconds() {
    return getFloat("MinimumDelayBetweenHints");
}
int32_t CloudSettings::getRateMeTimeTriggerHours() {
    return getInt("RateMeTimeTrigger");
}
int32_t CloudSettings::getRateMeSecondTimeTriggerHours() {
    return getInt("RateMeSecondTimeTrigger");
}
bool CloudSettings::getLevelAnimationEnabled() {
    return getBool("LevelAnimationEnabled");
}
int32_t CloudSettings::getAlfyPurrgemsHint() {
    return getInt("AlfyPurrgemsHint");
}
int32_t CloudSettings::getAlfyPurrgemsHintDelayHours() {
    return getInt("AlfyPurrgemsHintDelay");
}
int32_t CloudSettings::getRewardedSalesmanSession() {
    return getInt("RewardedSalesmanSession");
}
bool CloudSettings::getRewardedSalesmanRepeat() {
    return getBool("RewardedSalesmanRepeat");
}
int32_t CloudSettings::getRewardedSalesmanOffer1() {
    return getInt("RewardedSalesmanOffer1");
}
int32_t CloudSettings::getRewardedSalesmanOffer2() {
    return getInt("RewardedSalesmanOffer2");
}
bool CloudSettings::getSecondVisitorNotification() {
    return getBool("SecondVisitorNotification");
}
std::string CloudSettings::getSharePhotoMessage() {
    return getString("SharePhotoMessage");
}
float CloudSettings::getFlexibleMinigameMaxTransfer() {
    return getFloat("FlexibleMinigameMaxTransfer");
}
bool CloudSettings::getFlexibleMinigameStart() {
    return getBool("FlexibleMinigameStart");
}
float CloudSettings::getInteriorDiscount() {
    return getFloat("InteriorDiscount");
}
int32_t CloudSettings::getInteriorDiscountDuration() {
    return getInt("InteriorDiscountDuration");
}
// The key shares little with the method's name, so searching for one does not lead to the other.
int32_t CloudSettings::getRewardedSalesmanDelay() {
    return getInt("RewardedChanceFirstDelay");
}
bool CloudSettings::getInteriorAllInteriorsAvailability() {
    return getBool("InteriorAllInteriorsAvailability");
}
int32_t CloudSettings::getInteriorHintDelayMin() {
    return getInt("InteriorHintDelay");
}
bool CloudSettings::getHotelStarsEnabled() {
    return getBool("HotelStarsEnabled");
}
bool CloudSettings::getShopPackEnabled() {
    return getBool("ShopPackEnabled");
}
float CloudSettings::getShopPackDelayHours() {
    return getFloat("ShopPackDelay");
}
int32_t CloudSettings::getShortHintDelaySec() {
    return getInt("ShortHintDelay");
}
bool CloudSettings::getCatPromotionEnabled() {
    return getBool("CatPromotionEnabled");
}
int32_t CloudSettings::getDelayBetweenInteriorPromosHours() {
    return getInt("DelayBetweenInteriorPromos");
}
// The spelling is the same in the key, so a change to the string has to be made wherever the key
// is defined too.
int32_t CloudSettings::getDelayAferFirstExtensionMin() {
    return getInt("DelayAferFirstExtension");
}
int32_t CloudSettings::getNextInteriorPromoDelayHours() {
    return getInt("NextInteriorPromoDelay");
}
int32_t CloudSettings::getLongHintDelaySec() {
    return getInt("LongHintDelay");
}
bool CloudSettings::getCatGossip() {
    return getBool("CatGossip");
}
int32_t CloudSettings::getGossipDailyCap() {
    return getInt("GossipDailyCap");
}
int32_t CloudSettings::getNextGossipDelaySec() {
    return getInt("NextGossipDelay");
}
int32_t CloudSettings::getFirstGossipDelaySec() {
    return getInt("FirstGossipDelay");
}
int32_t CloudSettings::getTangramCoinsAmount() {
    return getInt("TangramCoinsAmount");
}
int32_t CloudSettings::getTangramLimitation() {
    return getInt("TangramLimitation");
}
int32_t CloudSettings::getNextTangramDelayMin() {
    return getInt("NextTangramDelay");
}
bool CloudSettings::getCatEmotionsEnabled() {
    return getBool("CatEmotionsEnabled");
}
int32_t CloudSettings::getNextEmotionDelaySec() {
    return getInt("NextEmotionDelay");
}
int32_t CloudSettings::getNextEmotionRandomSec() {
    return getInt("NextEmotionRandom");
}
int32_t CloudSettings::getEmotionDurationSec() {
    return getInt("EmotionDuration");
}
int32_t CloudSettings::getObjectEmotionCap() {
    return getInt("ObjectEmotionCap");
}
int32_t CloudSettings::getMaxDailyEmotionsObjects() {
    return getInt("MaxDailyEmotionsObjects");
}
bool CloudSettings::getAskIDFAAfterAds() {
    return getBool("AskIDFAAfterAds");
}
float CloudSettings::getAskIDFAAfterDelayHours() {
    return getFloat("AskIDFAAfterDelay");
}
bool CloudSettings::getChanceToGetMorePurrgems() {
    return getBool("ChanceToGetMorePurrgems");
}
int32_t CloudSettings::getFirstEmotionDelayMin() {
    return getInt("FirstEmotionDelay");
}
bool CloudSettings::getInteriorPromoButton() {
    return getBool("InteriorPromoButton");
}
int32_t CloudSettings::getInteriorPromoButtonDurationSec() {
    return getInt("InteriorPromoButtonDuration");
}
int32_t CloudSettings::getRewardedOfferDelaySec() {
    return getInt("RewardedOfferDelay");
}
int32_t CloudSettings::getCataClausState() {
    return getInt("CataClausState");
}
bool CloudSettings::getDailyWheelBonus() {
    return getBool("DailyWheelBonus");
}
int32_t CloudSettings::getCollectCoinsPushHoursDelay() {
    return getInt("CollectCoinsPushDelay");
}

// ---- Derived values -------------------------------------------------------------------------

int32_t CloudSettings::getDurationsBetweenSessions(const DateTime& now) {
    // Only the hour counts: 00:59 and 06:00 give the day value and 01:00 and 05:59 the night one,
    // if the night setting is on. That setting is read only during those hours.
    const int hour = now.hour();
    // Players sleep: from 01:00 to 05:59 the next session is expected much later.
    if (hour >= 1 && hour <= 5 && getBool("NightSessionTimeEnabled"))
        return getInt("NightDurationBetweenSessions");
    return getInt("DurationBetweenSessions");
}

float CloudSettings::getRefillBowlsPushMinutesDelay() {
    const auto& clock = platform().clock;
    // Without an installed clock, the system time in the local zone decides between day and night.
    const DateTime now = clock ? clock->now() : DateTime::localFromUnix(std::time(nullptr));
    // Leaves a fifth more than one session gap: a gap of 100 gives 120.
    return static_cast<float>(getDurationsBetweenSessions(now)) * 1.2f;
}

float CloudSettings::getCatVisitDuration(const DateTime& now) {
    // The gap between sessions times the places to fill, shared among the cats of a session: a gap
    // of 180 with 6 places and 4 cats gives 180 * 6 / 4 = 270. The casts come before the division,
    // so the fraction is kept.
    return static_cast<float>(getDurationsBetweenSessions(now)) *
           static_cast<float>(getExpectedCatsPlacesNumber()) / static_cast<float>(getSessionCatsSemiNumber());
}

float CloudSettings::getNextCatsVisitDelay(const DateTime& now) {
    // One visit length spread over the cats present at a moment: 270 with 3 cats gives a new visit
    // every 90. Like the length, it changes between day and night.
    return getCatVisitDuration(now) / static_cast<float>(getMomentCatsNumber());
}

float CloudSettings::getCatSilverCoinsAmount() {
    // The day's coins are divided by the sessions and then by the cats of a session: 1200 coins,
    // 10 sessions and 4 cats give 30 for each cat.
    return static_cast<float>(getDailySilverCoinsAmount()) / static_cast<float>(getDailySessionsCount()) /
           static_cast<float>(getSessionCatsSemiNumber());
}

float CloudSettings::getSilverCoinsTick(const DateTime& now) {
    // The time it takes to earn one coin: a visit of 270 that brings 30 coins gives one every 9.
    return getCatVisitDuration(now) / getCatSilverCoinsAmount();
}

float CloudSettings::getMaxFoodSize() {
    // With the mode on, a size of 2.5 gives 250. With it off the result is 100, and the size
    // setting is not read.
    return getOneBowlModeEnabled() ? getDoubleBowlSize() * 100.0f : 100.0f;
}

std::string CloudSettings::getKeyByNotificationType(int32_t type) {
    // Gives the stem to which getPushStart and getPushStop add "Start" or "Stop". Any number
    // outside 1 to 4, including 0 and negative ones, counts as the refill push.
    switch (type) {
        case 1:
            return "InteriorTutorialPush";
        case 2:
            return "SpecialGuestPush";
        case 3:
            return "CollectCoinsPush";
        case 4:
            return "PhotoTutorialPush";
        default:
            return "RefillBowlPush";
    }
}

namespace {

// "HH:MM", possibly wrapped in double quotes (a window may be served as "\"08:30\""); anything
// after a second colon is ignored.
bool parseTimeOfDay(std::string_view t, int64_t& hours, int64_t& minutes) {
    while (!t.empty() && t.front() == '"') t.remove_prefix(1);
    while (!t.empty() && t.back() == '"') t.remove_suffix(1);
    // Splits at the first colon: "08:30:15" gives the hours "08" and, after the cut at the second
    // colon below, the minutes "30". Text without a colon is refused.
    const size_t colon = t.find(':');
    if (colon == std::string_view::npos) return false;
    std::string_view minutesText = t.substr(colon + 1);
    // With no second colon find gives npos, and substr then keeps the whole rest.
    minutesText = minutesText.substr(0, minutesText.find(':'));
    // Checks only that each part is a whole number of 32 bits; 25:70 passes here, and the limits
    // of a clock are applied by checkServedValue.
    auto part = [](std::string_view s, int64_t& out) {
        return detail::parseDecimalLong(s, out) && out >= INT32_MIN && out <= INT32_MAX;
    };
    return part(t.substr(0, colon), hours) && part(minutesText, minutes);
}

// A range end as a designer would write it: whole numbers without an exponent.
std::string rangeEnd(double v) {
    // 100.0 is written as "100", while 0.5 goes to settingText. Below 1e15 a whole double converts
    // to int64_t exactly.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(int64_t(v));
    return CloudSettings::settingText(v);
}

}  // namespace

TimeSpan CloudSettings::readTimeOfDay(const std::string& key) {
    const std::string text = getString(key);
    int64_t hours = 0, minutes = 0;
    // A key known nowhere reads as an empty text, has no colon and throws, unlike the number
    // getters, which give 0.
    if (!parseTimeOfDay(text, hours, minutes))
        throw SettingParseError(key, text, "a time of day (hours:minutes)");
    // 08:30 becomes 8 hours of ticks plus 30 minutes of ticks, the span since midnight.
    return TimeSpan{hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute};
}

// The result is the reason for refusing the text; no result means that it is accepted. sync
// installs this as the service's value check, so its rules should stay at least as strict as the
// getters that later parse the same text.
std::optional<std::string> CloudSettings::checkServedValue(const std::string& key, const std::string& text) {
    const SettingDefault* d = findDefault(key);
    // A key without a default has nothing to be judged by and is let through.
    if (!d) return std::nullopt;
    // Both ends of the range are allowed, and a setting without a range takes any value. NaN would
    // pass these comparisons, so the float branch tests for finite numbers before it calls this.
    auto inRange = [&](double v) -> std::optional<std::string> {
        if (d->range && (v < d->range->min || v > d->range->max))
            return "outside " + rangeEnd(d->range->min) + " to " + rangeEnd(d->range->max);
        return std::nullopt;
    };
    // Comes before the tests by type, because the way a setting is read decides which text is
    // valid for it, whatever type its default has.
    if (d->reading == SettingReading::TimeOfDay) {
        int64_t hours = 0, minutes = 0;
        if (!parseTimeOfDay(text, hours, minutes) || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
            return std::string("not a time of day such as \"09:00\"");
        return std::nullopt;
    }
    // A setting read as a float is checked as one even when its default is a whole number, so 1.5
    // is not refused for it.
    const bool asFloat = d->reading == SettingReading::Float || d->type() == SettingType::Float ||
                         d->type() == SettingType::Double;
    if (asFloat) {
        float v = 0;
        try {
            v = parseFloat(text);
        } catch (const SettingParseError&) {
            return std::string("not a number in the float range");
        }
        if (!std::isfinite(v)) return std::string("not a finite number");
        return inRange(double(v));
    }
    switch (d->type()) {
        case SettingType::Int: {
            int64_t v = 0;
            // Tested in two steps to tell the reasons apart: "abc" is no whole number, while
            // 3000000000 is one but does not fit the 32 bits getInt allows.
            if (!detail::parseDecimalLong(text, v)) return std::string("not a whole number");
            if (v < INT32_MIN || v > INT32_MAX) return std::string("not a 32-bit whole number");
            return inRange(double(v));
        }
        case SettingType::Bool: {
            bool b = false;
            if (!detail::parseBoolText(text, b)) return std::string("not true or false");
            return std::nullopt;
        }
        // Other types are taken as they are, and a range would not be looked at for them.
        default:
            return std::nullopt;
    }
}

TimeSpan CloudSettings::getPushStart(int32_t type) {
    // Type 2 reads "SpecialGuestPushStart"; each stem therefore needs both a Start and a Stop
    // setting, or reading the time throws.
    return readTimeOfDay(getKeyByNotificationType(type) + "Start");
}

TimeSpan CloudSettings::getPushStop(int32_t type) {
    return readTimeOfDay(getKeyByNotificationType(type) + "Stop");
}

int32_t CloudSettings::getGiftDelay(const std::string& giftId) {
    // The key is put together from the id: "fish" reads "fishGiftDelay". An id with no such
    // setting gives 0.
    return getInt(giftId + "GiftDelay");
}

std::string CloudSettings::getShareText() {
    const auto& app = platform().appInfo;
    // Without app information, or on any platform but Android, the iOS text is used.
    const bool android = app && app->platformName() == "Android";
    return getString(android ? "ShareTextAndroid" : "ShareTextiOS");
}

}  // namespace pawvilla
