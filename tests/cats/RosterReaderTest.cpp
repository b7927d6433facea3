/*
 * Checks the readers that turn roster XML and catalogue JSON into cats and picture sets. Each
 * takes the text and a file name, which serves to label messages, and returns the entries together
 * with a list of errors. The outcome is all or nothing: a refused text yields no entries, however
 * many were good. checkRosterAgainstCatalogue works on two results already read and finds picture
 * sets the catalogue lacks.
 */
#include <gtest/gtest.h>

#include "game/cats/CatRosterReader.h"
#include "tests/cats/CatsFixture.h"

namespace pawvilla {
namespace {

// A label for the messages; the text itself is passed in beside it.
const char kFile[] = "data/cats.xml";

TEST(RosterReader, ReadsEveryFieldInFileOrder) {
    // Neighbouring literals join into one text, even where a closing tag is split between two of
    // them, so the first cat stands on a single line of XML.
    const std::string xml = rosterXml(
        catXml(
            "<id>1003</id><name>Captain</name><type>Unique</type><sociability>40</sociability>"
            "<temperament>Phlegmatic</temperament><visual_type>Captain</visual_type><delay_day>3</delay_day>"
            "<delay_session>2</delay_session><gift>FishItem</gift><gift_minigame>FishPuzzleScene</"
            "gift_minigame>"
            "<gift_story_start>Start_Key</gift_story_start><gift_story_end>End_Key</gift_story_end>"
            "<gift_cat_animation>Animation_Captain_1</gift_cat_animation>") +
        simpleCat(7, "Cat07", "<temperament>Melancholic</temperament>"));

    const RosterReadResult r = readRoster(xml, kFile);

    // The message is evaluated only when the check fails, so front() is not called on an empty
    // error list.
    ASSERT_TRUE(r.ok()) << r.errors.front();
    ASSERT_EQ(r.cats.size(), 2u);
    const Cat& c = *r.cats[0];
    EXPECT_EQ(c.id, 1003);
    EXPECT_EQ(c.name, "Captain");
    EXPECT_EQ(c.type, CatType::Unique);
    EXPECT_EQ(c.sociability, 40);
    EXPECT_EQ(c.temperament, Temperament::Phlegmatic);
    EXPECT_EQ(c.visual_type, "Captain");
    EXPECT_EQ(c.delay_day, 3);
    EXPECT_EQ(c.delay_session, 2);
    EXPECT_EQ(c.gift, "FishItem");
    EXPECT_EQ(c.gift_minigame, "FishPuzzleScene");
    EXPECT_EQ(c.gift_story_start, "Start_Key");
    EXPECT_EQ(c.gift_story_end, "End_Key");
    EXPECT_EQ(c.gift_cat_animation, "Animation_Captain_1");
    // The second cat has the smaller id, so the order comes from the file and not from sorting.
    EXPECT_EQ(r.cats[1]->id, 7);
    EXPECT_EQ(r.cats[1]->temperament, Temperament::Melancholic);
}

TEST(RosterReader, MissingElementsKeepTheirDefaults) {
    const RosterReadResult r =
        readRoster(rosterXml(catXml("<name>Plain</name>") + catXml("<id>5</id>")), kFile);

    ASSERT_TRUE(r.ok()) << r.errors.front();
    const Cat& c = *r.cats[0];
    // A cat without an id is accepted and gets 0.
    EXPECT_EQ(c.id, 0);
    EXPECT_EQ(c.name, "Plain");
    EXPECT_EQ(c.type, CatType::Ordinary);
    EXPECT_EQ(c.sociability, 0);
    // A temperament that was left out cannot be told from a written Choleric.
    EXPECT_EQ(c.temperament, Temperament::Choleric);
    EXPECT_EQ(c.delay_day, 0);
    EXPECT_EQ(c.delay_session, 0);
    EXPECT_TRUE(c.visual_type.empty());
    EXPECT_TRUE(c.gift.empty());
    EXPECT_TRUE(c.gift_minigame.empty());
    EXPECT_TRUE(c.gift_story_start.empty());
    EXPECT_TRUE(c.gift_cat_animation.empty());
}

TEST(RosterReader, NumbersMayCarryBlanksAndAPlusSign) {
    const RosterReadResult r = readRoster(
        rosterXml(catXml("<id>\n  12 </id><sociability>+35</sociability><delay_day>-1</delay_day>")), kFile);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    // The line break and blanks around the 12 are skipped.
    EXPECT_EQ(r.cats[0]->id, 12);
    EXPECT_EQ(r.cats[0]->sociability, 35);
    // A negative delay is read as written; the reader sets no lower limit of 0 here.
    EXPECT_EQ(r.cats[0]->delay_day, -1);
}

// One faulty roster and where its first error must point. The line part is what follows the file
// name, or empty where no line is checked.
struct BadRoster {
    const char* what;
    std::string xml;
    std::string line;     // expected "<file>:<line>:" prefix
    std::string message;  // part of the message
};

TEST(RosterReader, BadRostersAreRefusedWithFileAndLine) {
    const BadRoster cases[] = {
        {"malformed XML", "<CatCollection>\n<cats>\n<cat><id>1</id>\n</cats>", ":4:", "malformed XML"},
        {"empty file", "", "", "malformed XML"},
        {"wrong root", "<Cats>\n</Cats>", ":1:", "<CatCollection>"},
        {"no cats element", "<CatCollection>\n</CatCollection>", ":1:", "no <cats>"},
        {"no cat at all", rosterXml(""), ":3:", "no <cat>"},
        {"unknown field", rosterXml(catXml("<id>1</id>\n<delay_days>2</delay_days>")), ":5:", "<delay_days>"},
        {"unknown element in the list", rosterXml(simpleCat(1, "A") + "\n<dog/>"), ":5:", "<dog>"},
        {"field twice", rosterXml(catXml("<id>1</id><id>2</id>")), ":4:", "twice"},
        {"letters in a number", rosterXml(catXml("<id>12abc</id>")), ":4:", "\"12abc\""},
        {"empty number", rosterXml(catXml("<id></id>")), ":4:", "<id> cannot be"},
        {"number beyond 32 bits", rosterXml(catXml("<sociability>2147483648</sociability>")),
         ":4:", "2147483648"},
        {"enumeration in the wrong case", rosterXml(catXml("<temperament>sanguine</temperament>")),
         ":4:", "\"sanguine\""},
        {"enumeration by number", rosterXml(catXml("<type>1</type>")), ":4:", "<type> cannot be"},
        {"field holding elements", rosterXml(catXml("<name><b>x</b></name>")), ":4:", "holds elements"},
        {"id used twice", rosterXml(simpleCat(3, "A") + "\n" + simpleCat(3, "B")),
         ":5:", "cat id 3 is used twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RosterReadResult r = readRoster(c.xml, kFile);
        // Stops here when the roster was accepted, because front() below needs at least one error.
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.cats.empty()) << "a refused roster yields no cats";
        // rfind with position 0 matches only at the start, so this asks whether the message begins
        // with file and line.
        EXPECT_EQ(r.errors.front().rfind(std::string(kFile) + c.line, 0), 0u) << r.errors.front();
        EXPECT_NE(r.errors.front().find(c.message), std::string::npos) << r.errors.front();
    }
}

TEST(RosterReader, ReportsEveryProblemNotJustTheFirst) {
    // The first cat has a number that is none, the second an unknown field. Reading goes on after
    // the first fault, and neither causes a follow-up error.
    const RosterReadResult r =
        readRoster(rosterXml(catXml("<id>x</id>") + "\n" + catXml("<id>2</id><colour>red</colour>")), kFile);
    EXPECT_EQ(r.errors.size(), 2u);
}

TEST(AnimationCatalogueReader, ReadsSetsInFileOrder) {
    // Alfy comes after Cat01 although it sorts before it, so the order of the file is what counts.
    const CatalogueReadResult r = readAnimationCatalogue(
        R"({"animations": [{"name": "Cat01", "animations": ["Animation_1", "Animation_103"]},
                           {"name": "Alfy", "animations": ["Animation_Alfy_1"]}]})",
        "cats.json");
    ASSERT_TRUE(r.ok()) << r.errors.front();
    ASSERT_EQ(r.animations.size(), 2u);
    EXPECT_EQ(r.animations[0].name, "Cat01");
    EXPECT_EQ(r.animations[0].animations, (std::vector<std::string>{"Animation_1", "Animation_103"}));
    EXPECT_EQ(r.animations[1].name, "Alfy");
}

TEST(AnimationCatalogueReader, BadCataloguesAreRefusedWithTheFile) {
    // Each text is paired with a part of its message. The comma before the closing brace is on the
    // second line, hence the 2; the other faults are checked without a line. Unknown members are
    // refused, so a misspelt one cannot go unnoticed, and a name may appear once among the sets
    // and an animation once within its set.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"animations\": [\n{\"name\": \"A\",}\n]}", "cats.json:2: malformed JSON"},
        {"[]", "must be an object"},
        {"{}", "no \"animations\" array"},
        {R"({"animations": {}})", "no \"animations\" array"},
        {R"({"animations": [], "extra": 1})", "unknown member \"extra\""},
        {R"({"animations": []})", "lists no picture sets"},
        {R"({"animations": [{"animations": ["Animation_1"]}]})", "no picture set name"},
        {R"({"animations": [{"name": "A"}]})", "\"A\" has no animations"},
        {R"({"animations": [{"name": "A", "animations": [1]}]})", "not a name"},
        {R"({"animations": [{"name": "A", "animations": "Animation_1"}]})", "wrong type"},
        {R"({"animations": [{"name": "A", "animations": ["Animation_1"], "frames": 4}]})", "unknown member"},
        {R"({"animations": [{"name": "A", "animations": ["Animation_1", "Animation_1"]}]})", "twice"},
        {R"({"animations": [{"name": "A", "animations": ["Animation_1"]},
                            {"name": "A", "animations": ["Animation_2"]}]})",
         "\"A\" is listed twice"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        const CatalogueReadResult r = readAnimationCatalogue(json, "cats.json");
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.animations.empty());
        // Every message must begin with the file name, whatever the fault.
        EXPECT_EQ(r.errors.front().rfind("cats.json", 0), 0u) << r.errors.front();
        EXPECT_NE(r.errors.front().find(message), std::string::npos) << r.errors.front();
    }
}

TEST(AnimationCatalogueReader, EveryRosterPictureSetNeedsAnEntry) {
    const RosterReadResult roster =
        readRoster(rosterXml(simpleCat(1, "Cat01") + simpleCat(2, "Cat02")), "r.xml");
    const CatalogueReadResult catalogue = readAnimationCatalogue(
        R"({"animations": [{"name": "Cat01", "animations": ["Animation_1"]}]})", "c.json");

    // Neither reader sees the other's text, so this check needs both results and both names for
    // its message.
    const auto errors = checkRosterAgainstCatalogue(roster.cats, catalogue.animations, "r.xml", "c.json");

    // Cat01 is listed and causes no message, so cat 2 accounts for the single error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "r.xml: cat 2 uses the picture set \"Cat02\", which c.json does not list");
}

}  // namespace
}  // namespace pawvilla
