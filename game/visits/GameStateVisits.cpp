// GameState's records of what cats do in the house: the visits in progress (kept in memory and
// written through to the save at once), the per-cat counts, the coin gifts waiting in the money
// jar, the signature gift states and the saved emotions.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/Log.h"
#include "base/Random.h"
#include "game/cats/Cat.h"
#include "game/data/CatVisit.h"
#include "game/data/CloudSettings.h"
#include "game/data/DocumentBackup.h"
#include "game/data/GameState.h"
#include "game/data/Gift.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/data/SavedCatEmotion.h"
#include "game/visits/VisitHooks.h"
#include "platform/Platform.h"

namespace pawvilla {

// The visits in progress as every caller shares them.
struct VisitMemory {
    // Turns true on the first read of the save that could be used, or on the first save.
    bool loaded = false;
    // The stored text could not be read at all; it is kept aside before the next write.
    bool storedUnreadable = false;
    // Some stored records could not be read and were left out; the stored text is kept as it
    // is until the list changes, and kept aside then.
    bool storedHasBadRecords = false;
    std::vector<CatVisit> visits;
    // The text this process wrote last; a read that changed nothing need not write it again.
    std::string written;
    // The gift list as last read or written here, with its text: a stored text that is still
    // this one is not read again.
    std::string giftsText;
    GiftContainer gifts;
    bool giftsKnown = false;
};

namespace {

KeyValueStore& store() {
    return *platform().store;
}

DateTime clockNow() {
    return platform().clock->now();
}

constexpr char kMoneyJar[] = "MoneyJar";
constexpr int32_t kSulkingGuestId = 1007;

VisitMemory& memory() {
    auto& m = GameState::context().visitMemory;
    if (!m) m = std::make_shared<VisitMemory>();
    return *m;
}

enum class StoredVisits { Good, Unreadable, BadRecords };

// A list that is not a visit document at all reads as the empty list, its stored default. A
// record whose end time is no date is left out (with the reason in `problem`): one bad record
// must not stop every other visit, nor the generator that reads the list.
StoredVisits readStoredVisits(CatVisitContainer& out, std::string* text = nullptr,
                              std::string* problem = nullptr) {
    std::string stored = store().getString(Keys::catVisitList, CatVisitContainer::emptyDocument);
    try {
        out = CatVisitContainer::fromJson(stored);
    } catch (const StoredDataError& e) {
        if (problem) *problem = e.what();
        out = {};
        return StoredVisits::Unreadable;
    }
    const size_t before = out.visits.size();
    std::erase_if(out.visits, [&](const CatVisit& v) {
        try {
            v.getVisitEndTime();
            return false;
        } catch (const StoredDataError& e) {
            if (problem) {
                if (!problem->empty()) *problem += "; ";
                *problem += "cat " + std::to_string(v.cat_id) + " on " + v.space_id + ": " + e.what();
            }
            return true;
        }
    });
    if (text) *text = std::move(stored);
    return out.visits.size() == before ? StoredVisits::Good : StoredVisits::BadRecords;
}

std::vector<CatVisit>& loadedVisits() {
    VisitMemory& m = memory();
    if (m.loaded) return m.visits;
    CatVisitContainer doc;
    std::string text;
    std::string problem;
    switch (readStoredVisits(doc, &text, &problem)) {
        case StoredVisits::Good:
            break;
        case StoredVisits::Unreadable:
            log::error("Visits: the stored visit list cannot be read (" + problem +
                       "); it reads as empty and is kept aside before it is replaced");
            m.storedUnreadable = true;
            break;
        case StoredVisits::BadRecords:
            log::error("Visits: stored visits that cannot be read are left out (" + problem +
                       "); the stored list is kept aside when it next changes");
            m.storedHasBadRecords = true;
            // Read as it stands: a read that ends no visit leaves it untouched.
            m.written = std::move(text);
            break;
    }
    m.visits = std::move(doc.visits);
    m.loaded = true;
    return m.visits;
}

struct StoredGifts {
    GiftContainer doc;
    bool unreadable = false;
};

// A gift list that cannot be read reads as its stored default, the empty list; its text is kept
// aside before it is replaced.
StoredGifts readStoredGifts() {
    StoredGifts out;
    VisitMemory& m = memory();
    std::string text = store().getString(Keys::gifts, GiftContainer::emptyDocument);
    if (m.giftsKnown && text == m.giftsText) {
        out.doc = m.gifts;
        return out;
    }
    try {
        out.doc = GiftContainer::fromJson(text);
        m.gifts = out.doc;
        m.giftsText = std::move(text);
        m.giftsKnown = true;
    } catch (const StoredDataError& e) {
        log::error(std::string("Gifts: the stored gift list cannot be read (") + e.what() +
                   "); it reads as empty and is kept aside before it is replaced");
        out.unreadable = true;
    }
    return out;
}

// Stored first, announced after: a listener that reads the gifts sees the new list, and a crash
// in between loses nothing.
void writeGifts(const GiftContainer& doc, bool storedUnreadable) {
    if (storedUnreadable) keepDocumentAside(Keys::gifts);
    VisitMemory& m = memory();
    m.giftsText = doc.toJson();
    m.gifts = doc;
    m.giftsKnown = true;
    store().setString(Keys::gifts, m.giftsText);
    GameState::giftsEvent()(int(doc.gifts.size()));
}

int32_t clampToInt(double v) {
    if (!(v > double(std::numeric_limits<int32_t>::min()))) return std::numeric_limits<int32_t>::min();
    if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return int32_t(v);
}

int32_t clampToInt(int64_t v) {
    return int32_t(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Whole minutes from `from` to `to`, truncated toward zero.
int32_t wholeMinutes(const DateTime& from, const DateTime& to) {
    return clampToInt((to - from).totalMinutes());
}

// A visit cut short at `now` pays for the minutes it lasted: its planned minutes less the whole
// minutes still to go.
Gift giftForTimeSpent(const CatVisit& v, const DateTime& now) {
    const int64_t spent = int64_t(v.visit_time_minutes) - wholeMinutes(now, v.getVisitEndTime());
    return GameState::getGift(v.cat_id, clampToInt(spent), now);
}

void addPaid(std::vector<Gift>& gifts, const Gift& g) {
    if (!g.isGiftEmpty()) gifts.push_back(g);
}

// Ends, from the last to the first, every visit `matches` picks, paying each for the time it
// lasted; returns the visits that stay.
template <typename Pred>
std::vector<CatVisit> closeEarly(std::vector<CatVisit> visits, const DateTime& now, Pred matches) {
    std::vector<Gift> paid;
    for (size_t i = visits.size(); i-- > 0;) {
        if (!matches(visits[i])) continue;
        addPaid(paid, giftForTimeSpent(visits[i], now));
        visits.erase(visits.begin() + std::ptrdiff_t(i));
    }
    if (!paid.empty()) GameState::addGifts(paid);
    return visits;
}

}  // namespace

// --- Visits ---

std::vector<CatVisit> GameState::getAllCatVisits(const DateTime& now) {
    const std::vector<CatVisit>& visits = loadedVisits();
    std::vector<CatVisit> kept;
    std::vector<const CatVisit*> closed;
    kept.reserve(visits.size());
    for (const CatVisit& v : visits) {
        if (v.getVisitEndTime() > now)
            kept.push_back(v);
        else
            closed.push_back(&v);
    }
    if (!closed.empty()) {
        DateTime lastLeaving = getLastLeavingTime();
        std::vector<Gift> paid;
        std::vector<AnalyticsParams> reports;
        for (const CatVisit* v : closed) {
            if (v->getVisitEndTime() > lastLeaving) {
                lastLeaving = v->getVisitEndTime();
                setLastLeavingTime(lastLeaving);
            }
            // Paid at the rate of the visit's own end, not of the moment the list is read: a
            // player coming back at night is owed what the day's visits earned.
            const Gift g = getGift(v->cat_id, v->visit_time_minutes, std::min(v->getVisitEndTime(), now));
            addPaid(paid, g);
            reports.push_back({{"cat_id", std::to_string(v->cat_id)},
                               {"duration", std::to_string(v->visit_time_minutes)},
                               {"gold", std::to_string(g.gold)},
                               {"silver", std::to_string(g.money)},
                               {"cell_id", v->space_id}});
        }
        if (!paid.empty()) addGifts(paid);
        for (const auto& p : reports) platform().analytics->logEvent("c_cat_left", p);
    }
    // A read that closed nothing leaves the save as it stands, when it stands as written here.
    VisitMemory& m = memory();
    if (!closed.empty() || m.storedUnreadable || m.written.empty() ||
        store().getString(Keys::catVisitList, "") != m.written)
        saveCatVisits(kept);
    return kept;
}

int GameState::countCatVisits(const DateTime& time) {
    const std::vector<CatVisit>& visits = loadedVisits();
    return int(std::count_if(visits.begin(), visits.end(),
                             [&](const CatVisit& v) { return v.getVisitEndTime() > time; }));
}

std::vector<int32_t> GameState::visitingCatIds(const DateTime& time) {
    std::vector<int32_t> ids;
    for (const CatVisit& v : loadedVisits())
        if (v.getVisitEndTime() > time) ids.push_back(v.cat_id);
    return ids;
}

void GameState::saveCatVisits(std::vector<CatVisit> list) {
    VisitMemory& m = memory();
    bool keepAside = m.storedUnreadable || m.storedHasBadRecords;
    if (!m.loaded && store().hasKey(Keys::catVisitList)) {
        // Never read in this process: look at what is about to be replaced.
        CatVisitContainer ignored;
        keepAside = readStoredVisits(ignored) != StoredVisits::Good;
    }
    if (keepAside) keepDocumentAside(Keys::catVisitList);
    m.written = CatVisitContainer{list}.toJson();
    store().setString(Keys::catVisitList, m.written);
    m.visits = std::move(list);
    m.loaded = true;
    m.storedUnreadable = false;
    m.storedHasBadRecords = false;
}

std::optional<CatVisit> GameState::saveCatVisit(const Cat& cat, const std::string& cellId,
                                                const DateTime& visitEnd, const DateTime& now,
                                                const std::string& animation, int32_t imitationCatId,
                                                const std::string& imitationAnimation, bool caught,
                                                const std::string& hat) {
    if (visitEnd < now) return std::nullopt;

    // A cat is present once, and a cell holds one visit: whatever stands in the way ends now.
    std::vector<CatVisit> visits = closeEarly(getAllCatVisits(now), now, [&](const CatVisit& v) {
        return v.cat_id == cat.id || v.space_id == cellId;
    });
    CatVisit visit(visitEnd, cat.id, cellId, wholeMinutes(now, visitEnd), animation, imitationCatId,
                   imitationAnimation, caught, hat);
    visits.push_back(visit);
    saveCatVisits(std::move(visits));

    const int v = getVisitsForCat(cat.id);
    if (v == 0) {
        setFirstVisitDate(cat.id, now);
        if (auto& hook = visitHooks().recomputeVisitorsRating) hook();
    }
    setVisitsForCat(cat.id, v + 1);
    addCatVisit(cat.id, now);
    if (cat.type == CatType::Unique) setEventTime(Keys::Events::lastUniqueCatVisitTime, now);

    platform().analytics->logEvent("c_cat_arrived", {{"cat_id", std::to_string(cat.id)},
                                                     {"duration", std::to_string(visit.visit_time_minutes)},
                                                     {"cell_id", cellId}});
    increaseCounter(Keys::Counters::catVisitsTotal);
    return visit;
}

void GameState::removeVisit(const std::string& cellId, const DateTime& now) {
    saveCatVisits(
        closeEarly(getAllCatVisits(now), now, [&](const CatVisit& v) { return v.space_id == cellId; }));
}

void GameState::removeCatsFromCells(const std::vector<std::string>& cellIds) {
    std::vector<CatVisit> visits = getAllCatVisits(clockNow());
    const size_t before = visits.size();
    std::erase_if(visits, [&](const CatVisit& v) {
        return std::find(cellIds.begin(), cellIds.end(), v.space_id) != cellIds.end();
    });
    // The cats that were sent away sulk; one of them comes back later to say so.
    if (visits.size() != before) onHintShown(Keys::Hints::needToShowSmokey);
    saveCatVisits(std::move(visits));
}

void GameState::saveCaught(int32_t catId) {
    std::vector<CatVisit> visits = loadedVisits();
    auto it =
        std::find_if(visits.begin(), visits.end(), [&](const CatVisit& v) { return v.cat_id == catId; });
    if (it == visits.end()) return;
    CatVisit visit = *it;
    visits.erase(it);
    visit.caught = true;
    visits.push_back(std::move(visit));
    saveCatVisits(std::move(visits));
}

std::optional<std::string> GameState::getCellIdForCat(int32_t catId, const DateTime& now) {
    for (const CatVisit& v : getAllCatVisits(now))
        if (v.cat_id == catId) return v.space_id;
    return std::nullopt;
}

DateTime GameState::getLastLeavingTime() {
    return getDate(Keys::lastLeavingTime, DateTime::minValue());
}

void GameState::setLastLeavingTime(const DateTime& date) {
    setDate(Keys::lastLeavingTime, date);
}

DateTime GameState::getNextGenerationTime(int zone) {
    return getDate(Keys::nextGenTime(zone), DateTime::minValue());
}

void GameState::setNextGenerationTime(int zone, const DateTime& date) {
    setDate(Keys::nextGenTime(zone), date);
}

// --- Per-cat counts ---

int GameState::getVisitsForCat(int32_t catId) {
    return store().getInt(Keys::catVisits(catId), 0);
}

void GameState::setVisitsForCat(int32_t catId, int visits) {
    store().setInt(Keys::catVisits(catId), visits);
}

DateTime GameState::getFirstVisitDate(int32_t catId) {
    return getDate(Keys::firstVisitDate(catId), DateTime::maxValue());
}

void GameState::setFirstVisitDate(int32_t catId, const DateTime& date) {
    setDate(Keys::firstVisitDate(catId), date);
}

DateTime GameState::getCatLastVisitDate(int32_t catId) {
    return getDate(Keys::lastVisit(catId), DateTime::minValue());
}

void GameState::saveCatLastVisitDate(int32_t catId, const DateTime& date) {
    setDate(Keys::lastVisit(catId), date);
}

int GameState::getTodayCatVisits(int32_t catId, const DateTime& now) {
    if (getCatLastVisitDate(catId).date() != now.date()) return 0;
    return store().getInt(Keys::todayCatVisits(catId), 0);
}

void GameState::addCatVisit(int32_t catId, const DateTime& now) {
    const int today = getTodayCatVisits(catId, now);
    saveCatLastVisitDate(catId, now);
    store().setInt(Keys::todayCatVisits(catId), today + 1);
}

int GameState::getTodayUniqueCatsVisits(const DateTime& now) {
    int sum = 0;
    for (const auto& cat : getAllCats())
        if (cat->type == CatType::Unique) sum += getTodayCatVisits(cat->id, now);
    return sum;
}

// --- Coin gifts ---

Gift GameState::getGift(int32_t catId, int32_t visitTimeMinutes, const DateTime& currentTime) {
    Random& random = Random::shared();
    const float u = random.range(0.0f, 1.0f);
    const float p = CloudSettings::getProbabilityToGetGold();
    const float tick = CloudSettings::getSilverCoinsTick(currentTime);
    const float base = float(visitTimeMinutes) / tick;
    const float spread = std::abs(base * CloudSettings::getPaymentDeviation());
    const float noise = random.range(-spread, spread);
    float amount = base + noise;
    const int roll = random.range(0, 100);
    if (roll < CloudSettings::getProbabilityToGetTip()) {
        const int maxTip = CloudSettings::getMaxTip();
        if (maxTip >= 1) amount += float(random.range(1, maxTip + 1));
    }
    const int32_t coins = clampToInt(double(std::ceil(amount)));

    // A visit that lasted no time pays nothing (no tip either), and a payment is never negative:
    // a visit whose recorded end was moved past its planned length must not take coins away.
    if (catId == kSulkingGuestId || visitTimeMinutes <= 0 || coins <= 0) return Gift(catId, 0, 0);
    return u < p ? Gift(catId, 0, coins) : Gift(catId, coins, 0);
}

std::vector<Gift> GameState::getGifts() {
    return readStoredGifts().doc.gifts;
}

void GameState::addGift(const Gift& gift) {
    addGifts({gift});
}

void GameState::addGifts(const std::vector<Gift>& gifts) {
    StoredGifts stored = readStoredGifts();
    stored.doc.gifts.insert(stored.doc.gifts.end(), gifts.begin(), gifts.end());
    writeGifts(stored.doc, stored.unreadable);
}

void GameState::cleanGifts() {
    const StoredGifts stored = readStoredGifts();
    writeGifts(GiftContainer{}, stored.unreadable);
}

void GameState::acceptGifts() {
    int64_t silver = 0;
    int64_t gold = 0;
    for (const Gift& g : getGifts()) {
        silver += g.money;
        gold += g.gold;
    }
    addPurrgems(clampToInt(silver), clampToInt(gold), std::string(kMoneyJar));
    cleanGifts();
    if (PrefsCodec::GetLong(Keys::giftsAccepted, 0) == 0) PrefsCodec::SetLong(Keys::giftsAccepted, 1);
}

// --- Signature gifts ---

GameState::GiftStatus GameState::getGiftStatus(const std::string& giftId) {
    return GiftStatus(store().getInt(Keys::giftItemStatus(giftId), int32_t(GiftStatus::Unknown)));
}

void GameState::setGiftStatus(const std::string& giftId, GiftStatus status) {
    store().setInt(Keys::giftItemStatus(giftId), int32_t(status));
}

DateTime GameState::getNextGiftItemTime() {
    return getDate(Keys::nextGiftItemTime, DateTime::minValue());
}

void GameState::setNextGiftItemTime(const DateTime& date) {
    setDate(Keys::nextGiftItemTime, date);
}

// --- Emotions ---

void GameState::saveCatEmotions(const std::optional<std::vector<SavedCatEmotion>>& emotions) {
    if (store().hasKey(Keys::savedCatEmotions)) {
        try {
            SavedCatEmotionContainer::fromJson(store().getString(Keys::savedCatEmotions, ""));
        } catch (const StoredDataError&) {
            keepDocumentAside(Keys::savedCatEmotions);
        }
    }
    SavedCatEmotionContainer doc;
    if (emotions) doc.savedEmotions = *emotions;
    store().setString(Keys::savedCatEmotions, doc.toJson());
}

std::optional<std::vector<SavedCatEmotion>> GameState::getCatEmotions() {
    const std::string text = store().getString(Keys::savedCatEmotions, "");
    if (text.empty()) return std::nullopt;
    try {
        return SavedCatEmotionContainer::fromJson(text).savedEmotions;
    } catch (const StoredDataError& e) {
        log::error(std::string("Emotions: the stored emotions cannot be read (") + e.what() +
                   "); none are read, and the text is kept aside before it is replaced");
        return std::nullopt;
    }
}

void GameState::saveWishList(const std::vector<std::string>& itemIds) {
    PrefsCodec::SetStringArray(Keys::wishListItems, itemIds);
}

std::vector<std::string> GameState::getWishList() {
    return PrefsCodec::GetStringArray(Keys::wishListItems);
}

}  // namespace pawvilla
