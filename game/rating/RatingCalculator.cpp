/*
 * Rates the place in five parts of 0 to 1 and adds them to a total of 0.5 to 5. The compute
 * functions gather counts and prices from GameState and hand them to the pure formula functions;
 * part() and keptTotal() hold the results in RatingMemory, where a negative value means not
 * computed yet. Getters reuse a kept part unless told to recalculate. A part computed through its
 * getter leads to checkLastShownRating(), which compares the total with the one last shown and
 * asks for the rating to be shown when they differ enough.
 */
#include "game/rating/RatingCalculator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "game/cats/Cat.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlacedItemContainer.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/LevelHooks.h"
#include "game/level/PlacingScript.h"
#include "platform/Platform.h"

namespace pawvilla {

// With a best price of 10, a served price of 4 gives 0.5, 5 to 9 gives 0.75 and 10 gives 1;
// exactly half the best price already belongs to the upper step. Food with no served price above
// zero gives 0.25.
float RatingCalculator::foodFormula(float foodInBowls, int bestPrice, int servedPrice) {
    if (foodInBowls <= 0) return 0;
    if (servedPrice <= 0) return 0.25f;
    if (servedPrice >= bestPrice) return 1;
    return float(bestPrice) * 0.5f > float(servedPrice) ? 0.5f : 0.75f;
}

float RatingCalculator::interiorFormula(bool startingRoom, bool expanded) {
    return (startingRoom ? 0.25f : 0.75f) + (expanded ? 0.25f : 0.0f);
}

// Large items and distinct activity kinds add up, capped at 4: one large item among items of two
// kinds gives 3, so 0.75.
float RatingCalculator::objectsFormula(int items, int large, int activityTypes) {
    if (items <= 0) return 0;
    const int n = large + activityTypes;
    return n <= 0 ? 0.0f : float(std::min(n, 4)) * 0.25f;
}

float RatingCalculator::visitorsFormula(int v) {
    if (v < 10) return 0;
    if (v < 20) return 0.25f;
    if (v < 30) return 0.5f;
    if (v < 50) return 0.75f;
    return 1;
}

float RatingCalculator::capacityFormula(int c) {
    if (c <= 0) return 0;
    if (c <= 2) return 0.25f;
    if (c <= 6) return 0.5f;
    if (c <= 9) return 0.75f;
    return 1;
}

float RatingCalculator::totalFormula(float food, float interior, float objects, float visitors,
                                     float capacity) {
    // Rounds to the nearest quarter, so 1 + 0.75 + 0.5 + 0.25 + 0.5 stays 3; the next line lifts a
    // sum of 0 or 0.25 to 0.5.
    const float sum = std::round((food + interior + objects + visitors + capacity) * 4.0f) / 4.0f;
    return std::max(sum, 0.5f);
}

// Values between two quarters go to the higher picture: 0.3 gives 4.
int RatingCalculator::starPicture(float f) {
    if (f <= 0) return 0;
    if (f <= 0.25f) return 2;
    if (f <= 0.5f) return 4;
    if (f <= 0.75f) return 6;
    return 8;
}

bool RatingCalculator::enabled() {
    return CloudSettings::getHotelStarsEnabled();
}

RatingMemory& RatingCalculator::memory() {
    auto& held = GameState::context().rating;
    if (!held) held = std::make_shared<RatingMemory>();
    return *held;
}

namespace {

float computeFood() {
    const float inBowls = GameState::getAllAvailableFood();
    int best = 0;
    for (const auto& bowl : GameState::getBowls()) best = std::max(best, bowl->getAbsPrice());
    int served = 0;
    for (const Location& l : GameState::getAllPlacedBowls().locations) {
        if (GameState::getAvailableFood(l.space_id) <= 0) continue;
        if (auto bowl = GameState::getBowlById(l.item_id)) served = std::max(served, bowl->getAbsPrice());
    }
    return RatingCalculator::foodFormula(inBowls, best, served);
}

float computeInterior() {
    const std::string level = GameState::getLevel();
    return RatingCalculator::interiorFormula(level == CloudSettings::getFirstLevel(),
                                             GameState::isLevelExpanded(level));
}

std::vector<std::shared_ptr<ItemWithCells>> placedItems() {
    std::vector<std::shared_ptr<ItemWithCells>> out;
    for (const Location& l : GameState::getAllPlacedItems().locations)
        if (auto item = GameState::getItemById(l.item_id)) out.push_back(std::move(item));
    return out;
}

float computeObjects() {
    const auto items = placedItems();
    int large = 0;
    std::set<ActivityType> kinds;
    for (const auto& item : items) {
        if (item->largeItem) ++large;
        kinds.insert(item->activityType);
    }
    return RatingCalculator::objectsFormula(int(items.size()), large, int(kinds.size()));
}

float computeVisitors() {
    int visitors = 0;
    // Counts cats, not visits: a cat that came five times adds one.
    for (const auto& cat : GameState::getAllCats())
        if (GameState::getVisitsForCat(cat->id) > 0) ++visitors;
    return RatingCalculator::visitorsFormula(visitors);
}

float computeCapacity() {
    int cells = 0;
    for (const auto& item : placedItems()) cells += int(item->getAllCellsIds().size());
    return RatingCalculator::capacityFormula(cells);
}

float part(float& kept, bool recalc, float (*compute)()) {
    if (!RatingCalculator::enabled()) return 0;
    if (!recalc && kept >= 0) return kept;
    // Stored before the check, because keptTotal() reads it from memory. When ratings are disabled
    // the function has already returned and the kept value is untouched.
    kept = compute();
    RatingCalculator::checkLastShownRating();
    return kept;
}

// The total from the kept parts; a part not computed yet is computed without a check.
float keptTotal() {
    RatingMemory& m = RatingCalculator::memory();
    auto kept = [](float& v, float (*compute)()) {
        // v refers into the memory, so a part computed here stays for later calls. The compute
        // functions are used directly because the getters would start another check from inside a
        // check.
        if (v < 0) v = compute();
        return v;
    };
    return RatingCalculator::totalFormula(kept(m.food, computeFood), kept(m.interior, computeInterior),
                                          kept(m.objects, computeObjects), kept(m.visitors, computeVisitors),
                                          kept(m.capacity, computeCapacity));
}

}  // namespace

float RatingCalculator::getFoodRating(bool recalc) {
    return part(memory().food, recalc, computeFood);
}
float RatingCalculator::getInteriorRating(bool recalc) {
    return part(memory().interior, recalc, computeInterior);
}
float RatingCalculator::getObjectsRating(bool recalc) {
    return part(memory().objects, recalc, computeObjects);
}
float RatingCalculator::getVisitorsRating(bool recalc) {
    return part(memory().visitors, recalc, computeVisitors);
}
float RatingCalculator::getCapacityRating(bool recalc) {
    return part(memory().capacity, recalc, computeCapacity);
}

float RatingCalculator::getTotalRating(bool recalc) {
    if (!enabled()) return 0;
    if (!recalc) return keptTotal();
    RatingMemory& m = memory();
    // All five are refreshed before the single check, so it does not compare a mix of new and old
    // parts.
    m.food = computeFood();
    m.interior = computeInterior();
    m.objects = computeObjects();
    m.visitors = computeVisitors();
    m.capacity = computeCapacity();
    checkLastShownRating();
    return keptTotal();
}

float RatingCalculator::lastShownRating() {
    RatingMemory& m = memory();
    if (!m.lastShownLoaded) {
        const float stored = platform().store->getFloat(Keys::lastShownRating, -1.0f);
        // A NaN or infinite value would pass the difference test in checkLastShownRating() as a
        // change, so it counts as nothing shown yet.
        m.lastShown = std::isfinite(stored) ? stored : -1.0f;
        m.lastShownLoaded = true;
    }
    return m.lastShown;
}

void RatingCalculator::setLastShownRating(float rating) {
    RatingMemory& m = memory();
    m.lastShown = rating;
    m.lastShownLoaded = true;
    platform().store->setFloat(Keys::lastShownRating, rating);
}

void RatingCalculator::checkLastShownRating() {
    const float shown = lastShownRating();
    if (shown == -1.0f || !enabled()) return;
    // Works both ways: after 3 was shown, 3.25 is ignored while 3.5 or 2.5 asks for a showing. The
    // shown value is not updated here but by setLastShownRating().
    if (std::fabs(keptTotal() - shown) < 0.5f) return;
    PlacingScript::requests().showRating = true;
    if (PlacingScript::instance())
        if (auto& show = levelHooks().tryToShowRating) show();
}

}  // namespace pawvilla
