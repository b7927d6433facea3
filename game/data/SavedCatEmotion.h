#pragma once
// The emotion a visiting cat shows and until when. The list is the "saved_cat_emotions"
// document of the save; the members are written in field order and their names are the save's.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"

namespace pawvilla {

class SavedCatEmotion {
public:
    int32_t catId = 0;
    std::string catEmotion;      // may be empty
    std::string emotionEndTime;  // date text

    SavedCatEmotion() = default;
    SavedCatEmotion(int32_t catId_, std::string emotion, const DateTime& end);

    // The parsed end, kept once read; the minimum date while the text is empty. Throws
    // StoredDataError when the text is no date.
    DateTime emotionEndTimeDt() const;
    // Sets the text and the parsed value together.
    void setEmotionEndTimeDt(const DateTime& end);

    bool operator==(const SavedCatEmotion& o) const {
        return catId == o.catId && catEmotion == o.catEmotion && emotionEndTime == o.emotionEndTime;
    }

private:
    mutable std::optional<DateTime> endTime_;
};

struct SavedCatEmotionContainer {
    std::vector<SavedCatEmotion> savedEmotions;

    std::string toJson() const;
    // Throws StoredDataError when the text is not an emotion document; blank text reads as empty.
    static SavedCatEmotionContainer fromJson(std::string_view text);
};

}  // namespace pawvilla
