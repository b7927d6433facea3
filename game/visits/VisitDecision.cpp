#include "game/visits/VisitDecision.h"

#include <cmath>
#include <optional>

#include "base/Log.h"
#include "base/Random.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/food/FoodShare.h"
#include "game/goods/Bowl.h"
#include "game/visits/HatPicker.h"
#include "game/visits/UniqueCatCondition.h"
#include "game/visits/VisitSeating.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

DateTime now() {
    return platform().clock->now();
}

// Rows: Choleric, Sanguine, Phlegmatic, Melancholic; columns: House, Game, Bed.
constexpr int kGoodsLike[4][3] = {{-1, 1, -1}, {1, 1, 1}, {1, 0, 1}, {1, -1, 0}};

// The reference food's price; 0 when the catalogue lacks it (the food term then counts nothing).
float referenceFoodPrice() {
    auto bowl = GameState::getBowlById(kReferenceBowlId);
    return bowl ? float(bowl->getAbsPrice()) : 0.0f;
}

std::string joinTime(const DateTime& t) {
    return t.toIsoString();
}

// The first launch, parsed once for each stored text: a replay asks for it for every candidate,
// and most candidates of the replay's first days stop at the delays it sets.
struct ParsedFirstLaunch {
    std::string text;
    DateTime parsed;
};

std::optional<DateTime> firstLaunch() {
    ParsedFirstLaunch& memo = gameContext().get<ParsedFirstLaunch>();
    std::string stored = platform().store->getString(Keys::firstLaunch, "");
    if (stored.empty()) return std::nullopt;
    if (stored != memo.text) {
        memo.parsed = GameState::string2DateTime(stored);
        memo.text = std::move(stored);
    }
    return memo.parsed;
}

}  // namespace

int goodsLikeTerm(Temperament temperament, ActivityType activity) {
    const int row = int(temperament);
    const int column = int(activity);
    if (row < 0 || row > 3 || column < 0 || column > 2) return 0;
    return kGoodsLike[row][column];
}

float sociabilityTerm(float effect, int32_t maxVisitors, int32_t sociability, int32_t activeCats) {
    const float f = float(maxVisitors - 1);
    return effect * (f - std::abs(f / 100.0f * float(sociability) - float(activeCats))) / f;
}

float foodTerm(float effect, Temperament temperament, float bowlPrice, float referencePrice) {
    const float share = referencePrice > 0 ? bowlPrice / referencePrice : 0.0f;
    return temperament == Temperament::Choleric ? effect * (1.0f - share) : effect * share;
}

namespace {
struct HeldDelays {
    const HeldLaunchDelays* innermost = nullptr;
};

const HeldLaunchDelays*& innermostHeld() {
    return gameContext().get<HeldDelays>().innermost;
}
}  // namespace

HeldLaunchDelays::HeldLaunchDelays(const DateTime& currentTime)
    : at_(currentTime), delays_(LaunchDelays::at(currentTime)), outer_(innermostHeld()) {
    innermostHeld() = this;
}

HeldLaunchDelays::~HeldLaunchDelays() {
    innermostHeld() = outer_;
}

const LaunchDelays* HeldLaunchDelays::find(const DateTime& currentTime) {
    const HeldLaunchDelays* held = innermostHeld();
    return held && held->at_ == currentTime ? &held->delays_ : nullptr;
}

LaunchDelays LaunchDelays::at(const DateTime& currentTime) {
    if (const LaunchDelays* held = HeldLaunchDelays::find(currentTime)) return *held;
    LaunchDelays d;
    const std::optional<DateTime> launched = firstLaunch();
    if (launched) d.daysSinceFirstLaunch = (currentTime - *launched).days();
    d.hoursSinceFirstLaunch = (currentTime - launched.value_or(DateTime::minValue())).totalHours();
    d.session = GameState::getSessionNumber();
    return d;
}

bool LaunchDelays::guestsWaitOver() const {
    return hoursSinceFirstLaunch >= double(CloudSettings::getUniqueCatsDelayHours());
}

bool tryToVisit(const Cat& cat, ItemWithCells& item, int32_t activeCats, const DateTime& currentTime,
                bool force, const std::vector<std::string>* animations, bool blackList) {
    // A new player meets the cats a few at a time: the delays after the first launch come first.
    // (The bowl the item eats from is looked up only once the gates are passed: finding it reads
    // the placements, and most candidates stop here.)
    const LaunchDelays delays = LaunchDelays::at(currentTime);
    if (!delays.letIn(cat)) return false;

    // A cat comes only so often a day, unless the visit is forced.
    if (!force && GameState::getTodayCatVisits(cat.id, currentTime) >= CloudSettings::getVisitLimitation())
        return false;

    // Special guests wait longer after the first launch, share a daily limit and may have a
    // rule of their own.
    std::unique_ptr<IUniqueCatCondition> condition;
    if (cat.type == CatType::Unique && !force) {
        if (!delays.guestsWaitOver()) return false;
        if (GameState::getTodayUniqueCatsVisits(currentTime) >= CloudSettings::getMaxUniqueCatsPerDay())
            return false;
        condition = UniqueCatConditions::createFor(cat);
        if (condition && !condition->isItPossibleToVisit(currentTime, cat, item)) return false;
    }

    Bowl* bowl = item.getNearestBowl();

    // The score: a random draw plus how much this cat likes company, the food in the nearest bowl
    // and this kind of item.
    float score = float(Random::shared().range(0, 100));
    if (!force) {
        const int32_t maxVisitors = CloudSettings::getMaxVisitors();
        // A house that holds one cat (or none) leaves no room to prefer: only forced visits.
        if (maxVisitors <= 1) return false;
        score +=
            sociabilityTerm(CloudSettings::getSociabilityEffect(), maxVisitors, cat.sociability, activeCats);
        score += foodTerm(CloudSettings::getFoodEffectCoefficient(), cat.temperament,
                          bowl ? float(bowl->getAbsPrice()) : 0.0f, referenceFoodPrice());
        score += CloudSettings::getGoodsLikeCoefficient() *
                 float(goodsLikeTerm(cat.temperament, item.activityType));
    }

    // Only a score above the threshold brings the cat; a forced visit always comes.
    if (log::willWrite(LogLevel::Debug))
        log::debug("TryToVisit: " + joinTime(currentTime) + " " + std::to_string(cat.id) + " " + item.id +
                   " " + std::to_string(score));
    if (!(score > CloudSettings::getVisitThreshold()) && !force) return false;

    // A free cell (any cell when forced), tried in random order, with an animation both the cell
    // and the cat can play.
    std::vector<std::string> cells = item.getNotOccupiedCells();
    if (force && cells.empty()) cells = item.getAllCellsIds();
    Random::shared().shuffle(cells);
    static const std::vector<std::string> noFilter;
    const std::vector<std::string>& filter = animations ? *animations : noFilter;
    std::string cell;
    std::string animation;
    for (const std::string& candidate : cells) {
        if (auto chosen = item.generateAnimation(candidate, cat, filter, blackList);
            chosen && !chosen->empty()) {
            cell = candidate;
            animation = *chosen;
            break;
        }
    }
    if (log::willWrite(LogLevel::Debug)) {
        log::debug("Selected animation " + animation);
        log::debug("Selected cell " + cell);
    }
    if (cell.empty()) return false;

    // How long the cat stays: the typical stay at this time, spread by the deviation either way.
    const float typical = CloudSettings::getCatVisitDuration(currentTime);
    const float spread = typical * CloudSettings::getVisitDurationDeviation();
    const float minutes = typical + Random::shared().range(-spread, spread);

    // Its share of food, in proportion to its stay; a cat that finds no food does not stay.
    bool fed = false;
    if (bowl) {
        const float share = visitFoodShare(minutes, currentTime);
        // A share below nothing would put food into the bowl.
        fed = GameState::spendFood(std::max(share, 0.0f), bowl->getSpaceId());
    }
    if (!fed && !force) return false;

    // The imitating guest borrows another cat's look.
    int32_t imitationCatId = 0;
    std::string imitationAnimation;
    if (cat.id == kImitatingGuestId && condition) {
        if (auto* imitating = dynamic_cast<ImitatingCondition*>(condition.get())) {
            imitationCatId = imitating->getCatId(currentTime);
            if (imitationCatId != 0) imitationAnimation = imitating->getAnimation();
        }
    }

    // The stay as decided, for anyone following the visits in the debug log.
    if (log::willWrite(LogLevel::Debug)) {
        log::debug("Visit time minutes: " + std::to_string(minutes));
        log::debug("Visit start time: " + joinTime(currentTime));
    }

    // A holiday hat; cats in houses go without.
    std::string hat;
    if (auto picture = HatPicker::getRandomHat(); picture && item.activityType != ActivityType::House)
        hat = HatPicker::hatName(*picture);

    // A borrowed look stays until the player uncovers it.
    const bool imitating = imitationCatId != 0 && imitationCatId != cat.id && !imitationAnimation.empty();
    const bool caught = !imitating;

    // Record it before seating, so the visit survives a crash in the frame that shows it.
    const auto visit = GameState::saveCatVisit(cat, cell, currentTime.addMinutes(minutes), currentTime,
                                               animation, imitationCatId, imitationAnimation, caught, hat);
    if (!visit) return false;

    // Seat the cat; a live arrival shows its effect, a replayed one does not.
    const bool live = std::abs((currentTime - now()).totalSeconds()) < 5.0;
    VisitSeating::setCat(item, double(minutes) * 60.0, live, currentTime, *visit);

    // The guest's rule learns that it came (it may space out its next visit).
    if (condition) condition->afterAppearanceAction();
    return true;
}

}  // namespace pawvilla
