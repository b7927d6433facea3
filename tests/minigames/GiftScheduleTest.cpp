// When the next signature gift is due, and the reminder planned with it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/cats/Cat.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/minigames/GiftItemGenerator.h"
#include "tests/minigames/MinigameFixture.h"

namespace pawvilla {
namespace {

class GiftSchedule : public MinigameTest {};

TEST_F(GiftSchedule, TheFirstGiftIsDueSixHoursAfterTheFirstLaunchEvenWhenTheGameWasClosed) {
    furnishStartRoom();
    tp.clock->setNow(firstLaunch.addHours(30));  // the player comes back a day later
    auto next = GiftItemGenerator::getNextGiftTime();
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, firstLaunch.addHours(6));
    EXPECT_EQ(GameState::getNextGiftItemTime(), firstLaunch.addHours(6));

    // The reminder is kept where the notification planner looks for planned notifications.
    auto doc = nlohmann::json::parse(savedNotifications());
    ASSERT_EQ(doc.at("notifications").size(), 1u);
    const auto& n = doc["notifications"][0];
    EXPECT_EQ(n.at("type"), 2);
    EXPECT_EQ(n.at("text"), "Notifications_2");
    EXPECT_EQ(n.at("priority"), 2);
    EXPECT_EQ(n.at("reschedulable"), false);
    EXPECT_EQ(n.at("flexible"), true);
    EXPECT_EQ(GameState::string2DateTime(n.at("scheduledTimeString")), firstLaunch.addHours(6));
    EXPECT_EQ(nlohmann::json::parse(n.at("intentData").get<std::string>()).at("sceneName"), "currentLevel");

    // Planned again (after a minigame), it replaces the one of its kind.
    GiftItemGenerator::generateNewGiftTime();
    EXPECT_EQ(nlohmann::json::parse(savedNotifications()).at("notifications").size(), 1u);
}

TEST_F(GiftSchedule, AfterAFinishedMinigameTheNextIsDueTheDelayLaterOrWhenThePlannerMovedIt) {
    furnishStartRoom();
    GameState::setNextGiftItemTime(firstLaunch.addHours(6));
    const DateTime afternoon = firstLaunch.addHours(8);  // 17:00
    tp.clock->setNow(afternoon);
    EXPECT_EQ(GiftItemGenerator::generateNewGiftTime(), afternoon.addHours(18));

    // Finished at four in the morning, the gift would come at ten at night: the reminder may not
    // ring then, so the planner pulls it back to just before its evening stop, and the gift with it.
    const DateTime early = DateTime::fromYmd(2026, 3, 12, 4, 0, 0, DateTimeKind::Local);
    tp.clock->setNow(early);
    const DateTime evening = DateTime::fromYmd(2026, 3, 12, 20, 59, 0, DateTimeKind::Local);
    EXPECT_EQ(GiftItemGenerator::generateNewGiftTime(), evening);
    EXPECT_EQ(GameState::getNextGiftItemTime(), evening);
}

TEST_F(GiftSchedule, AStoredTimeBeforeTheFirstLaunchOrNotADateIsPlannedAgain) {
    furnishStartRoom();
    for (const std::string& stored :
         {GameState::dateTime2String(firstLaunch.addDays(-3)), std::string("soon")}) {
        SCOPED_TRACE(stored);
        tp.store->setString(Keys::nextGiftItemTime, stored);
        auto next = GiftItemGenerator::getNextGiftTime();
        ASSERT_TRUE(next);
        EXPECT_GE(*next, firstLaunch);
        EXPECT_EQ(GameState::getNextGiftItemTime(), *next);
    }
    // A stored time in the past but after the first launch stands: the gift is due.
    GameState::setNextGiftItemTime(firstLaunch.addHours(1));
    tp.clock->setNow(firstLaunch.addHours(5));
    EXPECT_EQ(GiftItemGenerator::getNextGiftTime(), firstLaunch.addHours(1));
}

TEST_F(GiftSchedule, NothingIsPlannedWithoutAnyUsableItemOrAnyGiftLeft) {
    // An empty house.
    EXPECT_FALSE(GiftItemGenerator::generateNewGiftTime());
    EXPECT_FALSE(tp.store->hasKey(Keys::nextGiftItemTime));
    EXPECT_EQ(savedNotifications(), "");

    // Every gift handed over already.
    furnishStartRoom();
    GameState::setNextGiftItemTime(firstLaunch.addHours(6));
    for (const auto& c : GiftItemGenerator::giftCats())
        GameState::setGiftStatus(c->gift, GameState::GiftStatus::Received);
    EXPECT_FALSE(GiftItemGenerator::generateNewGiftTime());
    EXPECT_EQ(GameState::getNextGiftItemTime(), firstLaunch.addHours(6));
}

}  // namespace
}  // namespace pawvilla
