/*
 * Holds one cat's stay in a cell and turns the list of stays into the JSON text kept in the save,
 * and back. The end time exists twice: as text, which is saved and compared, and as a date parsed
 * on first use. Loading only copies the text, so a bad date surfaces when the end time is first
 * asked for.
 */
#include "game/visits/CatVisit.h"

#include <utility>

#include "game/data/GameState.h"
#include "game/data/StoredDataError.h"
#include "game/visits/RecordJson.h"

namespace pawvilla {

using record_json::Json;

CatVisit::CatVisit(const DateTime& visitEnd, int32_t catId, std::string spaceId, int32_t visitTimeMinutes,
                   std::string animation_, int32_t imitationCatId_, std::string imitationAnimation_, bool caught_,
                   std::string hat_)
    : cat_id(catId),
      space_id(std::move(spaceId)),
      visit_time_minutes(visitTimeMinutes),
      animation(std::move(animation_)),
      imitationCatId(imitationCatId_),
      imitationAnimation(std::move(imitationAnimation_)),
      caught(caught_),
      hat(std::move(hat_)) {
    setVisitEndTime(visitEnd);
}

// Text that is no date throws StoredDataError, which lets the loader drop that one visit. Once
// parsed, the date is not compared with the text again, so changes go through setVisitEndTime.
const DateTime& CatVisit::getVisitEndTime() const {
    if (!endTime_) endTime_ = GameState::string2DateTime(visit_end_time);
    return *endTime_;
}

void CatVisit::setVisitEndTime(const DateTime& end) {
    visit_end_time = GameState::dateTime2String(end);
    endTime_ = end;
}

// Cat 5 imitating cat 7 with an animation gives false until `caught` is set; lacking either the
// other cat or the animation gives true.
bool CatVisit::showRealCat() const {
    return imitationCatId == 0 || imitationAnimation.empty() || caught || cat_id == imitationCatId;
}

// The cached date takes no part, so a visit equals its copy whose end is not yet parsed.
bool CatVisit::operator==(const CatVisit& o) const {
    return visit_end_time == o.visit_end_time && cat_id == o.cat_id && space_id == o.space_id &&
           visit_time_minutes == o.visit_time_minutes && animation == o.animation &&
           imitationCatId == o.imitationCatId && imitationAnimation == o.imitationAnimation &&
           caught == o.caught && hat == o.hat;
}

std::string CatVisitContainer::toJson() const {
    Json list = Json::array();
    for (const CatVisit& v : visits) {
        Json e = Json::object();
        e["visit_end_time"] = v.visit_end_time;
        e["cat_id"] = v.cat_id;
        e["space_id"] = v.space_id;
        e["visit_time_minutes"] = v.visit_time_minutes;
        e["animation"] = v.animation;
        e["imitationCatId"] = v.imitationCatId;
        e["imitationAnimation"] = v.imitationAnimation;
        e["caught"] = v.caught;
        e["hat"] = v.hat;
        list.push_back(std::move(e));
    }
    Json doc = Json::object();
    doc["visits"] = std::move(list);
    // Invalid UTF-8 is replaced, since the default handler would throw and stop the save.
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

CatVisitContainer CatVisitContainer::fromJson(std::string_view text) {
    using record_json::read;
    const Json doc = record_json::parseObject(text, "visit list");
    CatVisitContainer out;
    const Json* list = record_json::arrayMember(doc, "visits", "visit list");
    if (!list) return out;
    out.visits.reserve(list->size());
    for (const Json& e : *list) {
        // Rejects the whole list, not just this entry.
        if (!e.is_object()) throw StoredDataError("stored visit is not an object");
        CatVisit v;
        read(e, "visit_end_time", v.visit_end_time);
        read(e, "cat_id", v.cat_id);
        read(e, "space_id", v.space_id);
        read(e, "visit_time_minutes", v.visit_time_minutes);
        read(e, "animation", v.animation);
        read(e, "imitationCatId", v.imitationCatId);
        read(e, "imitationAnimation", v.imitationAnimation);
        read(e, "caught", v.caught);
        read(e, "hat", v.hat);
        out.visits.push_back(std::move(v));
    }
    return out;
}

}  // namespace pawvilla
