#pragma once
// The special guests' own rules, each found by the guest's name followed by "Condition" and made
// fresh for every decision: some guests come only when the player owns a certain item, some
// after an absence, one in the morning, one when the settings switch it on, one only when the
// game itself brings it (the sulking guest), one in another cat's look (the imitating guest).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/visits/UniqueCatCondition.h"

namespace pawvilla {

// What the guests' rules share beyond one decision. It lives with the registered rules (one per
// registration), not in a static, so a new registration starts clean.
struct GuestFlags {
    // Set by the sulking guest's routine for its own forced visits; the first rule check that
    // sees it clears it.
    bool allowSmokeyVisit = false;
};

// Alfy, Pato and Roxy: no rule of their own beyond the shared guest limits.
class AlwaysAllowedCondition : public IUniqueCatCondition {
public:
    bool isItPossibleToVisit(const DateTime&, const Cat&, ItemWithCells&) override { return true; }
    void afterAppearanceAction() override {}
};
class AlfyCondition final : public AlwaysAllowedCondition {};
class PatoCondition final : public AlwaysAllowedCondition {};
class RoxyCondition final : public AlwaysAllowedCondition {};

// A guest that comes again only after `days` days from its last visit (never seen: long ago).
class AbsenceCondition : public IUniqueCatCondition {
public:
    explicit AbsenceCondition(int32_t days) : days_(days) {}
    bool isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells& item) override;
    void afterAppearanceAction() override {}

protected:
    int32_t days_;
};

class CaptainCondition final : public AbsenceCondition {
public:
    CaptainCondition() : AbsenceCondition(7) {}
};

// Jojo keeps two days apart, and comes only two days after the hot-spring room was opened.
class JojoCondition final : public AbsenceCondition {
public:
    static constexpr char kLevel[] = "OnsenScene";
    JojoCondition() : AbsenceCondition(2) {}
    bool isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells& item) override;
};

// Switched on and off by the remote setting "CataClausState".
class CataClausCondition final : public IUniqueCatCondition {
public:
    bool isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells& item) override;
    void afterAppearanceAction() override {}
};

// A guest that comes only while one of its items is placed in the active level.
class PlacedItemCondition : public IUniqueCatCondition {
public:
    explicit PlacedItemCondition(std::vector<std::string> itemIds) : itemIds_(std::move(itemIds)) {}
    bool isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells& item) override;
    void afterAppearanceAction() override {}
    const std::vector<std::string>& itemIds() const { return itemIds_; }

private:
    std::vector<std::string> itemIds_;
};

class CatchCondition final : public PlacedItemCondition {
public:
    CatchCondition();
};
class YvetteCondition final : public PlacedItemCondition {
public:
    YvetteCondition();
};
class FeliciaCondition final : public PlacedItemCondition {
public:
    FeliciaCondition();
};
class MeowmotoCondition final : public PlacedItemCondition {
public:
    MeowmotoCondition();
};
class SorbetCondition final : public PlacedItemCondition {
public:
    SorbetCondition();
};

// Mana comes to a player who keeps the bowls filled: refills on enough of the days before the
// day of the attempt.
class ManaCondition final : public IUniqueCatCondition {
public:
    int32_t daysWithRefills = 7;
    int32_t allowedOmissions = 1;
    bool isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells& item) override;
    void afterAppearanceAction() override {}
};

// The morning guest comes from 6 to 11 o'clock, and a replayed moment only when it is less than
// half an hour old (so the player can still see it arrive); it leaves a greeting.
class MorningCatCondition final : public IUniqueCatCondition {
public:
    static constexpr int kFirstHour = 6;
    static constexpr int kLastHour = 11;
    static constexpr double kFreshMinutes = 30;
    bool isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells& item) override;
    // Queues the morning guest's message among the dialogs (none without a dialog host).
    void afterAppearanceAction() override;
};

// The sulking guest comes only when its routine lets it (the permission is used up by the first
// check that sees it).
class SmokeyCondition final : public IUniqueCatCondition {
public:
    explicit SmokeyCondition(std::shared_ptr<GuestFlags> flags) : flags_(std::move(flags)) {}
    bool isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells& item) override;
    void afterAppearanceAction() override {}

private:
    std::shared_ptr<GuestFlags> flags_;
};

// Stan comes in the look of a cat the player knows and that is not in the house.
class StanCondition final : public ImitatingCondition {
public:
    // The poses Stan can borrow.
    static const std::vector<std::string>& animations();

    // The familiar cats without a visit, from the last isItPossibleToVisit.
    std::vector<int32_t> cats;
    std::string selectedAnimation;

    bool isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells& item) override;
    void afterAppearanceAction() override {}
    int32_t getCatId(const DateTime& currentTime) override;
    std::string getAnimation() const override { return selectedAnimation; }
};

// Registers every rule above under its name; the rules that share state get `flags`.
void registerGuestConditions(const std::shared_ptr<GuestFlags>& flags);

}  // namespace pawvilla
