#pragma once
// One cat of the roster: the traits the visit model reads, the picture set it is drawn from and
// its signature gift. The roster file fills the first thirteen fields; the rest are texts and
// pictures looked up once and kept for as long as the roster lives.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace pawvilla {

enum class CatType : int32_t { Ordinary = 0, Unique = 1 };

enum class Temperament : int32_t { Choleric = 0, Sanguine = 1, Phlegmatic = 2, Melancholic = 3 };

// Member names as the roster file spells them.
std::string_view toString(CatType type);
std::string_view toString(Temperament temperament);
std::optional<CatType> parseCatType(std::string_view text);
std::optional<Temperament> parseTemperament(std::string_view text);

class Cat {
public:
    // --- read from the roster file, in file order ---
    int32_t id = 0;
    std::string name;  // never shown; a guest's name picks its visit rule
    CatType type = CatType::Ordinary;
    int32_t sociability = 0;  // percent
    Temperament temperament = Temperament::Choleric;
    std::string visual_type;  // picture set: folder under Images/Cats and catalogue entry
    int32_t delay_day = 0;
    int32_t delay_session = 0;
    std::string gift;  // signature gift id, empty for none
    std::string gift_minigame;
    std::string gift_story_start;  // localisation keys
    std::string gift_story_end;
    std::string gift_cat_animation;  // carried, not used

    // Picture root of every cat picture set.
    static constexpr char kPicturesRoot[] = "Images/Cats";

    // "CatNames_<id>" localised, cached.
    const std::string& getName() const;
    // "CatsStory_<id>" localised, cached.
    const std::string& getStory() const;
    // The localised temperament label; empty for a value outside the enumeration.
    std::string getTemperamentString() const;
    // The portrait ("default", or "default_unique" for a special guest); null when missing.
    SpriteRef getImage() const;
    const std::string& getGiftId() const { return gift; }
    // The gift picture under Images/Gifts; null without a gift.
    SpriteRef getGiftItem() const;
    // The localised gift stories with every "\n" (backslash, n) turned into a line break; none
    // without a gift.
    std::optional<std::string> getGiftStoryStart() const;
    std::optional<std::string> getGiftStoryEnd() const;
    // The remote setting "<gift>GiftDelay", which orders the gifts; -1 without a gift.
    int32_t getGiftDaysDelay() const;

    bool isUnique() const { return type == CatType::Unique; }

    // Resource paths of the cat's pictures.
    std::string portraitPath() const;
    std::string animationPath(const std::string& animation) const;
    std::string giftItemPath() const;

    // Localisation keys and the label key of a temperament ("" for an unknown value).
    std::string nameKey() const { return "CatNames_" + std::to_string(id); }
    std::string storyKey() const { return "CatsStory_" + std::to_string(id); }
    static std::string temperamentKey(Temperament temperament);

    // A backslash followed by "n" becomes a line break; everything else stays.
    static std::string expandLineBreaks(std::string_view text);

private:
    mutable std::optional<std::string> nameLoc;
    mutable std::optional<std::string> story;
    mutable std::optional<SpriteRef> imageSprite;
    mutable std::optional<SpriteRef> giftItem;
    mutable std::optional<std::string> giftStoryStart;
    mutable std::optional<std::string> giftStoryEnd;
};

using CatRef = std::shared_ptr<Cat>;

}  // namespace pawvilla
