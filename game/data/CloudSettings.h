#pragma once
// Remote tuning of the game. Every number that shapes play (prices, the visit model's weights,
// delays, caps) is a named setting served by the remote settings service, with a built-in default
// that applies until fetched values are activated. The whole game reads them through this facade.
//
// Getters never cache: each call reads the service, so a value activated mid-session is seen by
// the next read. The one exception is the snapshot of the ten settings the visit model reads the
// most (CachedSettings), which the visit replay holds while it runs.
//
// Served values are checked when they are activated (checkServedValue): one that its getter could
// not use, or that lies outside the range documented beside its default, is dropped and that
// key keeps its default. A getter that still meets unreadable text throws SettingParseError.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "game/data/CachedSettings.h"
#include "game/data/SettingParseError.h"

namespace pawvilla {

// A built-in default keeps the type it was authored with; the service only ever sees its text.
using SettingValue = std::variant<int32_t, float, double, bool, std::string>;

enum class SettingType { Int, Float, Double, Bool, Text };

// How the getters read a setting, where that is not simply the type of its default.
enum class SettingReading {
    AsDefault,
    Float,      // an integer default read as a float
    TimeOfDay,  // "HH:MM", hours 0 to 23 and minutes 0 to 59
};

// The values a numeric setting may take, both ends included. Without one an integer setting may
// take any 32-bit value and a float any finite one.
struct SettingRange {
    double min;
    double max;
};

struct SettingDefault {
    std::string key;
    SettingValue value;
    std::optional<SettingRange> range{};
    SettingReading reading = SettingReading::AsDefault;

    SettingType type() const { return static_cast<SettingType>(value.index()); }
};

class CloudSettings {
public:
    CloudSettings() = delete;

    // ---- Lifecycle -----------------------------------------------------------------------

    // Registers the defaults with the service, starts the one fetch of this process (no cached
    // values accepted), activates what arrives, and then runs the follow-up step on the main
    // thread through MainThreadQueue. Later calls in the same process do nothing.
    static void sync(bool firstLaunch);

    // Takes a fresh snapshot of the ten visit-model settings (dropping any older one first).
    static void cacheSettings();
    static void cleanCachedSettings();
    // The current snapshot, or null when none is held.
    static const CachedSettings* settings();

    // Called on the main thread by the first-launch step to ask the player for permission to
    // post notifications. The notification planner installs it; without it the step only logs.
    static void setNotificationPermissionRequest(std::function<void()> request);
    // Raised on the main thread once a fetch has ended (its values, if any, are active then).
    static Event<>& fetchFinished();

    // Forgets the snapshot, the hook and that a sync ran, so a test starts from a clean process.
    static void reset();

    // ---- The defaults table --------------------------------------------------------------

    static const std::vector<SettingDefault>& defaultsTable();
    // The built-in default of one key, or null when the table has no such key.
    static const SettingDefault* findDefault(std::string_view key);
    // How a typed default is handed to the service: "true"/"false", decimal integers, and the
    // shortest text that reads back as the same float or double.
    static std::string settingText(const SettingValue& value);

    // Why a served text cannot be used for this setting ("not a whole number", "outside 1 to
    // 1000"), or none when its getter can use it. Keys without a default are not judged here:
    // no getter reads them. The game and the simulator judge settings by this alone.
    static std::optional<std::string> checkServedValue(const std::string& key, const std::string& text);

    // ---- Typed access --------------------------------------------------------------------

    // The served text (or the default's text); "" when the key is unknown.
    static std::string getString(const std::string& key);
    // "true" or "false" in any letter case; an unknown key reads false.
    static bool getBool(const std::string& key);
    // A decimal 64-bit integer; an unknown key reads 0.
    static int64_t getLong(const std::string& key);
    // getLong narrowed to 32 bits; a value outside that range fails.
    static int32_t getInt(const std::string& key);
    // parseFloat of the text; an unknown key reads 0.
    static float getFloat(const std::string& key);

    // Every "," becomes "." first, then the text is read as an en-US number allowing blanks
    // around it, a leading or trailing sign, parentheses for negative, a decimal point, an
    // exponent, thousands separators and a "$" sign. Throws SettingParseError otherwise, and also
    // when the number lies beyond the float range.
    static float parseFloat(std::string_view text);

    // ---- One getter per setting ----------------------------------------------------------

    static float getGoodsPriceCoefficient();  // snapshot
    static std::string getFirstLevel();
    static int32_t getFirstInteriorExtensionPrice();
    static int32_t getHalfInteriorPrice();
    static int32_t getFullInteriorPrice();
    static int32_t getInteriorExtensionPrice();
    static int32_t getVisitLimitation();  // snapshot
    static float getVisitThreshold();     // snapshot
    static float getProbabilityToGetGold();
    static int32_t getMaxVisitors();  // snapshot
    static float getGiftTimeDelaySec();
    static int32_t getMaxTip();
    static int32_t getProbabilityToGetTip();
    static float getSociabilityEffect();  // snapshot
    static int32_t getDailySessionsCount();
    static int32_t getDailySilverCoinsAmount();
    static int32_t getSessionCatsSemiNumber();
    static int32_t getExpectedCatsPlacesNumber();
    static int32_t getMomentCatsNumber();
    static float getFoodDelayEffect();
    static float getFoodEffectCoefficient();  // snapshot
    static float getGoodsLikeCoefficient();   // snapshot
    static float getDelayDeviation();
    static float getPaymentDeviation();
    static float getVisitDurationDeviation();
    static int32_t getTimerStartDelay();
    static int32_t getMinNotificationIntervalMin();
    static int32_t getNextNotificationDelayMin();
    static int32_t getMinPushIntervalForOneTypeMessages();
    static int32_t getPhotoTutorialPushHoursDelay();
    static int32_t getInteriorTutorialPushHoursDelay();
    static int32_t getCollectCoinsPushHoursDelay();
    static bool getShopReturnAfterItemSetUp();
    static bool getInventoryReturnAfterItemSetUp();
    static bool getReturnAfterItemSetUp();
    static int32_t getMaxUniqueCatsPerDay();  // snapshot
    static bool getOneBowlModeEnabled();
    static float getDoubleBowlSize();
    static int32_t getInterstitialAdsFrequency();
    static int32_t getInterstitialAdsDailyCapping();
    static bool getInterstitialAdsIsForced();
    static int32_t getBackToSceneTimeThreshold();
    static int32_t getRewardedAmount();
    static bool getInterstitialAdsHardStart();
    static std::string getTermsOfUseLink();
    static std::string getPrivacyPolicyLink();
    static int32_t getGoldExchangeRate();
    static bool getWheelOfFortune5Sectors();
    static float getWheelProbabilityAspect();
    static bool getRewardedWheel();
    static int32_t getUniqueCatsDelayHours();  // snapshot
    static int32_t getFirstMinigameDelayHours();
    static int32_t getNextMinigameDelayHours();
    static int32_t getHintTimeTriggerSeconds();
    static float getMinimumDelayBetweenHintsSeconds();
    static int32_t getRateMeTimeTriggerHours();
    static int32_t getRateMeSecondTimeTriggerHours();
    static bool getLevelAnimationEnabled();
    static int32_t getAlfyPurrgemsHint();
    static int32_t getAlfyPurrgemsHintDelayHours();
    static int32_t getRewardedSalesmanSession();
    static bool getRewardedSalesmanRepeat();
    static int32_t getRewardedSalesmanOffer1();
    static int32_t getRewardedSalesmanOffer2();
    static bool getSecondVisitorNotification();
    static std::string getSharePhotoMessage();
    static float getFlexibleMinigameMaxTransfer();
    static bool getFlexibleMinigameStart();
    static float getInteriorDiscount();
    static int32_t getInteriorDiscountDuration();
    static int32_t getRewardedSalesmanDelay();
    static bool getInteriorAllInteriorsAvailability();
    static int32_t getInteriorHintDelayMin();
    static int32_t getUniqueCatsIntervalMin();  // snapshot
    static bool getHotelStarsEnabled();
    static bool getShopPackEnabled();
    static float getShopPackDelayHours();
    static int32_t getShortHintDelaySec();
    static bool getCatPromotionEnabled();
    static int32_t getDelayBetweenInteriorPromosHours();
    static int32_t getDelayAferFirstExtensionMin();
    static int32_t getNextInteriorPromoDelayHours();
    static int32_t getLongHintDelaySec();
    static bool getCatGossip();
    static int32_t getGossipDailyCap();
    static int32_t getNextGossipDelaySec();
    static int32_t getFirstGossipDelaySec();
    static int32_t getTangramCoinsAmount();
    static int32_t getTangramLimitation();
    static int32_t getNextTangramDelayMin();
    static bool getCatEmotionsEnabled();
    static int32_t getNextEmotionDelaySec();
    static int32_t getNextEmotionRandomSec();
    static int32_t getEmotionDurationSec();
    static int32_t getObjectEmotionCap();
    static int32_t getMaxDailyEmotionsObjects();
    static bool getAskIDFAAfterAds();
    static float getAskIDFAAfterDelayHours();
    static bool getChanceToGetMorePurrgems();
    static int32_t getFirstEmotionDelayMin();
    static bool getInteriorPromoButton();
    static int32_t getInteriorPromoButtonDurationSec();
    static int32_t getRewardedOfferDelaySec();
    static int32_t getCataClausState();
    static bool getDailyWheelBonus();

    // The asking strategy is fixed; the setting of that name is deliberately not read.
    static int32_t getHowToAskNotificationPermission() { return 0; }

    // ---- Derived values ------------------------------------------------------------------

    // Minutes between two sessions: the night gap for hours 1 to 5 when night time is enabled.
    static int32_t getDurationsBetweenSessions(const DateTime& now);
    // getDurationsBetweenSessions × 1.2 at the current time, in minutes.
    static float getRefillBowlsPushMinutesDelay();
    // Minutes a cat stays: gap × expected places / cats per session.
    static float getCatVisitDuration(const DateTime& now);
    static float getNextCatsVisitDelay(const DateTime& now);
    // Silver one visit should pay.
    static float getCatSilverCoinsAmount();
    // Minutes of visit per silver coin.
    static float getSilverCoinsTick(const DateTime& now);
    // Food a full bowl holds.
    static float getMaxFoodSize();

    // Key prefix of a notification kind's time window (kinds without one share the refill window).
    static std::string getKeyByNotificationType(int32_t type);
    // Start and end of a notification kind's time window, as a time of day.
    static TimeSpan getPushStart(int32_t type);
    static TimeSpan getPushStop(int32_t type);
    // Days before a cat may bring the signature gift with this id.
    static int32_t getGiftDelay(const std::string& giftId);
    // The share link of the platform the game runs on.
    static std::string getShareText();

private:
    static TimeSpan readTimeOfDay(const std::string& key);
};

}  // namespace pawvilla
