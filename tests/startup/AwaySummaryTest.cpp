// "While you were away": back after six hours whose replay brought cats, the room sums the absence
// up with the right figures; back after half an hour it shows nothing, however many cats came.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/data/Gift.h"
#include "game/data/Keys.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/startup/StartupFixture.h"
#include "tests/support/FakeLocalization.h"

namespace pawvilla {
namespace {

constexpr char kHouse[] = "TwoStoriedHouseScene";

class AwaySummaryTest : public StartupTest {
protected:
    AwaySummaryTest() {
        // Hardly a cat comes while the player looks on.
        remote->activateValues({{"VisitThreshold", "1000"}});
        tp.remoteSettings = remote;
        tp.install();
        platform().audio = audio;
        tp.localization->set("Away_ForHours", "{0} hours");
        tp.localization->set("Away_Cats", "{0} visits");
        tp.store->setString(Keys::placedItems(kHouse),
                            R"({"locations":[{"item_id":"S_Basket1","space_id":"TSH_g0_s1"},)"
                            R"({"item_id":"S_CardboardBox1","space_id":"TSH_g0_s2"}]})");
        tp.store->setString(Keys::placedBowls(kHouse),
                            R"({"locations":[{"item_id":"Bowl2","space_id":"TSH_g0_food"}]})");
        tp.store->setFloat(Keys::availableFood("TSH_g0_food"), 100);
    }

    // At the room, with every other cat of the roster met a week ago; then away for `away`, with
    // cats coming at every chance.
    void awayFor(TimeSpan away) {
        ASSERT_EQ(acceptedPlayerAtLevel(), kHouse);
        pauseFor(TimeSpan::fromSeconds(30));  // the first return after a cold start never reloads
        frames(30);
        // Whoever came already (the guide cat of a first day) is gone: every visit the card may
        // count is one of the absence.
        GameState::saveCatVisits({});
        GameState::cleanGifts();
        const auto& cats = GameState::getAllCats();
        for (std::size_t i = 0; i < cats.size(); i += 2) {
            GameState::setFirstVisitDate(cats[i]->id, tp.clock->now().addDays(-7));
            GameState::setVisitsForCat(cats[i]->id, 1);
        }
        for (std::size_t i = 0; i < cats.size(); ++i) metBefore[cats[i]->id] = i % 2 == 0;
        engine->pause();
        remote->activateValues({{"VisitThreshold", "-1000"}});
        tp.clock->advance(away);
        engine->resume();
        ASSERT_TRUE(runUntilScene(kHouse, 120));
        // The card comes once the replay is done and no other dialog is up.
        for (int i = 0; i < 600 && !engine->find("AwaySummary"); ++i) frame();
        remote->activateValues({{"VisitThreshold", "1000"}});
    }

    std::string textOf(const std::string& path) {
        Node* n = engine->find(path);
        Text* t = n ? n->getComponent<Text>() : nullptr;
        return t ? t->text() : "(none)";
    }

    std::shared_ptr<MemoryRemoteSettings> remote = std::make_shared<MemoryRemoteSettings>();
    std::map<int32_t, bool> metBefore;
};

TEST_F(AwaySummaryTest, SixHoursAwayShowTheTimeTheCatsTheNewOnesAndTheCoinsWaiting) {
    awayFor(TimeSpan::fromHours(6));
    Node* card = engine->find("AwaySummary");
    ASSERT_NE(card, nullptr) << "no card after six hours";

    // What the absence left: every gift and every visit still going is one of its visits.
    const std::vector<CatVisit> going = GameState::getAllCatVisits(tp.clock->now());
    const std::vector<Gift> gifts = GameState::getGifts();
    std::vector<int32_t> cats;
    int money = 0, gold = 0;
    for (const Gift& g : gifts) {
        money += g.money;
        gold += g.gold;
        if (std::find(cats.begin(), cats.end(), g.cat_id) == cats.end()) cats.push_back(g.cat_id);
    }
    for (const CatVisit& v : going)
        if (std::find(cats.begin(), cats.end(), v.cat_id) == cats.end()) cats.push_back(v.cat_id);
    const std::size_t visits = gifts.size() + going.size();
    ASSERT_GT(gifts.size(), 0u) << "six hours with cats at every chance bring gifts";

    EXPECT_EQ(textOf("AwaySummary/Panel/AwayTime"), "6 hours");
    EXPECT_EQ(textOf("AwaySummary/Panel/CatCount"), std::to_string(visits) + " visits");
    EXPECT_EQ(textOf("AwaySummary/Panel/Coins/Money"), std::to_string(money));
    EXPECT_EQ(textOf("AwaySummary/Panel/Coins/Gold"), std::to_string(gold));
    EXPECT_GT(money, 0);

    // A portrait for each cat that came (five at most), the ones never met before marked new.
    Node* row = engine->find("AwaySummary/Panel/Cats");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->children().size(), std::min<std::size_t>(cats.size(), 5));
    for (std::size_t i = 0; i < cats.size() && i < 5; ++i) {
        SCOPED_TRACE("cat " + std::to_string(cats[i]));
        Node* portrait = row->findChild("Cat_" + std::to_string(cats[i]));
        ASSERT_NE(portrait, nullptr);
        const bool isNew = !metBefore[cats[i]];
        EXPECT_EQ(portrait->findChild("New") != nullptr, isNew);
    }

    // A tap closes it, and it paid nothing: the gifts still wait in the jar.
    const int32_t moneyBefore = GameState::getMoney();
    ASSERT_EQ(engine->tapNode("AwaySummary/Panel"), Engine::TapResult::Delivered);
    frames(60);
    EXPECT_EQ(engine->find("AwaySummary"), nullptr);
    EXPECT_EQ(GameState::getMoney(), moneyBefore);
    EXPECT_EQ(GameState::getGifts().size(), gifts.size());
}

TEST_F(AwaySummaryTest, HalfAnHourAwayShowsNoneThoughCatsCame) {
    awayFor(TimeSpan::fromMinutes(30));
    EXPECT_GT(GameState::getAllCatVisits(tp.clock->now()).size() + GameState::getGifts().size(), 0u)
        << "cats came in the half hour";
    EXPECT_EQ(engine->find("AwaySummary"), nullptr);
}

}  // namespace
}  // namespace pawvilla
