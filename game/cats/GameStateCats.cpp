// GameState's questions about the cat roster: the cats themselves come from the roster file,
// whether a cat is busy from the visits in progress in the save.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "game/cats/CatRoster.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

struct VisitInProgress {
    int32_t catId = 0;
    DateTime end;
};

// The stored visit list, read as it stands: a visit counts while its end lies strictly after
// `currentTime`. Reading here closes nothing and pays nothing.
std::vector<VisitInProgress> visitsLastingBeyond(const DateTime& currentTime) {
    const std::string text = platform().store->getString(Keys::catVisitList, "");
    std::vector<VisitInProgress> visits;
    if (text.empty()) return visits;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const auto list = doc.is_object() ? doc.find("visits") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || list == doc.end() || !list->is_array())
        throw StoredDataError("stored visit list is not a visit document");
    for (const auto& v : *list) {
        const auto id = v.find("cat_id");
        const auto end = v.find("visit_end_time");
        if (!v.is_object() || id == v.end() || !id->is_number_integer() || end == v.end() ||
            !end->is_string())
            throw StoredDataError("stored visit has no cat id or end time: " + v.dump());
        VisitInProgress visit{id->get<int32_t>(), GameState::string2DateTime(end->get<std::string>())};
        if (visit.end > currentTime) visits.push_back(visit);
    }
    return visits;
}

}  // namespace

const std::vector<std::shared_ptr<Cat>>& GameState::getAllCats() {
    return CatRoster::cats();
}

std::shared_ptr<Cat> GameState::getCatById(int32_t id) {
    for (const CatRef& cat : getAllCats())
        if (cat->id == id) return cat;
    return nullptr;
}

std::vector<std::shared_ptr<Cat>> GameState::getNotBusyCats(const DateTime& currentTime) {
    std::set<int32_t> busy;
    for (const VisitInProgress& v : visitsLastingBeyond(currentTime)) busy.insert(v.catId);
    std::vector<CatRef> free;
    for (const CatRef& cat : getAllCats())
        if (!busy.count(cat->id)) free.push_back(cat);
    return free;
}

std::vector<std::shared_ptr<Cat>> GameState::getActiveCats(const DateTime& currentTime) {
    const std::vector<CatRef> free = getNotBusyCats(currentTime);
    std::vector<CatRef> active;
    for (const CatRef& cat : getAllCats())
        if (std::find(free.begin(), free.end(), cat) == free.end()) active.push_back(cat);
    return active;
}

int GameState::getActiveCatsCount(const DateTime& currentTime) {
    return int(visitsLastingBeyond(currentTime).size());
}

const std::vector<JsonAnimations>& GameState::getJsonAnimations() {
    return CatRoster::animations();
}

}  // namespace pawvilla
