#pragma once
// A visit in progress: which cat sits on which cell until when, playing which animation, maybe
// in another cat's borrowed look, maybe wearing a hat. The list of these is the "cat_visits"
// document of the save; the members are written in field order and their names are the save's.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"

namespace pawvilla {

class CatVisit {
public:
    std::string visit_end_time;  // date text
    int32_t cat_id = 0;
    std::string space_id;  // the cell
    // Planned length from the moment the visit was recorded to its end, whole minutes.
    int32_t visit_time_minutes = 0;
    std::string animation;
    int32_t imitationCatId = 0;  // whose look the visitor borrows; 0: none
    std::string imitationAnimation;
    bool caught = false;  // the borrowed look has been uncovered
    std::string hat;

    CatVisit() = default;
    CatVisit(const DateTime& visitEnd, int32_t catId, std::string spaceId, int32_t visitTimeMinutes,
             std::string animation, int32_t imitationCatId, std::string imitationAnimation, bool caught,
             std::string hat);

    // Parsed on first use and kept. Throws StoredDataError when the text is no date.
    const DateTime& getVisitEndTime() const;
    // Writes the text and the parsed value together.
    void setVisitEndTime(const DateTime& end);
    // False only while a borrowed look of another cat is recorded and not uncovered.
    bool showRealCat() const;

    bool operator==(const CatVisit& o) const;

private:
    mutable std::optional<DateTime> endTime_;
};

struct CatVisitContainer {
    std::vector<CatVisit> visits;

    // What a save without visits reads as, in the form the game writes it itself.
    static constexpr char emptyDocument[] = "{\"visits\": []}";

    std::string toJson() const;
    // Throws StoredDataError when the text is not a visit document; blank text reads as empty.
    static CatVisitContainer fromJson(std::string_view text);
};

}  // namespace pawvilla
