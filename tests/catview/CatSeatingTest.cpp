// A cat's stay on a cell: arrival, departure by its timer or by a time update, visits that
// cannot be shown, restored visits, and the puff and sounds that go with them.
#include <algorithm>

#include "game/catview/CatLevitation.h"
#include "game/catview/HideAnimation.h"
#include "game/data/CatVisit.h"
#include "game/data/Gift.h"
#include "game/goods/ItemWithCells.h"
#include "game/visits/VisitSeating.h"
#include "tests/catview/CatViewFixture.h"

namespace pawvilla {
namespace {

bool hasVisitOf(int catId, const DateTime& at) {
    const auto visits = GameState::getAllCatVisits(at);
    return std::any_of(visits.begin(), visits.end(), [&](const CatVisit& v) { return v.cat_id == catId; });
}

TEST_F(CatViewTest, ALiveArrivalPuffsAndPlaysTheArrivalSound) {
    openHouse();
    arrive(kTabby, "Animation_1", 5);
    EXPECT_TRUE(cell().isCatPresented());
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(effectsShown(), 1u);
    EXPECT_EQ(playsOf("Sounds/cat_arrival"), 1u);
    EXPECT_TRUE(hasDepartureTimer());
    // The puff plays once and goes.
    play(1);
    EXPECT_EQ(effectsShown(), 0u);
}

TEST_F(CatViewTest, TheDepartureTimerSendsTheCatAwayAtItsLeavingTime) {
    openHouse();
    arrive(kTabby, "Animation_1", 1);
    play(59);
    EXPECT_TRUE(cell().isCatPresented());
    EXPECT_NE(view(), nullptr);
    EXPECT_EQ(playsOf("Sounds/cat_leaving"), 0u);

    play(1.2);
    EXPECT_FALSE(cell().isCatPresented());
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(hasDepartureTimer());
    // The player was watching: a puff and the leaving sound; the visit is closed.
    EXPECT_EQ(playsOf("Sounds/cat_leaving"), 1u);
    EXPECT_FALSE(hasVisitOf(kTabby, now()));
    EXPECT_FALSE(cell().isCatPresented());
}

TEST_F(CatViewTest, ATimeUpdatePastTheLeavingTimeSendsTheCatAwaySilently) {
    openHouse();
    arrive(kTabby, "Animation_1", 10);
    play(1);
    ItemWithCells* item = itemNode().getComponent<ItemWithCells>();
    ASSERT_NE(item, nullptr);
    // An update before the leaving time changes nothing.
    VisitSeating::setCurrentTime(*item, now() + TimeSpan::fromMinutes(9));
    EXPECT_NE(view(), nullptr);
    // The generator replaying time moves the item past the leaving time: the cat goes, and
    // since that moment is not now, without a puff or a sound.
    VisitSeating::setCurrentTime(*item, now() + TimeSpan::fromMinutes(10));
    frames(1);
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(cell().isCatPresented());
    EXPECT_FALSE(hasDepartureTimer());
    EXPECT_EQ(playsOf("Sounds/cat_leaving"), 0u);
    EXPECT_EQ(effectsShown(), 0u);
}

TEST_F(CatViewTest, ACellThatLetsItsCatGoByItselfTakesTheViewAlong) {
    openHouse();
    arrive(kTabby, "Animation_1", 10);
    play(1);
    cell().setCurrentTime(now() + TimeSpan::fromMinutes(11));
    frames(1);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(effectsShown(), 0u);
}

TEST_F(CatViewTest, AVisitAlreadyOverIsSeatedUnseenAndLeavesAtTheNextUpdate) {
    openHouse();
    ItemWithCells* item = itemNode().getComponent<ItemWithCells>();
    CatVisit v = record(kTabby, "Animation_3", 30);
    // Seated as of 40 minutes ago for 30 minutes: over 10 minutes ago.
    seatVisit(v, 30 * 60, false, now() - TimeSpan::fromMinutes(40));
    EXPECT_TRUE(cell().isCatPresented());
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(shown(item->background.get()), "back") << "an unseen cat does not change the item's look";
    item->setCurrentTime(now());
    EXPECT_FALSE(cell().isCatPresented());
}

TEST_F(CatViewTest, AVisitForAnAnimationTheCellNoLongerOffersIsDroppedWithoutAGift) {
    openHouse();
    CatVisit v = record(kTabby, "Animation_2", 20);
    ASSERT_TRUE(hasVisitOf(kTabby, now()));
    seatVisit(v, 20 * 60, true, now());
    EXPECT_FALSE(cell().isCatPresented());
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(hasVisitOf(kTabby, now()));
    EXPECT_TRUE(GameState::getGifts().empty());
    EXPECT_EQ(playsOf("Sounds/cat_arrival"), 0u);
}

TEST_F(CatViewTest, ANewCatOnTheCellSendsTheOldOneAwayFirst) {
    openHouse();
    arrive(kTabby, "Animation_1", 10);
    Ref<CatImage> first = view();
    arrive(kKissy, "Animation_Kissy_1", 10);
    frames(1);
    EXPECT_FALSE(first);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getCat()->id, kKissy);
    EXPECT_EQ(engine->findObjectsOfType<CatImage>().size(), 1u);
}

TEST_F(CatViewTest, TheFloatingGuestFloatsAndACellsExtraMotionIsAttached) {
    openHouse();
    arrive(kFloater, "Animation_1", 10);
    ASSERT_NE(view(), nullptr);
    EXPECT_NE(view()->node().getComponent<CatLevitation>(), nullptr);
    // A quarter of its 2.5 s period: at the top of its bob.
    play(0.625, 0.025f);
    EXPECT_NEAR(view()->node().position().y, 10, 0.5);

    cell().additionalProgramAnimations = {{"Animation_3", "CrabAnimation"}, {"Animation_8", "HideAnimation"}};
    arrive(kTabby, "Animation_8", 10);
    ASSERT_NE(view(), nullptr);
    EXPECT_NE(view()->node().getComponent<HideAnimation>(), nullptr);
    EXPECT_EQ(view()->node().getComponent<CatLevitation>(), nullptr);
}

}  // namespace
}  // namespace pawvilla
