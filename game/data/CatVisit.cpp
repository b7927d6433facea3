/*
 * Keeps the end of a visit in two forms, a text for the save and a parsed date for use, and turns
 * the visit list into JSON and back. The constructor and setVisitEndTime fill both forms, while a
 * visit read by fromJson has only the text until getVisitEndTime parses it. toJson writes through
 * its own small helpers and fromJson reads through record_json, so a member renamed in one must be
 * renamed in the other.
 */
#include "game/data/CatVisit.h"

#include <utility>

#include "game/data/GameState.h"
#include "game/data/RecordJson.h"
#include "game/data/StoredDataError.h"

namespace pawvilla {

using record_json::Json;

CatVisit::CatVisit(const DateTime& visitEnd, int32_t catId, std::string spaceId, int32_t visitTimeMinutes,
                   std::string animation_, int32_t imitationCatId_, std::string imitationAnimation_,
                   bool caught_, std::string hat_)
    : cat_id(catId),
      space_id(std::move(spaceId)),
      visit_time_minutes(visitTimeMinutes),
      animation(std::move(animation_)),
      imitationCatId(imitationCatId_),
      imitationAnimation(std::move(imitationAnimation_)),
      caught(caught_),
      hat(std::move(hat_)) {
    // Goes through the setter so that the text and the parsed date start out equal.
    setVisitEndTime(visitEnd);
}

const DateTime& CatVisit::getVisitEndTime() const {
    // Once the date is kept, a direct write to visit_end_time no longer changes the result, so a
    // new end belongs in setVisitEndTime. If parsing throws, nothing is kept and the next call
    // parses again.
    if (!endTime_) endTime_ = GameState::string2DateTime(visit_end_time);
    return *endTime_;
}

void CatVisit::setVisitEndTime(const DateTime& end) {
    visit_end_time = GameState::dateTime2String(end);
    endTime_ = end;
}

bool CatVisit::showRealCat() const {
    // One true condition is enough. Cat 3 with the look of cat 7, an animation for it and caught
    // false gives false; once caught is set, the result is true.
    return imitationCatId == 0 || imitationAnimation.empty() || caught || cat_id == imitationCatId;
}

// The parsed date is left out, so a visit that has been asked for its end still equals one that
// has not.
bool CatVisit::operator==(const CatVisit& o) const {
    return visit_end_time == o.visit_end_time && cat_id == o.cat_id && space_id == o.space_id &&
           visit_time_minutes == o.visit_time_minutes && animation == o.animation &&
           imitationCatId == o.imitationCatId && imitationAnimation == o.imitationAnimation &&
           caught == o.caught && hat == o.hat;
}

namespace {

// The visit list is written on every read of it, many times over while an absence is replayed:
// written here by hand, member by member, exactly as the JSON writer would.
void appendText(std::string& out, const std::string& text) {
    // The whole text is scanned before anything is written, so the fallback can still write all of
    // it. The bytes are read as unsigned because a plain char may be negative and would never
    // reach 0x80.
    for (unsigned char c : text) {
        if (c >= 0x80) {
            // Beyond ASCII (or not valid UTF-8): the JSON writer's own rules.
            out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
    }
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xf];
                    out += hex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// The name is written without escaping, so it must be a plain literal, as the ones in toJson are.
void appendMember(std::string& out, const char* name) {
    out += '"';
    out += name;
    out += "\":";
}

}  // namespace

std::string CatVisitContainer::toJson() const {
    std::string out = "{\"visits\":[";
    // A rough guess that saves regrowing the string; longer visits still fit, as it grows when
    // needed.
    out.reserve(64 + visits.size() * 256);
    bool first = true;
    for (const CatVisit& v : visits) {
        // The comma goes before each visit but the first, so an empty list gives {"visits":[]}.
        if (!first) out += ',';
        first = false;
        out += '{';
        appendMember(out, "visit_end_time");
        appendText(out, v.visit_end_time);
        out += ',';
        appendMember(out, "cat_id");
        out += std::to_string(v.cat_id);
        out += ',';
        appendMember(out, "space_id");
        appendText(out, v.space_id);
        out += ',';
        appendMember(out, "visit_time_minutes");
        out += std::to_string(v.visit_time_minutes);
        out += ',';
        appendMember(out, "animation");
        appendText(out, v.animation);
        out += ',';
        appendMember(out, "imitationCatId");
        out += std::to_string(v.imitationCatId);
        out += ',';
        appendMember(out, "imitationAnimation");
        appendText(out, v.imitationAnimation);
        out += ',';
        appendMember(out, "caught");
        out += v.caught ? "true" : "false";
        out += ',';
        appendMember(out, "hat");
        appendText(out, v.hat);
        out += '}';
    }
    out += "]}";
    return out;
}

CatVisitContainer CatVisitContainer::fromJson(std::string_view text) {
    using record_json::read;
    const Json doc = record_json::parseObject(text, "visit list");
    CatVisitContainer out;
    const Json* list = record_json::arrayMember(doc, "visits", "visit list");
    // No list to read means no visits, not an error.
    if (!list) return out;
    out.visits.reserve(list->size());
    for (const Json& e : *list) {
        // One entry of the wrong kind fails the whole document; it is not skipped.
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
