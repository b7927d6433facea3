// The Tangram: recognising the slots, the end of a first play and of replays, the choice of the
// model, the idle paw, and when the level offers a replay.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/catview/CatProfile.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/level/LevelHooks.h"
#include "game/minigames/tangram/Figure.h"
#include "game/minigames/tangram/HelpPointer.h"
#include "game/minigames/tangram/TangramController.h"
#include "game/minigames/tangram/TangramManager.h"
#include "game/minigames/tangram/TangramModel.h"
#include "game/ui/dialogs/DialogText.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/minigames/MinigameFixture.h"

namespace pawvilla {
namespace {

constexpr char kTangramGift[] = "TangramItem";

class Tangram : public MinigameTest {
protected:
    void SetUp() override { furnishStartRoom(); }

    // The Tangram opened from the level, as its gift dialog or the replay offer does.
    void openTangram() {
        // The house is opened first so that the Tangram has a previous scene, the room a replay
        // returns to.
        openScene(kHouse);
        GameState::showScene("TangramScene", true, false);
        frame();
        frame();
        ASSERT_EQ(scene(), "TangramScene");
        ASSERT_TRUE(game() && game()->model);
    }
    TangramController* game() const { return engine->findObjectOfType<TangramController>(); }
    std::vector<Target*> targets() const { return game()->model->getTargets(); }
    static void putInto(Figure& f, Target& t, float turn, Vec2 off = {}) {
        // The turn comes first, because turning a node can move its visible centre. The shift is
        // then the gap between the two centres, so the node's origin need not lie in its middle;
        // off moves the piece away from a perfect fit.
        f.node().setRotation(turn);
        f.node().setWorldPosition(f.node().worldPosition() +
                                  (Engine::centreOf(t.node()) - Engine::centreOf(f.node())) + off);
    }
    // Puts the first `count` slots' pieces in place (each slot its first free piece).
    void fill(size_t count) {
        // Like pieces can be listed by more than one slot. Without this set the second of two like
        // slots would pull the piece out of the first, and fewer slots would be filled than asked
        // for.
        std::set<Figure*> used;
        auto all = targets();
        for (size_t i = 0; i < count && i < all.size(); ++i)
            for (CorrectFigure& c : all[i]->figures)
                if (c.getFigure() && !used.count(c.getFigure())) {
                    used.insert(c.getFigure());
                    putInto(*c.getFigure(), *all[i], c.angles.front());
                    break;
                }
    }
    void solve() {
        fill(7);
        // The pieces were moved directly and not dragged, so the controller has to be told that a
        // drag ended before it looks at the slots.
        game()->onFigureDragEnd();
    }
    // Figure pictures: exactly seven in the scene.
    Figure* figure(const std::string& picture) const {
        // Pieces are told apart by their sprite's name; for like pieces with one picture this
        // gives whichever is found first.
        for (Figure* f : engine->findObjectsOfType<Figure>())
            if (f->img->sprite()->name == picture) return f;
        return nullptr;
    }
};

TEST(TangramAngles, TwoDegreesTheShortWayRoundIsTheLimit) {
    // The difference is taken round the circle and must stay below two degrees: 359 is one degree
    // from 0 and matches, 358 is exactly two away and does not, and -45 is the same turn as 315.
    struct Case {
        float turn, accepted;
        bool match;
    } cases[] = {{0, 0, true},    {359, 0, true},   {1.9f, 0, true},     {358.1f, 0, true}, {2, 0, false},
                 {358, 0, false}, {-45, 315, true}, {226.9f, 225, true}, {227, 225, false}, {90, 270, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.turn) + " vs " + std::to_string(c.accepted));
        EXPECT_EQ(anglesMatch(c.turn, c.accepted), c.match);
    }
}

TEST_F(Tangram, EightTapsTurnAPieceRoundOnce) {
    openTangram();
    Figure* square = figure("tangram_square");
    ASSERT_TRUE(square);
    // The piece may start at any angle, so the turns are measured from here. Each tap takes off 45
    // degrees, and eight of them make 360.
    const float start = square->angle();
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(engine->tapNode("tangram_square"), Engine::TapResult::Delivered);
        frame();
        if (i == 0) {
            EXPECT_TRUE(anglesMatch(square->angle(), start - 45));
        }
    }
    // Compared with anglesMatch because a full turn may leave the angle 360 away from the start or
    // slightly rounded.
    EXPECT_TRUE(anglesMatch(square->angle(), start));
}

TEST_F(Tangram, ASlotTakesItsPieceWithinTheRadiusAndTheAngle) {
    openTangram();
    // The first slot of every model takes a large triangle.
    Target& slot = *targets().front();
    CorrectFigure& right = slot.figures.front();
    ASSERT_TRUE(right.getFigure());
    const float a = right.angles.front();
    // The radius is 50 and, like the angle limit of two degrees, is itself already outside: 49.9
    // along one axis fills the slot and 50 does not. The offset 30, 40 is also exactly 50 long, so
    // the distance is measured straight and not for each axis.
    struct Case {
        Vec2 off;
        float turn;
        bool filled;
    } cases[] = {{{0, 0}, 0, true},    {{49.9f, 0}, 0, true}, {{0, -49.9f}, 1.9f, true}, {{50, 0}, 0, false},
                 {{30, 40}, 0, false}, {{0, 0}, 2, false},    {{0, 0}, -1.9f, true},     {{0, 0}, 45, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.off.x) + "," + std::to_string(c.off.y) + " turned " +
                     std::to_string(c.turn));
        putInto(*right.getFigure(), slot, a + c.turn, c.off);
        // Asked on its own, without its dependency.
        EXPECT_EQ(slot.checkState(true), c.filled);
    }
    // A piece of another kind in the slot does not fill it.
    putInto(*figure("tangram_medium"), slot, a);
    // The right piece is moved 300 away, so that only the wrong one lies in the slot and the
    // answer depends on its kind.
    putInto(*right.getFigure(), slot, a, {300, 0});
    EXPECT_FALSE(slot.checkState(true));
}

TEST_F(Tangram, TheSecondOfTwoLikeSlotsCountsOnlyWithTheFirstFilled) {
    openTangram();
    Target* second = nullptr;
    for (Target* t : targets())
        if (t->dependency) second = t;
    ASSERT_TRUE(second) << "every model pairs its like pieces";
    Target* first = second->dependency.get();
    // The front entry of one slot and the back entry of the other give two different pieces even
    // where both slots list the same pair.
    CorrectFigure& a = first->figures.front();
    CorrectFigure& b = second->figures.back();
    // The dependent slot is filled first. Its piece does not move again, so the later change of
    // its answer can come only from the other slot.
    putInto(*b.getFigure(), *second, b.angles.front());
    EXPECT_TRUE(second->checkState(true));
    EXPECT_FALSE(second->checkState(false)) << "the slot it depends on is empty";
    putInto(*a.getFigure(), *first, a.angles.front());
    EXPECT_TRUE(second->checkState(false));
}

TEST_F(Tangram, SixSlotsDoNothingTheSeventhEndsTheFirstPlayWithTheGift) {
    // A gift that is brought but not yet received makes this a first play; the replays below start
    // with it received.
    GameState::setGiftStatus(kTangramGift, GameState::GiftStatus::Brought);
    openTangram();
    fill(6);
    // The end of a drag makes the controller count the slots, so with six filled this call must
    // leave the game running.
    game()->onFigureDragEnd();
    play(2);
    EXPECT_FALSE(game()->isFinishing());
    EXPECT_FALSE(shown("FinalContour"));

    solve();
    EXPECT_TRUE(game()->isFinishing());
    // From now on the end sequence moves the pieces, and each one must be marked before the first
    // frame of it runs.
    for (Figure* f : engine->findObjectsOfType<Figure>()) EXPECT_TRUE(f->forceMoving);
    play(1.5);
    EXPECT_TRUE(shown("FinalContour"));
    EXPECT_TRUE(GameState::isTangramFinished());
    EXPECT_EQ(GameState::getGiftStatus(kTangramGift), GameState::GiftStatus::Received);
    // The earliest possible time is the fallback for a missing entry, so any other value shows
    // that the finish was stored.
    EXPECT_NE(GameState::getEventTime(Keys::Events::firstTangramFinished, DateTime::minValue()),
              DateTime::minValue());
    EXPECT_EQ(GameState::getCounter(Keys::Counters::tangramTotal), 0) << "the first play is no replay";
    ASSERT_EQ(engine->tapNode("OkButton"), Engine::TapResult::Delivered);
    play(1.5);
    EXPECT_EQ(scene(), "CatDetailsScene");
    EXPECT_EQ(CatProfile::cat()->id, TangramController::kPresenterId);
}

TEST_F(Tangram, ReplaysPaySilverAndTheTenthWithoutTheBedGivesTheBed) {
    // The total is the number of replays before this one, so 9 makes it the tenth. From there on a
    // player without the bed gets the bed and no silver, at 14 as well as at 9; an owner still
    // gets 30 silver. In the fourth row the bed is expected only because it was owned already.
    struct Case {
        int64_t totalBefore;
        bool bedOwned;
        int silver;
        bool bed;
        const char* message;
    } cases[] = {{0, false, 30, false, "Minigames_21"},
                 {8, false, 30, false, "Minigames_21"},
                 {9, false, 0, true, "Minigames_22"},
                 {9, true, 30, true, "Minigames_21"},
                 {14, false, 0, true, "Minigames_22"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalBefore);
        GameState::setGiftStatus(kTangramGift, GameState::GiftStatus::Received);
        GameState::setCounter(Keys::Counters::tangramTotal, c.totalBefore);
        if (c.bedOwned) GameState::addBoughtItem(TangramController::kCatHeadBed);
        GameState::setEventTime(Keys::Events::firstTangramFinished, now().addDays(-2));
        // Money and the day's counter carry over from row to row, since the clock stays within one
        // day, so both are compared with their values before the round.
        const int money = GameState::getMoney();
        const int today = GameState::getCounter(Keys::DailyCounters::tangramTodayCounter, now());
        openTangram();
        solve();
        play(1.5);
        EXPECT_EQ(GameState::getCounter(Keys::Counters::tangramTotal), c.totalBefore + 1);
        EXPECT_EQ(GameState::getCounter(Keys::DailyCounters::tangramTodayCounter, now()), today + 1);
        PopUpMessage* end = engine->findObjectOfType<PopUpMessage>();
        ASSERT_TRUE(end);
        EXPECT_EQ(end->messageText->text(), localizedText(c.message));
        ASSERT_EQ(engine->tapNode("OkButton"), Engine::TapResult::Delivered);
        play(1.5);
        // The reward is checked after OK has been tapped and its effects have had time to run.
        EXPECT_EQ(GameState::getMoney(), money + c.silver);
        EXPECT_EQ(GameState::isItemBought(TangramController::kCatHeadBed), c.bed);
        // Silver leads back to the room, while the bed leads to the shop.
        EXPECT_EQ(scene(), c.silver > 0 ? kHouse : "ShopScene");
        // The order of the rows matters. The third leaves the bed owned, the fourth wants it owned
        // and then clears it here, and the fifth needs a player without it. This drops the whole
        // list of bought items, but the placements have their own key and the room stays
        // furnished.
        if (c.bedOwned) tp.store->deleteKey(Keys::boughtItems);
    }
}

TEST_F(Tangram, AnUnfinishedPuzzleComesBackAndAFinishedOneMakesWayForAnother) {
    openTangram();
    const std::string first = GameState::getLastTangram();
    EXPECT_EQ(first, game()->model->node().name());
    EXPECT_FALSE(GameState::isTangramFinished());
    // Opened again without a finish, the scene must bring back the same model.
    openTangram();
    EXPECT_EQ(GameState::getLastTangram(), first);

    GameState::onTangramFinished();
    // Several rounds, because a single one could miss the old model by chance. Each round stores
    // the first model as the finished one again, so it is the one to be avoided every time.
    for (int i = 0; i < 5; ++i) {
        openTangram();
        EXPECT_NE(GameState::getLastTangram(), first);
        EXPECT_EQ(game()->model->node().name(), GameState::getLastTangram());
        GameState::setLastTangram(first);
        GameState::onTangramFinished();
    }
    // A stored model that does not exist is replaced.
    GameState::setLastTangram("NoSuchPicture");
    openTangram();
    EXPECT_NE(GameState::getLastTangram(), "NoSuchPicture");
    EXPECT_GE(TangramController::modelNames().size(), 8u);
}

TEST_F(Tangram, AfterFiveIdleSecondsAPawPointsAtAPieceOnce) {
    openTangram();
    // Four seconds stay short of the five, and the next one and a half go past them.
    play(4);
    EXPECT_FALSE(shown("HintPointer"));
    play(1.5);
    ASSERT_TRUE(shown("HintPointer"));
    const float x = find("HintPointer")->position().x;
    play(0.2);
    EXPECT_NE(find("HintPointer")->position().x, x) << "the paw taps back and forth";
    ASSERT_EQ(engine->tapNode("tangram_square"), Engine::TapResult::Delivered);
    frame();
    EXPECT_FALSE(shown("HintPointer"));
    // Seven more idle seconds would be enough for a second paw, so its absence shows the limit and
    // not a short wait.
    play(7);
    EXPECT_FALSE(shown("HintPointer")) << "shown once per opening";
}

class TangramOffer : public Tangram {
protected:
    void SetUp() override {
        Tangram::SetUp();
        GameState::setGiftStatus(kTangramGift, GameState::GiftStatus::Received);
        // 500 minutes is the shortest wait that allows a replay; the 499 in the table below is one
        // too few. Each test starts from a state where a replay is possible.
        GameState::setEventTime(Keys::Events::firstTangramFinished, now().addMinutes(-500));
    }
};

TEST_F(TangramOffer, TheReplayWaitsForItsTimeItsDailyLimitNoOtherGiftAndNoAdvertisement) {
    // The start must allow a replay, or the refusals below would prove nothing about their own
    // causes.
    EXPECT_TRUE(TangramManager::checkPossibilityToPlay());
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the gift not received",
         [] { GameState::setGiftStatus(kTangramGift, GameState::GiftStatus::Brought); }},
        {"another gift waits", [] { GameState::setGiftStatus("FishItem", GameState::GiftStatus::Brought); }},
        {"an interstitial is ready", [] { levelHooks().isInterstitialReady = [] { return true; }; }},
        {"never finished",
         [this] { tp.store->deleteKey(Keys::eventTime(Keys::Events::firstTangramFinished)); }},
        {"499 minutes",
         [this] { GameState::setEventTime(Keys::Events::firstTangramFinished, now().addMinutes(-499)); }},
        {"played today",
         [this] { GameState::increaseCounter(Keys::DailyCounters::tangramTodayCounter, now()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row spoils just one condition, so the refusal can be put down to that one alone.
        c.change();
        EXPECT_FALSE(TangramManager::checkPossibilityToPlay());
        // Back to a possible replay.
        GameState::setGiftStatus(kTangramGift, GameState::GiftStatus::Received);
        GameState::setGiftStatus("FishItem", GameState::GiftStatus::Received);
        levelHooks().isInterstitialReady = nullptr;
        GameState::setEventTime(Keys::Events::firstTangramFinished, now().addMinutes(-500));
        tp.store->deleteKey(Keys::DailyCounters::tangramTodayCounter);
        // An assertion that stops the test, because a condition left spoiled would make each later
        // row refuse for the wrong reason.
        ASSERT_TRUE(TangramManager::checkPossibilityToPlay());
    }
    // Tomorrow the limit starts again.
    GameState::increaseCounter(Keys::DailyCounters::tangramTodayCounter, now());
    // The clock is set directly, without running frames. The counter belongs to its day, so the
    // new date alone must lift the limit.
    tp.clock->setNow(now().addDays(1));
    EXPECT_TRUE(TangramManager::checkPossibilityToPlay());
}

TEST_F(TangramOffer, TheLevelShowsTheButtonAndOffersOnceByItselfAfterAFinishedTangram) {
    // The level offers by itself only after a finished puzzle, so a model is stored and marked as
    // finished before the room opens.
    GameState::setLastTangram("CatBox");
    GameState::onTangramFinished();
    openScene(kHouse);
    play(2);
    EXPECT_TRUE(shown("TangramButton"));
    ASSERT_TRUE(find("TangramOfferDialog"));
    // The stored hint is what keeps the dialog from opening by itself on the next visit, while the
    // button does not depend on it.
    EXPECT_TRUE(GameState::isHintShown(Keys::Hints::tangramDailyHint));
    ASSERT_EQ(engine->tapNode("PlayButton"), Engine::TapResult::Delivered);
    play(1);
    EXPECT_EQ(scene(), "TangramScene");

    // Next time only the button is there.
    openScene(kHouse);
    play(2);
    EXPECT_TRUE(shown("TangramButton"));
    EXPECT_FALSE(find("TangramOfferDialog"));

    // A waiting gift must take the button away too, although the time since the last finish still
    // allows a replay.
    GameState::setGiftStatus("FishItem", GameState::GiftStatus::Brought);
    openScene(kHouse);
    play(1);
    EXPECT_FALSE(shown("TangramButton"));
}

}  // namespace
}  // namespace pawvilla
