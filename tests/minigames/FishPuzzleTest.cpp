// The fish puzzle: selecting and moving bones, the win, and what finishing hands over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/catview/CatProfile.h"
#include "game/data/GameState.h"
#include "game/minigames/fishpuzzle/BonesListener.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/minigames/MinigameFixture.h"

namespace pawvilla {
namespace {

// Starts each test inside the puzzle with the fish gift brought. Helpers address bones by place,
// while row() tells which bone lies there.
class FishPuzzle : public MinigameTest {
protected:
    void SetUp() override {
        furnishStartRoom();
        // The gift fell due at hour 6 and the clock stands at hour 7, so the time stored here is
        // already past when the puzzle is finished.
        GameState::setNextGiftItemTime(firstLaunch.addHours(6));
        tp.clock->setNow(firstLaunch.addHours(7));
        GameState::setGiftStatus(kFishGift, GameState::GiftStatus::Brought);
        openScene(kHouse);
        GameState::showScene("FishPuzzleScene", true, false);
        frame();
        frame();
        ASSERT_EQ(scene(), "FishPuzzleScene");
        ASSERT_TRUE(game());
    }
    BonesListener* game() const { return engine->findObjectOfType<BonesListener>(); }
    // The bone (its picture's number) at each place.
    std::vector<int> row() const {
        std::vector<int> out;
        // The last character of the sprite's name is its number: "bone_3" gives '3' - '0' = 3.
        // This works for single digits, enough for bones 0 to 5.
        for (const auto& b : game()->bones) out.push_back(b->bone.regularStateSprite->name.back() - '0');
        return out;
    }
    // The index is a place in the row, not a bone's number.
    void tapBone(int i) {
        ASSERT_EQ(engine->tapNode("BonePosition_" + std::to_string(i)), Engine::TapResult::Delivered);
        frame();
    }
    // Half a second is enough for the switch to end, so presses can follow one another without
    // being ignored.
    void press(const char* arrow) {
        ASSERT_EQ(engine->tapNode(arrow), Engine::TapResult::Delivered);
        play(0.5);
    }
    // Each bone in turn is dragged to its own place.
    void solveByDragging() {
        // Places below wanted are already right. From 2 0 1 3 4 5, dragging bone 0 to place 0
        // gives 0 2 1 3 4 5, since the bones it passes shift by one; dragging bone 1 to place 1
        // then solves the row.
        for (int wanted = 0; wanted < 6; ++wanted) {
            const auto r = row();
            const int at = int(std::find(r.begin(), r.end(), wanted) - r.begin());
            if (at == wanted) continue;
            ASSERT_EQ(engine->dragNodeTo("BonePosition_" + std::to_string(at),
                                         "BonePosition_" + std::to_string(wanted)),
                      Engine::TapResult::Delivered);
            // The drag, then the bone carried place by place.
            for (int f = 0; f < 300 && (f < 20 || game()->isMoving()); ++f) frame();
            if (game()->isWon()) return;
        }
    }
};

TEST_F(FishPuzzle, TheArrowsShowWhereTheSelectedBoneCanGo) {
    struct Case {
        int tapped;
        bool left, right;
    };
    // The two ends and one middle place: the first bone cannot go left, the last cannot go right,
    // the third can do both.
    for (const Case& c : {Case{0, false, true}, Case{5, true, false}, Case{2, true, true}}) {
        SCOPED_TRACE(c.tapped);
        tapBone(c.tapped);
        EXPECT_EQ(game()->selectedIndex, c.tapped);
        EXPECT_EQ(shown("LeftArrow"), c.left);
        EXPECT_EQ(shown("RightArrow"), c.right);
        EXPECT_TRUE(game()->bones[c.tapped]->selected);
        // A second tap puts it down again.
        tapBone(c.tapped);
        // -1 means that no bone is selected.
        EXPECT_EQ(game()->selectedIndex, -1);
        EXPECT_FALSE(shown("LeftArrow"));
        EXPECT_FALSE(shown("RightArrow"));
    }
}

TEST_F(FishPuzzle, TheSelectionFollowsTheMovedBoneAndTapsWaitForTheSwitch) {
    const std::vector<int> start = row();
    tapBone(0);
    ASSERT_EQ(engine->tapNode("RightArrow"), Engine::TapResult::Delivered);
    frame();
    // Checked one frame after the arrow, while the bones are still moving; the selected index
    // already names the new place.
    ASSERT_TRUE(game()->switching);
    // A tap on another bone while the two are moving is ignored.
    tapBone(4);
    EXPECT_EQ(game()->selectedIndex, 1);
    play(0.5);
    EXPECT_FALSE(game()->switching);
    press("RightArrow");
    press("RightArrow");
    EXPECT_EQ(game()->selectedIndex, 3);
    // Three moves carry the bone from place 0 to place 3, and each of the three it passed moves
    // one place left.
    std::vector<int> expected = {start[1], start[2], start[3], start[0], start[4], start[5]};
    EXPECT_EQ(row(), expected);
    EXPECT_TRUE(game()->bones[3]->selected);
    // The pictures went home: only their looks were exchanged.
    for (const auto& b : game()->bones) EXPECT_EQ(b->boneImage->node().position().x, 0.0f);
}

TEST_F(FishPuzzle, OnlyEveryBoneAtItsOwnPlaceWins) {
    // Gives the bones their right places directly, without moves, so isSolved is tested apart from
    // dragging and the win sequence.
    for (const auto& b : game()->bones) b->setBone(b->rightBone, nullptr);
    EXPECT_TRUE(game()->isSolved());
    // The same picture under another name does not count.
    auto& last = game()->bones.back();
    // A separate sprite object with the same picture, so a check based on looks would wrongly
    // accept it.
    auto lookAlike = std::make_shared<Sprite>(*last->rightBone);
    lookAlike->name = "bone_5_copy";
    last->setBone(lookAlike, nullptr);
    EXPECT_FALSE(game()->isSolved());
}

TEST_F(FishPuzzle, SolvingItHandsOverTheGiftPlansTheNextAndOpensTheCaptainsPage) {
    solveByDragging();
    EXPECT_EQ(row(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(game()->isWon());
    EXPECT_TRUE(shown("Skeleton"));
    EXPECT_FALSE(shown("BonePosition_0"));
    // The outline flashes before the gift is handed over.
    EXPECT_NE(GameState::getGiftStatus(kFishGift), GameState::GiftStatus::Received);
    // Taken before the flash, as the lower bound for the time planned below.
    const DateTime won = now();
    play(2);
    EXPECT_EQ(GameState::getGiftStatus(kFishGift), GameState::GiftStatus::Received);
    EXPECT_TRUE(GameState::isFirstMinigameFinished());
    // Planned when the puzzle was finished, at the end of the flash.
    EXPECT_GT(GameState::getNextGiftItemTime(), won.addHours(18));
    // The plan is 18 hours after some moment within the two seconds just played, so it lies
    // strictly between the win plus 18 hours and the present plus 18 hours.
    EXPECT_LT(GameState::getNextGiftItemTime(), now().addHours(18));
    PopUpMessage* end = engine->findObjectOfType<PopUpMessage>();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->messageText->text(), *cat(kCaptain)->getGiftStoryEnd());

    ASSERT_EQ(engine->tapNode("OkButton"), Engine::TapResult::Delivered);
    play(1.5);
    EXPECT_EQ(scene(), "CatDetailsScene");
    ASSERT_TRUE(CatProfile::cat());
    EXPECT_EQ(CatProfile::cat()->id, kCaptain);
    // The profile celebrates the new friend, once.
    EXPECT_NE(engine->find("Celebration"), nullptr);
    // Already false here, because the page that has just opened used up the request.
    EXPECT_FALSE(CatProfile::showAnimation());
    bool finishedReported = false;
    // One matching event anywhere in the list is enough; other events and their order do not
    // matter.
    for (const auto& e : tp.analytics->events()) finishedReported |= e.name == "c_finished_minigame";
    EXPECT_TRUE(finishedReported);
}

// One move is made before leaving, so the puzzle is abandoned in progress; the gift must stay
// Brought so it can be opened again.
TEST_F(FishPuzzle, LeavingItHalfSolvedKeepsTheGiftBrought) {
    tapBone(2);
    press("LeftArrow");
    ASSERT_EQ(engine->tapNode("BackButton"), Engine::TapResult::Delivered);
    play(1);
    EXPECT_EQ(scene(), kHouse);
    EXPECT_EQ(GameState::getGiftStatus(kFishGift), GameState::GiftStatus::Brought);
    bool closedReported = false;
    for (const auto& e : tp.analytics->events()) closedReported |= e.name == "c_closed_minigame";
    EXPECT_TRUE(closedReported);
}

}  // namespace
}  // namespace pawvilla
