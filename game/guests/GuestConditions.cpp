/*
 * Answers whether a special guest may come at a given moment and, for Stan, whose look he takes.
 * registerGuestConditions stores a factory under each rule's name; an object built by it is asked
 * isItPossibleToVisit, which consults the saved game, the placed items, the remote settings or the
 * clock. Stan's calls have an order: the check fills `cats`, getCatId draws from it and picks the
 * pose, and getAnimation returns that pose. The sulking guest's rule objects share one GuestFlags,
 * so its permission outlives a single decision.
 */
#include "game/guests/GuestConditions.h"

#include <algorithm>
#include <set>

#include "base/Random.h"
#include "game/cats/Cat.h"
#include "game/cats/CatRoster.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/visits/VisitDecision.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

DateTime now() {
    return platform().clock->now();
}

// Each call of the factory builds a new T, so candidates or poses kept in one object do not carry
// over to the next decision. T needs a default constructor.
template <typename T>
UniqueCatConditions::Factory make() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

// The wait is counted in elapsed time, not calendar dates: with 7 days, a last visit at Monday
// 10:00 still blocks the next Monday at 09:00 (about 6.96 days) and allows 10:00.
bool AbsenceCondition::isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells&) {
    const DateTime last = GameState::getCatLastVisitDate(cat.id);
    if (last.isMin()) return true;
    return (dateTime - last).totalDays() >= double(days_);
}

bool JojoCondition::isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells& item) {
    if (!AbsenceCondition::isItPossibleToVisit(dateTime, cat, item)) return false;
    // A room never opened reads as opened now, which keeps Jojo away.
    return (dateTime - GameState::getLevelActivationTime(kLevel)).totalDays() >= double(days_);
}

bool CataClausCondition::isItPossibleToVisit(const DateTime&, const Cat&, ItemWithCells&) {
    return CloudSettings::getCataClausState() > 0;
}

bool PlacedItemCondition::isItPossibleToVisit(const DateTime&, const Cat&, ItemWithCells&) {
    return std::any_of(itemIds_.begin(), itemIds_.end(),
                       [](const std::string& id) { return GameState::isItemPlaced(id); });
}

CatchCondition::CatchCondition() : PlacedItemCondition({"S_BaseballGlove1"}) {}
YvetteCondition::YvetteCondition() : PlacedItemCondition({"S_PaperBag1"}) {}
FeliciaCondition::FeliciaCondition() : PlacedItemCondition({"S_WindowBackpack5", "S_RocketBed1", "S_UFO2"}) {}
MeowmotoCondition::MeowmotoCondition() : PlacedItemCondition({"S_BonsaiTree1", "L_BonsaiHouse1"}) {}
SorbetCondition::SorbetCondition()
    : PlacedItemCondition({"S_AppleHouse1", "S_GreenAppleHouse1", "S_Pumpkin1", "S_FruitBox1",
                           "S_VegetableBox1", "S_SunflowerBed1", "S_GlassBowl1", "S_Coconut1", "S_Coconut2",
                           "S_Pineapple1", "S_Ramen1", "S_CupNoodle1", "L_HotDogBed", "S_BananaBed1"}) {}

bool ManaCondition::isItPossibleToVisit(const DateTime& dateTime, const Cat&, ItemWithCells&) {
    // Whole calendar days strictly between L and the start of the attempt's day U.
    const DateTime upper = dateTime.date();
    const DateTime lower = upper.addDays(-double(daysWithRefills + 1));
    // Keyed by the day's midnight, so several refills on one day count once. With 7 days and 1
    // omission, 6 different days are enough.
    std::set<int64_t> days;
    for (const DateTime& refill : GameState::getRefillDateTimes(now()))
        if (refill > lower && refill < upper) days.insert(refill.date().ticks());
    return int64_t(days.size()) >= int64_t(daysWithRefills) - int64_t(allowedOmissions);
}

bool MorningCatCondition::isItPossibleToVisit(const DateTime& dateTime, const Cat&, ItemWithCells&) {
    // The hour comes from the clock, not from the attempt, so a replayed morning moment is refused
    // in the afternoon. The last hour counts whole: 11:59 passes, 12:00 does not.
    const DateTime present = now();
    const int hour = present.hour();
    if (hour < kFirstHour || hour > kLastHour) return false;
    return (present - dateTime).totalMinutes() < kFreshMinutes;
}

void MorningCatCondition::afterAppearanceAction() {
    if (DialogManager* dialogs = DialogManager::instance()) dialogs->showMorningCatMessage();
}

bool SmokeyCondition::isItPossibleToVisit(const DateTime&, const Cat&, ItemWithCells&) {
    if (!flags_) return false;
    const bool allowed = flags_->allowSmokeyVisit;
    // Cleared whatever becomes of the visit afterwards, so one permission covers one check and a
    // second check is refused.
    flags_->allowSmokeyVisit = false;
    return allowed;
}

const std::vector<std::string>& StanCondition::animations() {
    static const std::vector<std::string> poses = {"Animation_1", "Animation_9"};
    return poses;
}

// Passing means only that `cats` is not empty. Whether one of them has a pose to lend is settled
// in getCatId, which can still find none.
bool StanCondition::isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells&) {
    cats.clear();
    const std::vector<int32_t> busy = GameState::visitingCatIds(dateTime);
    for (const auto& other : GameState::getAllCats()) {
        if (other->id == cat.id || GameState::getVisitsForCat(other->id) <= 0) continue;
        if (std::find(busy.begin(), busy.end(), other->id) != busy.end()) continue;
        cats.push_back(other->id);
    }
    return !cats.empty();
}

// Tries the candidates in random order and takes the first that has one of Stan's poses. A copy is
// shuffled, leaving `cats` as the check filled it. When none fits, the result is 0 and
// selectedAnimation stays empty, so no earlier pose survives.
int32_t StanCondition::getCatId(const DateTime&) {
    selectedAnimation.clear();
    std::vector<int32_t> order = cats;
    Random::shared().shuffle(order);
    for (int32_t id : order) {
        std::shared_ptr<Cat> model = GameState::getCatById(id);
        if (!model) continue;
        const std::vector<std::string>* own = CatRoster::animationsFor(model->visual_type);
        if (!own) continue;
        std::vector<std::string> offered;
        for (const std::string& pose : animations())
            if (std::find(own->begin(), own->end(), pose) != own->end()) offered.push_back(pose);
        if (offered.empty()) continue;
        selectedAnimation = offered[size_t(Random::shared().range(0, int(offered.size())))];
        return id;
    }
    return 0;
}

void registerGuestConditions(const std::shared_ptr<GuestFlags>& flags) {
    UniqueCatConditions::registerCondition("AlfyCondition", make<AlfyCondition>());
    UniqueCatConditions::registerCondition("PatoCondition", make<PatoCondition>());
    UniqueCatConditions::registerCondition("RoxyCondition", make<RoxyCondition>());
    UniqueCatConditions::registerCondition("CaptainCondition", make<CaptainCondition>());
    UniqueCatConditions::registerCondition("JojoCondition", make<JojoCondition>());
    UniqueCatConditions::registerCondition("CataClausCondition", make<CataClausCondition>());
    UniqueCatConditions::registerCondition("CatchCondition", make<CatchCondition>());
    UniqueCatConditions::registerCondition("YvetteCondition", make<YvetteCondition>());
    UniqueCatConditions::registerCondition("FeliciaCondition", make<FeliciaCondition>());
    UniqueCatConditions::registerCondition("MeowmotoCondition", make<MeowmotoCondition>());
    UniqueCatConditions::registerCondition("SorbetCondition", make<SorbetCondition>());
    UniqueCatConditions::registerCondition("ManaCondition", make<ManaCondition>());
    UniqueCatConditions::registerCondition("MorningCatCondition", make<MorningCatCondition>());
    // Captures the shared pointer by value, so the rule reads the same object the caller holds,
    // and the flags live at least as long as this factory.
    UniqueCatConditions::registerCondition("SmokeyCondition",
                                           [flags] { return std::make_unique<SmokeyCondition>(flags); });
    UniqueCatConditions::registerCondition("StanCondition", make<StanCondition>());
}

}  // namespace pawvilla
