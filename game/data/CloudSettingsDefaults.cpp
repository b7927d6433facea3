// The built-in defaults of every remote setting. Keys are the service's own names and must stay
// letter for letter as they are (one of them really ends with a blank): the served documents and
// the scene data use them.
//
// Beside each numeric default stands the range a served value must lie in to be used; a value
// outside it keeps the default. Prices, counts and durations (in the unit of their getter) are
// never negative, probabilities and deviations lie within 0 and 1, and every number that a timing
// or a payment divides by is at least 1. The upper ends lie far beyond any sane tuning, so that a
// slip of the keyboard cannot stall the game or overflow its arithmetic.
#include <limits>

#include "game/data/CloudSettings.h"

namespace pawvilla {
namespace {

// Our own pages; the store link is the short link printed on the share card.
// Empty: the pages bundled with the game (a served web address replaces them).
constexpr const char* kTermsOfUseLink = "";
constexpr const char* kPrivacyPolicyLink = "";
constexpr const char* kStoreLink = "";
constexpr const char* kSharePhotoMessage = "Pawvilla.";

}  // namespace

const std::vector<SettingDefault>& CloudSettings::defaultsTable() {
    static const std::vector<SettingDefault> table{
        // Multiplies every catalogue price: never free, never out of reach.
        {"GoodsPriceCoefficient", double{1.0}, SettingRange{0.1, 10}},
        {"FirstLevelID", std::string{"TwoStoriedHouseScene"}},
        {"FirstInteriorExtensionPrice", int32_t{45}, SettingRange{0, 100000}},
        {"HalfInteriorPrice", int32_t{140}, SettingRange{0, 100000}},
        {"FullInteriorPrice", int32_t{190}, SettingRange{0, 100000}},
        {"InteriorExtensionPrice", int32_t{60}, SettingRange{0, 100000}},
        {"VisitLimitation", int32_t{100}, SettingRange{0, 10000}},
        {"VisitThreshold", double{50.0}, SettingRange{-1000, 1000}},
        {"ProbabilityToGetGold", float{0.1f}, SettingRange{0, 1}},
        {"MaxVisitors", int32_t{8}, SettingRange{0, 100}},
        {"GiftDelayFloat", double{0.2}, SettingRange{0, 60}},
        {"MaxTip", int32_t{0}, SettingRange{0, 100000}},
        {"ProbabilityToGetTip", int32_t{0}, SettingRange{0, 100}},  // percent
        {"SociabilityEffect", int32_t{10}, SettingRange{-1000, 1000}, SettingReading::Float},
        // The visit timing and the session plan divide by these five.
        {"DurationBetweenSessions", int32_t{300}, SettingRange{1, 10080}},
        {"DailySessionCount", int32_t{4}, SettingRange{1, 100}},
        {"DailySilverCoinsAmount", int32_t{280}, SettingRange{1, 1000000}},
        {"SessionCatsSemiNumber", int32_t{15}, SettingRange{1, 1000}},
        {"ExpectedCatsPlacesNumber", int32_t{3}, SettingRange{1, 100}},
        {"MomentCatsNumber", int32_t{3}, SettingRange{1, 100}},
        {"FoodDelayEffect", float{20.0f}, SettingRange{0, 1440}},
        {"FoodEffectCoefficient", float{5.0f}, SettingRange{-1000, 1000}},
        {"GoodsLikeCoefficient", float{5.0f}, SettingRange{-1000, 1000}},
        {"DelayDeviation", float{0.3f}, SettingRange{0, 1}},
        {"PaymentDeviation", float{0.3f}, SettingRange{0, 1}},
        {"VisitDurationDeviation", float{0.3f}, SettingRange{0, 1}},
        {"TimerStartDelay", int32_t{30}, SettingRange{0, 3600}},
        {"RefillBowlPushStart", std::string{"09:00"}, std::nullopt, SettingReading::TimeOfDay},
        {"RefillBowlPushStop", std::string{"21:00"}, std::nullopt, SettingReading::TimeOfDay},
        {"CollectCoinsPushStart", std::string{"09:00"}, std::nullopt, SettingReading::TimeOfDay},
        {"CollectCoinsPushStop", std::string{"21:00"}, std::nullopt, SettingReading::TimeOfDay},
        {"PhotoTutorialPushStart", std::string{"09:00"}, std::nullopt, SettingReading::TimeOfDay},
        {"PhotoTutorialPushStop", std::string{"21:00"}, std::nullopt, SettingReading::TimeOfDay},
        {"InteriorTutorialPushStart", std::string{"09:00"}, std::nullopt, SettingReading::TimeOfDay},
        {"InteriorTutorialPushStop", std::string{"21:00"}, std::nullopt, SettingReading::TimeOfDay},
        {"SpecialGuestPushStart", std::string{"09:00"}, std::nullopt, SettingReading::TimeOfDay},
        {"SpecialGuestPushStop", std::string{"21:00"}, std::nullopt, SettingReading::TimeOfDay},
        {"MinNotificationInterval", int32_t{15}, SettingRange{0, 10080}},
        {"NextNotificationDelay", int32_t{60}, SettingRange{0, 10080}},
        {"MinPushIntervalForOneTypeMessage", int32_t{48}, SettingRange{0, 8760}},
        {"PhotoTutorialPushDelay", int32_t{24}, SettingRange{0, 8760}},
        {"InteriorTutorialPushDelay", int32_t{48}, SettingRange{0, 8760}},
        {"FishItemGiftDelay", int32_t{2}, SettingRange{0, 365}},
        {"CarpetItemGiftDelay", int32_t{4}, SettingRange{0, 365}},
        {"PaperBallGiftDelay", int32_t{6}, SettingRange{0, 365}},
        {"Bowl5GiftDelay", int32_t{7}, SettingRange{0, 365}},
        {"FujiPictureGiftDelay", int32_t{8}, SettingRange{0, 365}},
        {"TangramItemGiftDelay", int32_t{9}, SettingRange{0, 365}},
        {"ShopReturnAfterItemSetUp", bool{true}},
        {"InventoryReturnAfterItemSetUp", bool{true}},
        {"ReturnAfterItemSetUp", bool{true}},
        {"UniqueCatsMaxNumber", int32_t{2}, SettingRange{0, 100}},
        {"EnableOneBowlMode", bool{false}},
        {"DoubleBowlSize", float{1.5f}, SettingRange{0.1, 10}},
        {"InterstitialAdsFrequency", int32_t{3}, SettingRange{1, 1000}},
        {"InterstitialAdsDailyCapping", int32_t{2}, SettingRange{0, 1000}},
        {"InterstitialAdsIsForced", bool{false}},
        {"BackToSceneTimeThreshold", int32_t{10}, SettingRange{0, 10080}},
        {"RewardedAmount", int32_t{2}, SettingRange{0, 10000}},
        {"InterstitialAdsHardStart", bool{false}},
        {"TermsOfUseLink", std::string{kTermsOfUseLink}},
        {"PrivacyPolicyLink", std::string{kPrivacyPolicyLink}},
        {"GoldExchangeRate", int32_t{40}, SettingRange{1, 100000}},
        {"WheelOfFortune5Sectors", bool{false}},
        {"WheelProbabilityAspect", float{2.0f}, SettingRange{0, 100}},
        {"RewardedWheel", bool{true}},
        {"ShareTextAndroid", std::string{kStoreLink}},
        {"ShareTextiOS", std::string{""}},
        {"UniqueCatsDelay", int32_t{1}, SettingRange{0, 8760}},
        {"FirstMinigameDelay", int32_t{6}, SettingRange{0, 8760}},
        {"NextMinigameDelay", int32_t{18}, SettingRange{0, 8760}},
        {"HintTimeTrigger", int32_t{10}, SettingRange{0, 86400}},
        {"MinimumDelayBetweenHints", int32_t{30}, SettingRange{0, 86400}, SettingReading::Float},
        {"RateMeTimeTrigger", int32_t{24}, SettingRange{0, 87600}},
        {"RateMeSecondTimeTrigger", int32_t{48}, SettingRange{0, 87600}},
        {"LevelAnimationEnabled", bool{true}},
        {"AlfyPurrgemsHint", int32_t{2}, SettingRange{0, 2147483647}},  // bit mask
        {"AlfyPurrgemsHintDelay", int32_t{0}, SettingRange{0, 87600}},
        {"RewardedSalesmanSession", int32_t{3}, SettingRange{0, 100000}},
        {"RewardedSalesmanRepeat", bool{false}},
        {"RewardedSalesmanOffer1", int32_t{20}, SettingRange{0, 1000000}},
        {"RewardedSalesmanOffer2", int32_t{40}, SettingRange{0, 1000000}},
        {"SecondVisitorNotification", bool{false}},
        {"SharePhotoMessage", std::string{kSharePhotoMessage}},
        {"FlexibleMinigameMaxTransfer", float{2.0f}, SettingRange{0, 100}},
        {"FlexibleMinigameStart", bool{true}},
        {"InteriorDiscount", float{1.0f}, SettingRange{0.1, 10}},  // divides
        {"InteriorDiscountDuration", int32_t{8}, SettingRange{0, 8760}},
        {"RewardedChanceFirstDelay", int32_t{0}, SettingRange{0, 525600}},
        {"InteriorAllInteriorsAvailability", bool{false}},
        {"InteriorHintDelay", int32_t{960}, SettingRange{0, 525600}},
        {"UniqueCatsInterval", int32_t{480}, SettingRange{0, 525600}},
        {"HotelStarsEnabled", bool{false}},
        {"ShopPackEnabled", bool{true}},
        {"ShopPackDelay", int32_t{36}, SettingRange{0, 87600}, SettingReading::Float},
        {"NightSessionTimeEnabled", bool{true}},
        {"NightDurationBetweenSessions", int32_t{1000}, SettingRange{1, 10080}},
        {"ShortHintDelay", int32_t{2}, SettingRange{0, 86400}},
        {"CatPromotionEnabled", bool{true}},
        {"DelayBetweenInteriorPromos", int32_t{18}, SettingRange{0, 87600}},
        {"DelayAferFirstExtension", int32_t{120}, SettingRange{0, 525600}},
        {"NextInteriorPromoDelay", int32_t{48}, SettingRange{0, 87600}},
        {"LongHintDelay", int32_t{8}, SettingRange{0, 86400}},
        {"CatGossip", bool{true}},
        {"GossipDailyCap", int32_t{1}, SettingRange{0, 1000}},
        {"NextGossipDelay", int32_t{3600}, SettingRange{0, 31536000}},
        {"FirstGossipDelay", int32_t{3600}, SettingRange{0, 31536000}},
        {"TangramCoinsAmount", int32_t{30}, SettingRange{0, 1000000}},
        {"TangramLimitation", int32_t{1}, SettingRange{0, 1000}},
        {"NextTangramDelay", int32_t{500}, SettingRange{0, 525600}},
        {"CatEmotionsEnabled", bool{true}},
        {"NextEmotionDelay", int32_t{20}, SettingRange{0, 86400}},
        {"NextEmotionRandom", int32_t{10}, SettingRange{0, 86400}},
        {"EmotionDuration", int32_t{10}, SettingRange{0, 86400}},
        {"ObjectEmotionCap", int32_t{1}, SettingRange{0, 1000}},
        {"MaxDailyEmotionsObjects", int32_t{2}, SettingRange{0, 100}},
        {"AskIDFAAfterAds", bool{false}},
        // The largest float means never.
        {"AskIDFAAfterDelay", std::numeric_limits<float>::max(),
         SettingRange{0, std::numeric_limits<float>::max()}},
        {"ChanceToGetMorePurrgems", bool{true}},
        {"FirstEmotionDelay", int32_t{5}, SettingRange{0, 10080}},
        {"InteriorPromoButton", bool{true}},
        {"InteriorPromoButtonDuration", int32_t{3600}, SettingRange{0, 31536000}},
        {"RewardedOfferDelay", int32_t{0}, SettingRange{0, 31536000}},
        {"ChristmasCats", bool{false}},
        {"CataClausState", int32_t{0}, SettingRange{0, 100}},
        {"DailyWheelBonus", bool{false}},
        // Read only by setting switches that scene data names.
        {"LevelExtensionAbility", bool{true}},
        {"AskForReview", bool{true}},
        {"InteriorSacura", bool{false}},
        {"InteriorLeaf", bool{false}},
        {"InteriorButterfly", bool{false}},
        {"InteriorSnow", bool{false}},
        {"ChristmasDecoration", bool{false}},
        // Registered with the rest, though no code path reads them.
        {"ShareText", std::string{kStoreLink}},
        {"GeneralSessionTime", float{3.0f}, SettingRange{0, 1440}},
        {"EmptyPlaceFactor", float{0.7f}, SettingRange{0, 100}},
        {"CollectCoinsPushDelay", int32_t{4}, SettingRange{0, 8760}},
        {"FoodNotificationFrequency ", int32_t{2}, SettingRange{0, 1000}},
        {"HowToAskNotificationPermission", int32_t{0}},
    };
    return table;
}

}  // namespace pawvilla
