/*
 * Derives a cat's display texts, picture paths and gift data from its roster fields. Names,
 * stories, gift texts and pictures are looked up on first use and kept in mutable optionals.
 * Nothing in the class clears them, so a later change of id, gift, picture set or language does
 * not show in what was already fetched. The gift getters test for an empty gift id before anything
 * else.
 */
#include "game/cats/Cat.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "game/data/CloudSettings.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// Pictures come from the running engine's resources; without one there is nothing to show.
SpriteRef loadPicture(const std::string& path) {
    Engine* e = Engine::instance();
    return e ? e->resources().sprite(path) : nullptr;
}

std::string localized(const std::string& key) {
    return platform().localization->text(key);
}

}  // namespace

std::string_view toString(CatType type) {
    switch (type) {
        case CatType::Ordinary:
            return "Ordinary";
        case CatType::Unique:
            return "Unique";
    }
    // Reached only by a value outside the enumeration, such as one cast from 2. With no default
    // case, a compiler can warn when a new enumerator has no name here.
    return {};
}

std::string_view toString(Temperament temperament) {
    switch (temperament) {
        case Temperament::Choleric:
            return "Choleric";
        case Temperament::Sanguine:
            return "Sanguine";
        case Temperament::Phlegmatic:
            return "Phlegmatic";
        case Temperament::Melancholic:
            return "Melancholic";
    }
    return {};
}

std::optional<CatType> parseCatType(std::string_view text) {
    // Comparing against toString keeps one spelling for both directions; the match is exact, so
    // "ordinary" gives none. A new enumerator must join this list too.
    for (CatType t : {CatType::Ordinary, CatType::Unique})
        if (text == toString(t)) return t;
    return std::nullopt;
}

std::optional<Temperament> parseTemperament(std::string_view text) {
    for (Temperament t :
         {Temperament::Choleric, Temperament::Sanguine, Temperament::Phlegmatic, Temperament::Melancholic})
        if (text == toString(t)) return t;
    return std::nullopt;
}

// The key numbers do not follow the enumeration order (Choleric is 0 but has "General_12"), so
// they cannot be computed from the value.
std::string Cat::temperamentKey(Temperament temperament) {
    switch (temperament) {
        case Temperament::Choleric:
            return "General_12";
        case Temperament::Sanguine:
            return "General_10";
        case Temperament::Phlegmatic:
            return "General_11";
        case Temperament::Melancholic:
            return "General_13";
    }
    return {};
}

std::string Cat::expandLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bounds test lets a backslash at the very end through as plain text. Of two
        // backslashes before an n, the first is copied and the second forms the line break.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

const std::string& Cat::getName() const {
    if (!nameLoc) nameLoc = localized(nameKey());
    return *nameLoc;
}

const std::string& Cat::getStory() const {
    if (!story) story = localized(storyKey());
    return *story;
}

std::string Cat::getTemperamentString() const {
    const std::string key = temperamentKey(temperament);
    return key.empty() ? std::string() : localized(key);
}

std::string Cat::portraitPath() const {
    // A unique cat with the picture set "Grey" gets "Images/Cats/Grey/default_unique".
    return std::string(kPicturesRoot) + "/" + visual_type + (isUnique() ? "/default_unique" : "/default");
}

std::string Cat::animationPath(const std::string& animation) const {
    return std::string(kPicturesRoot) + "/" + visual_type + "/" + animation;
}

std::string Cat::giftItemPath() const {
    return "Images/Gifts/" + gift;
}

SpriteRef Cat::getImage() const {
    // The optional tells "not asked yet" from "asked, but no picture". A null result is kept as
    // well, so a first call made before the engine exists leaves this cat without a portrait.
    if (!imageSprite) imageSprite = loadPicture(portraitPath());
    return *imageSprite;
}

SpriteRef Cat::getGiftItem() const {
    // Without this test the path would be the bare folder "Images/Gifts/".
    if (gift.empty()) return nullptr;
    if (!giftItem) giftItem = loadPicture(giftItemPath());
    return *giftItem;
}

std::optional<std::string> Cat::getGiftStoryStart() const {
    if (gift.empty()) return std::nullopt;
    // The field holds a key, not the text; line breaks are expanded once, before the result is
    // kept.
    if (!giftStoryStart) giftStoryStart = expandLineBreaks(localized(gift_story_start));
    return giftStoryStart;
}

std::optional<std::string> Cat::getGiftStoryEnd() const {
    if (gift.empty()) return std::nullopt;
    if (!giftStoryEnd) giftStoryEnd = expandLineBreaks(localized(gift_story_end));
    return giftStoryEnd;
}

int32_t Cat::getGiftDaysDelay() const {
    if (gift.empty()) return -1;
    // Asked afresh on each call, unlike the texts. The gift "Bell" reads the setting
    // "BellGiftDelay".
    return CloudSettings::getInt(gift + "GiftDelay");
}

}  // namespace pawvilla
