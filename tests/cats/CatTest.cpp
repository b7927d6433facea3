/*
 * Checks what a Cat works out from its plain fields: texts through localization, the gift delay
 * through remote settings, and pictures through the engine. Each test fills the matching fake
 * first and then asks a cat built by the fixture's helper. A cat without a gift has its own answer
 * in each gift accessor: no story, a delay of -1 and no picture.
 */
#include <gtest/gtest.h>

#include "game/cats/Cat.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/cats/CatsFixture.h"

namespace pawvilla {
namespace {

class CatAccessors : public CatsTest {
protected:
    Cat cat(int id, CatType type = CatType::Ordinary, const std::string& gift = "") {
        // The story keys are set even when there is no gift, so a missing story can only be due to
        // the empty gift field.
        Cat c;
        c.id = id;
        c.type = type;
        c.visual_type = "Tabby";
        c.gift = gift;
        c.gift_story_start = "Story_Start";
        c.gift_story_end = "Story_End";
        return c;
    }
};

TEST_F(CatAccessors, NameAndStoryComeFromTheIdAndAreLookedUpOnce) {
    tp.localization->set("CatNames_12", "Cocoa");
    tp.localization->set("CatsStory_12", "Likes rain.");
    const Cat c = cat(12);

    EXPECT_EQ(c.getName(), "Cocoa");
    EXPECT_EQ(c.getStory(), "Likes rain.");
    // Changing the texts after the first read shows that the cat answers from its own copy; a text
    // that changes later does not reach a cat that has already been asked.
    tp.localization->set("CatNames_12", "Changed");
    tp.localization->set("CatsStory_12", "Changed");
    EXPECT_EQ(c.getName(), "Cocoa");
    EXPECT_EQ(c.getStory(), "Likes rain.");
}

TEST_F(CatAccessors, TemperamentLabels) {
    tp.localization->set("General_10", "Cheerful");
    tp.localization->set("General_11", "Easygoing");
    tp.localization->set("General_12", "Playful");
    tp.localization->set("General_13", "Dreamy");
    const std::pair<Temperament, const char*> cases[] = {
        {Temperament::Sanguine, "Cheerful"}, {Temperament::Phlegmatic, "Easygoing"},
        {Temperament::Choleric, "Playful"},  {Temperament::Melancholic, "Dreamy"},
        {static_cast<Temperament>(7), ""},
    };
    for (const auto& [temperament, label] : cases) {
        Cat c = cat(1);
        c.temperament = temperament;
        EXPECT_EQ(c.getTemperamentString(), label) << int(temperament);
    }
}

TEST_F(CatAccessors, GiftStoriesTurnWrittenLineBreaksIntoRealOnes) {
    // In this raw string \n is a backslash and a letter. Only that pair becomes a line break, so
    // the closing \\n turns into one backslash followed by a break.
    tp.localization->set("Story_Start", R"(Hello!\nPlay with me?\\n)");
    // An ordinary string, so it ends in a single backslash, which has no n after it and must stay.
    tp.localization->set("Story_End", "Thanks\\");
    const Cat withGift = cat(1003, CatType::Unique, "FishItem");
    const Cat withoutGift = cat(1);

    EXPECT_EQ(withGift.getGiftStoryStart(), "Hello!\nPlay with me?\\\n");
    EXPECT_EQ(withGift.getGiftStoryEnd(), "Thanks\\");
    EXPECT_EQ(withoutGift.getGiftStoryStart(), std::nullopt);
    EXPECT_EQ(withoutGift.getGiftStoryEnd(), std::nullopt);
}

TEST_F(CatAccessors, GiftOrderComesFromTheGiftsDelaySetting) {
    auto settings = std::make_shared<MemoryRemoteSettings>();
    // The key is the gift's name followed by GiftDelay. FishItem has no entry here and falls back
    // to the default.
    settings->activateValues({{"Bowl5GiftDelay", "11"}});
    tp.remoteSettings = settings;
    tp.install();

    EXPECT_EQ(cat(1010, CatType::Unique, "Bowl5").getGiftDaysDelay(), 11);
    EXPECT_EQ(cat(1003, CatType::Unique, "FishItem").getGiftDaysDelay(), 2) << "the built-in default";
    EXPECT_EQ(cat(1).getGiftDaysDelay(), -1);
}

TEST_F(CatAccessors, PortraitAndGiftPicture) {
    // The two portraits differ in size, so the width of 360 below proves that a unique cat takes
    // the default_unique picture.
    writePngHeaderFile(assets.file("Images/Cats/Tabby/default.png"), 220, 280);
    writePngHeaderFile(assets.file("Images/Cats/Tabby/default_unique.png"), 360, 360);
    writePngHeaderFile(assets.file("Images/Gifts/FishItem.png"), 200, 200);
    // Writes no roster or catalogue; the call is needed only to start an engine on the folder just
    // filled.
    useData("", "");

    const Cat ordinary = cat(1);
    const Cat guest = cat(1003, CatType::Unique, "FishItem");

    ASSERT_TRUE(ordinary.getImage());
    EXPECT_EQ(ordinary.getImage()->path, "Images/Cats/Tabby/default");
    ASSERT_TRUE(guest.getImage());
    EXPECT_EQ(guest.getImage()->width(), 360);
    EXPECT_EQ(ordinary.getGiftItem(), nullptr);
    ASSERT_TRUE(guest.getGiftItem());
    EXPECT_EQ(guest.getGiftItem()->path, "Images/Gifts/FishItem");
}

TEST_F(CatAccessors, NoPicturesWithoutAnEngine) {
    // The fixture creates no engine until useData is called, so a lookup here must give null, even
    // for a cat that has a gift.
    EXPECT_EQ(cat(1).getImage(), nullptr);
    EXPECT_EQ(cat(1, CatType::Ordinary, "FishItem").getGiftItem(), nullptr);
}

}  // namespace
}  // namespace pawvilla
