/*
 * Holds a cat's emotion with its end time, and converts lists of them to and from JSON. The end
 * time lives twice: as the text that is saved and as a DateTime cached in endTime_. The setter
 * updates both, while loading fills only the text and leaves parsing to the first emotionEndTimeDt
 * call.
 */
#include "game/data/SavedCatEmotion.h"

#include <utility>

#include "game/data/GameState.h"
#include "game/data/RecordJson.h"
#include "game/data/StoredDataError.h"

namespace pawvilla {

using record_json::Json;

SavedCatEmotion::SavedCatEmotion(int32_t catId_, std::string emotion, const DateTime& end)
    : catId(catId_), catEmotion(std::move(emotion)) {
    setEmotionEndTimeDt(end);
}

DateTime SavedCatEmotion::emotionEndTimeDt() const {
    // Parsed once, then answered from the cache: a later change written straight to emotionEndTime
    // would not show up here. Empty text means the minimum DateTime.
    if (!endTime_)
        endTime_ = emotionEndTime.empty() ? DateTime::minValue() : GameState::string2DateTime(emotionEndTime);
    return *endTime_;
}

void SavedCatEmotion::setEmotionEndTimeDt(const DateTime& end) {
    emotionEndTime = GameState::dateTime2String(end);
    endTime_ = end;
}

std::string SavedCatEmotionContainer::toJson() const {
    Json list = Json::array();
    for (const SavedCatEmotion& s : savedEmotions) {
        Json e = Json::object();
        e["catId"] = s.catId;
        e["catEmotion"] = s.catEmotion;
        e["emotionEndTime"] = s.emotionEndTime;
        list.push_back(std::move(e));
    }
    Json doc = Json::object();
    doc["savedEmotions"] = std::move(list);
    // Invalid UTF-8 is written as the replacement character; the default handler would throw and
    // lose the save.
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SavedCatEmotionContainer SavedCatEmotionContainer::fromJson(std::string_view text) {
    using record_json::read;
    const Json doc = record_json::parseObject(text, "emotion list");
    SavedCatEmotionContainer out;
    const Json* list = record_json::arrayMember(doc, "savedEmotions", "emotion list");
    if (!list) return out;
    for (const Json& e : *list) {
        // One malformed entry rejects the whole list, since the exception leaves before `out` is
        // returned.
        if (!e.is_object()) throw StoredDataError("stored emotion is not an object");
        SavedCatEmotion s;
        read(e, "catId", s.catId);
        read(e, "catEmotion", s.catEmotion);
        read(e, "emotionEndTime", s.emotionEndTime);
        out.savedEmotions.push_back(std::move(s));
    }
    return out;
}

}  // namespace pawvilla
