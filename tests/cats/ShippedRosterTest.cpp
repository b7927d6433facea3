// The roster, catalogue, texts and pictures the game ships, checked against each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Resources.h"
#include "game/cats/CatAnimation.h"
#include "game/cats/CatRoster.h"
#include "game/data/GameState.h"
#include "platform/real/JsonLocalization.h"
#include "tests/cats/CatsFixture.h"

namespace pawvilla {
namespace {

// The fixture runs a TestEngine on the shipped assets directory for the picture checks, while the
// Localization tables are parsed straight from disk, so a text check does not depend on how the
// game loads its languages.
class ShippedRoster : public CatsTest {
protected:
    ShippedRoster() : shipped(PAWVILLA_ASSETS_DIR) {}

    // Runs the roster load on every call and turns each problem it reports into a non-fatal
    // failure, so a broken roster fails whichever test asks for its cats, and the test still goes
    // on with what was loaded.
    const std::vector<CatRef>& cats() {
        const auto& errors = CatRoster::load();
        for (const auto& e : errors) ADD_FAILURE() << e;
        return GameState::getAllCats();
    }

    // A missing or malformed file makes parse throw, which fails the calling test instead of
    // yielding an empty table.
    static nlohmann::json table(const std::string& language) {
        std::ifstream in(std::string(PAWVILLA_ASSETS_DIR) + "/Localization/" + language + ".json");
        return nlohmann::json::parse(in);
    }

    TestEngine shipped;
};

TEST_F(ShippedRoster, LoadsWithoutProblems) {
    // The load is checked directly before cats() is used, so this test states the empty error list
    // as a rule of its own.
    EXPECT_TRUE(CatRoster::load().empty());
    EXPECT_GE(cats().size(), 60u);
}

TEST_F(ShippedRoster, HoldsTheCatsTheGameCallsByIdOrName) {
    // An empty name means that only the id and the type are fixed: 1015 must exist and be Unique,
    // but its name is not compared.
    const std::map<int, std::string> byId = {
        {1000, "Alfy"}, {1007, "Smokey"}, {1011, "Stan"}, {1015, ""}, {1017, ""}};
    for (const auto& [id, name] : byId) {
        const CatRef cat = GameState::getCatById(id);
        // A fatal check is needed here because the next lines dereference the cat.
        ASSERT_TRUE(cat) << id;
        EXPECT_EQ(cat->type, CatType::Unique) << id;
        if (!name.empty()) {
            EXPECT_EQ(cat->name, name) << id;
        }
    }
    // Every guest rule is picked by the guest's name.
    for (const char* name : {"Alfy", "Pato", "Roxy", "Captain", "Jojo", "CataClaus", "Catch", "Yvette",
                             "Felicia", "Meowmoto", "Sorbet", "Mana", "MorningCat", "Smokey", "Stan"}) {
        // One reference supplies both ends of the search and the end that the result is compared
        // with, so the iterators belong to the same list.
        const auto& all = cats();
        const auto it =
            std::find_if(all.begin(), all.end(), [&](const CatRef& c) { return c->name == name; });
        // Stops before the end iterator would be dereferenced for a name that is not in the
        // roster.
        ASSERT_NE(it, all.end()) << name;
        EXPECT_EQ((*it)->type, CatType::Unique) << name;
    }
    // The tutorial seats the first roster cat that can play Animation_103 from the first session.
    const CatRef first = cats().front();
    // Roster order matters here: putting another cat in front of id 1 breaks these checks even if
    // its data is valid.
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->delay_day, 0);
    EXPECT_EQ(first->delay_session, 0);
    ASSERT_TRUE(CatRoster::animationsFor(first->visual_type));
    const auto& anims = *CatRoster::animationsFor(first->visual_type);
    EXPECT_NE(std::find(anims.begin(), anims.end(), "Animation_103"), anims.end());
}

TEST_F(ShippedRoster, GuestsAreExactlyTheCatsFromId1000) {
    // Comparing the two conditions checks both directions: an Unique cat with id 999 fails, and so
    // does an Ordinary one with id 1000.
    for (const CatRef& c : cats()) EXPECT_EQ(c->type == CatType::Unique, c->id >= 1000) << c->id;
}

TEST_F(ShippedRoster, TraitsVary) {
    // Sets drop duplicates, so their sizes below count distinct values and not cats.
    std::set<Temperament> temperaments;
    std::set<int> sociability, days, sessions;
    std::set<std::string> sets;
    for (const CatRef& c : cats()) {
        temperaments.insert(c->temperament);
        sociability.insert(c->sociability);
        days.insert(c->delay_day);
        sessions.insert(c->delay_session);
        sets.insert(c->visual_type);
        EXPECT_GE(c->sociability, 0) << c->id;
        EXPECT_LE(c->sociability, 100) << c->id;
    }
    EXPECT_EQ(temperaments.size(), 4u);
    EXPECT_GE(sociability.size(), 10u);
    EXPECT_GE(days.size(), 5u);
    EXPECT_GE(sessions.size(), 3u);
    // The sizes match only if no visual_type repeats: among 60 cats, two sharing a set would leave
    // 59 entries.
    EXPECT_EQ(sets.size(), cats().size()) << "every cat has a look of its own";
}

TEST_F(ShippedRoster, EachSignatureGiftHasOneCatWithAMinigameAndAStory) {
    // Pairs each gift with the scene its carrier must name. A new gift in the roster needs an
    // entry here, or the lookup below fails.
    const std::map<std::string, std::string> minigames = {
        {"FishItem", "FishPuzzleScene"},    {"CarpetItem", "ColorByNumberScene"},
        {"PaperBall", "LockedBoxScene"},    {"Bowl5", "SorbetMinigameScene"},
        {"FujiPicture", "PushPuzzleScene"}, {"TangramItem", "TangramScene"}};
    std::map<std::string, int> carriers;
    for (const CatRef& c : cats()) {
        if (c->gift.empty()) continue;
        ++carriers[c->gift];
        // An unknown gift must stop the test here, because at() on the next line throws for a
        // missing key.
        ASSERT_TRUE(minigames.count(c->gift)) << c->gift;
        EXPECT_EQ(c->gift_minigame, minigames.at(c->gift));
        EXPECT_FALSE(c->gift_story_start.empty());
        EXPECT_FALSE(c->gift_story_end.empty());
        // Gift visits are forced, but a cat still waits out its own delays.
        EXPECT_EQ(c->delay_day, 0) << c->id;
        EXPECT_EQ(c->delay_session, 0) << c->id;
    }
    // Indexing carriers adds a zero for a gift that no cat brings, so a missing carrier fails just
    // as a second one does: 0 or 2 instead of 1.
    for (const auto& [gift, scene] : minigames) EXPECT_EQ(carriers[gift], 1) << gift;
    ASSERT_TRUE(GameState::getCatById(1015));
    EXPECT_EQ(GameState::getCatById(1015)->gift, "TangramItem") << "Tangram's presenter is cat 1015";
}

TEST_F(ShippedRoster, NamesStoriesAndLabelsInEveryLanguage) {
    // The English table is kept for the whole loop as the text that the other languages' stories
    // are compared with.
    const nlohmann::json en = table("EN");
    for (const char* language : {"EN", "RU", "JP"}) {
        SCOPED_TRACE(language);
        const nlohmann::json t = table(language);
        std::vector<std::string> keys = {"General_10", "General_11", "General_12", "General_13"};
        for (const CatRef& c : cats()) {
            keys.push_back(c->nameKey());
            keys.push_back(c->storyKey());
            if (!c->gift.empty()) {
                keys.push_back(c->gift_story_start);
                keys.push_back(c->gift_story_end);
            }
        }
        for (const std::string& key : keys) {
            // The key's presence is tested first because indexing a const JSON object with a
            // missing key is undefined.
            ASSERT_TRUE(t.contains(key) && t[key].is_string()) << key;
            EXPECT_FALSE(t[key].get<std::string>().empty()) << key;
            // Searching backwards from position 0 is a prefix test. Only the CatsStory_ texts must
            // differ from English; names and labels may be the same in two languages.
            if (std::string(language) != "EN" && key.rfind("CatsStory_", 0) == 0) {
                EXPECT_NE(t[key], en[key]) << key << " is not translated";
            }
        }
    }
}

TEST_F(ShippedRoster, GiftStoriesBreakIntoLines) {
    auto tables = std::make_shared<JsonLocalization>();
    ASSERT_TRUE(tables->load(std::string(PAWVILLA_ASSETS_DIR) + "/Localization"));
    // The current platform is copied and only its localization replaced, so the other services set
    // up by the base fixture stay in place.
    Platform p = platform();
    p.localization = tables;
    installPlatform(p);
    for (const char* language : {"EN", "RU", "JP"}) {
        tables->setLanguage(language);
        // The reset has to come after the language switch and before cats() loads the roster
        // again; otherwise the second language would be checked against stories kept from the
        // first.
        CatRoster::reset();  // the stories are cached per cat
        for (const CatRef& c : cats()) {
            if (c->gift.empty()) continue;
            const auto start = c->getGiftStoryStart();
            ASSERT_TRUE(start);
            // The story must hold a real line break, no backslash followed by the letter n left as
            // text, and no GiftStory_ prefix, which would mean that a key stands where its text
            // belongs.
            EXPECT_NE(start->find('\n'), std::string::npos) << language << " " << c->gift;
            EXPECT_EQ(start->find("\\n"), std::string::npos) << language << " " << c->gift;
            EXPECT_EQ(start->find("GiftStory_"), std::string::npos) << language << " " << c->gift;
        }
    }
}

// Every picture the roster and the catalogue name is drawn.
TEST_F(ShippedRoster, EveryPictureSetAndAnimationExists) {
    Resources& resources = shipped->resources();
    for (const CatRef& c : cats()) {
        SCOPED_TRACE("cat " + std::to_string(c->id) + " (" + c->visual_type + ")");
        EXPECT_TRUE(resources.hasSprite(c->portraitPath())) << c->portraitPath();
        if (!c->gift.empty()) {
            EXPECT_TRUE(resources.hasSprite(c->giftItemPath())) << c->giftItemPath();
        }
    }
    for (const JsonAnimations& set : GameState::getJsonAnimations()) {
        for (const std::string& name : set.animations) {
            SCOPED_TRACE(set.name + "/" + name);
            auto animation = CatAnimation::build(resources, set.name, name);
            // Fatal, so an animation without its still pose is not prepared or measured any
            // further.
            ASSERT_TRUE(animation->staticSprite) << "no still pose";
            EXPECT_TRUE(animation->hasAnimation()) << "no frames";
            // prepare() can lengthen a layer, as the Kissy test shows, so the layers are compared
            // only afterwards, in the form in which they are played.
            animation->prepare();
            // An animation may have just one layer; equal lengths are required only where both
            // exist.
            if (animation->hasBackAnimation() && animation->hasPatchAnimation()) {
                EXPECT_EQ(animation->framesBack.size(), animation->framesPatch.size());
            }
        }
    }
}

TEST_F(ShippedRoster, KissyBlowsAKissForwardAndBack) {
    const auto* anims = CatRoster::animationsFor("Kissy");
    ASSERT_TRUE(anims);
    ASSERT_NE(std::find(anims->begin(), anims->end(), "Animation_Kissy_1"), anims->end());
    auto kissy = CatAnimation::build(shipped->resources(), "Kissy", "Animation_Kissy_1");
    ASSERT_EQ(kissy->framesPatch.size(), 4u);
    // A copy is taken because prepare() rewrites framesPatch in place, and the expected order is
    // built from the frames as drawn.
    const std::vector<SpriteRef> drawn = kissy->framesPatch;

    kissy->prepare();

    // The last frame plays twice, at the turn, and the first is left out of the way back because
    // the next round begins with it: 4 frames forward plus 3 back make 7.
    const std::vector<SpriteRef> played = {drawn[0], drawn[1], drawn[2], drawn[3],
                                           drawn[3], drawn[2], drawn[1]};
    EXPECT_EQ(kissy->framesPatch, played);
    EXPECT_EQ(kissy->getFramesCount(), 7);
}

}  // namespace
}  // namespace pawvilla
