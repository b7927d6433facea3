// The purchase questions read as whole sentences in every language: a name in the form the
// sentence needs, no glued fragments, no stray spaces; and every text exists in all three
// languages.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/goods/BuyQuestions.h"
#include "game/goods/ItemWithCells.h"
#include "platform/Platform.h"
#include "platform/real/JsonLocalization.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

const char* const kLanguages[] = {"EN", "RU", "JP"};

// Reads the raw table without going through JsonLocalization, so a test sees which keys a language
// really has. A missing or malformed file makes parse throw.
nlohmann::json table(const std::string& language) {
    std::ifstream in(std::string(PAWVILLA_ASSETS_DIR) + "/Localization/" + language + ".json");
    return nlohmann::json::parse(in);
}

class BuyQuestionsTest : public ::testing::Test {
protected:
    // The fixture and the platform share one localization object, so a setLanguage() call here
    // also changes the language the questions are built in. EXPECT is used because gtest does not
    // allow ASSERT in a constructor.
    BuyQuestionsTest() {
        auto texts = std::make_shared<JsonLocalization>();
        EXPECT_TRUE(texts->load(std::string(PAWVILLA_ASSETS_DIR) + "/Localization"));
        localization = texts;
        platform().localization = texts;
    }
    // The language stays switched after the call; callers that read texts directly afterwards get
    // them in this language.
    std::string question(const std::string& language, const std::string& id, const std::string& title) {
        localization->setLanguage(language);
        ItemWithCells goods;
        goods.id = id;
        goods.title = title;
        return buyQuestion(goods);
    }
    TestPlatform tp;
    std::shared_ptr<JsonLocalization> localization;
};

TEST_F(BuyQuestionsTest, EveryTextIsThereInAllThreeLanguages) {
    // Keys are gathered from all the tables, not from one reference language, so a key found only
    // in RU and JP shows up with two languages and fails.
    std::map<std::string, std::set<std::string>> keys;
    for (const char* language : kLanguages) {
        const nlohmann::json texts = table(language);
        for (const auto& [key, value] : texts.items()) {
            keys[key].insert(language);
            EXPECT_FALSE(value.get<std::string>().empty()) << language << " " << key;
        }
    }
    for (const auto& [key, languages] : keys) EXPECT_EQ(languages.size(), 3u) << key;
}

TEST_F(BuyQuestionsTest, TheQuestionsReadAsANativeSpeakerWouldWriteThem) {
    struct Case {
        const char* language;
        const char* item;
        const char* room;
        const char* extension;
        const char* whole;
    } cases[] = {
        {"EN", "Buy the Round Cushion?", "Buy the Two-Storey House?",
         "Buy the extension of the Two-Storey House?", "Buy the whole Two-Storey House?"},
        {"RU", "Купить круглую подушку?", "Купить комнату «Двухэтажный дом»?",
         "Купить пристройку к дому «Двухэтажный дом»?", "Купить «Двухэтажный дом» целиком?"},
        {"JP", "まるクッションを買いますか？", "「二階建ての家」のお部屋を買いますか？",
         "「二階建ての家」の増築を買いますか？", "「二階建ての家」をまるごと買いますか？"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        localization->setLanguage(c.language);
        // Read after the language switch, since the room questions take the house name ready made
        // and in the current language.
        const std::string house = localization->text("Interior_TwoStoriedHouseScene");
        // The same English title is passed each time, yet Russian and Japanese expect their own
        // words: the name must come from the localization table, in Russian as the accusative.
        EXPECT_EQ(question(c.language, "S_RoundCushion2", "Round Cushion"), c.item);
        EXPECT_EQ(roomQuestion(RoomPurchase::Room, house), c.room);
        EXPECT_EQ(roomQuestion(RoomPurchase::Extension, house), c.extension);
        EXPECT_EQ(roomQuestion(RoomPurchase::WholeHouse, house), c.whole);
    }
}

TEST_F(BuyQuestionsTest, EveryNameHasItsQuestionFormAndNoQuestionHasStraySpaces) {
    const nlohmann::json ru = table("RU");
    int names = 0;
    for (const auto& [key, value] : ru.items()) {
        const std::string suffix = "_ToBuy";
        // The length check comes first because the sizes are unsigned and the subtraction would
        // wrap on a short key. It also drops a bare "_ToBuy". For "S_RoundCushion2_ToBuy", 21
        // characters long, the suffix is compared from position 15 and the id is
        // "S_RoundCushion2".
        if (key.size() <= suffix.size() ||
            key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string id = key.substr(0, key.size() - suffix.size());
        // This has to stop the test: ru[id] below, on a const table, is undefined for a missing
        // key.
        ASSERT_TRUE(ru.contains(id)) << key << " belongs to no name";
        ++names;
        for (const char* language : kLanguages) {
            const std::string q = question(language, id, id);
            SCOPED_TRACE(q);
            // Two spaces in a row betray an empty part in mid-sentence, and a space before the
            // question mark an empty one at its end.
            EXPECT_EQ(q.find("  "), std::string::npos);
            EXPECT_EQ(q.find(" ?"), std::string::npos);
            if (std::string(language) == "JP") {
                // Japanese is written without spaces between words, so even a single one marks a
                // glued fragment.
                EXPECT_EQ(q.find(' '), std::string::npos);
            }
            // Mid-sentence, the Russian name is never the capitalised nominative.
            if (std::string(language) == "RU" && ru[id].get<std::string>() != value.get<std::string>()) {
                // Names whose question form equals their plain form are exempt, as their question
                // rightly contains the plain form.
                EXPECT_EQ(q.find(ru[id].get<std::string>()), std::string::npos);
            }
        }
    }
    // Guards against a loop that matched few keys or none and so passed without testing much.
    EXPECT_GT(names, 90);
}

}  // namespace
}  // namespace pawvilla
