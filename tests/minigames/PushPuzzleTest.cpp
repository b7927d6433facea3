// The push puzzle: the solvable shuffle, slides, the reset, the finish, and the room's picture.
#include <gtest/gtest.h>

#include <string>

#include "base/Random.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/cats/Cat.h"
#include "game/catview/CatProfile.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/minigames/pushpuzzle/PushPuzzleContainer.h"
#include "tests/minigames/MinigameFixture.h"

namespace pawvilla {
namespace {

constexpr char kFujiGift[] = "FujiPicture";

// The textbook rule for an odd width: solvable exactly when the fragments, read row by row
// without the empty cell, are an even number of exchanges from order.
bool evenInversions(const pushpuzzle::Layout& layout) {
    // For a width of three, a sideways slide leaves the reading order alone and a slide up or down
    // passes two other fragments, so the count stays even or stays odd. 1 2 3 0 5 6 4 7 8 has two
    // inversions, 5 and 6 before 4, and is solvable.
    int inversions = 0;
    for (size_t a = 0; a < layout.size(); ++a)
        for (size_t b = a + 1; b < layout.size(); ++b)
            if (layout[a] && layout[b] && layout[a] > layout[b]) ++inversions;
    return inversions % 2 == 0;
}

TEST(PushPuzzleShuffle, EveryShuffleCanBeSolvedAndNoneStartsSolved) {
    // The fixed seed makes the same 2000 layouts come up in each run; the loop variable only
    // counts the rounds while the one generator carries on.
    Random random(7);
    for (int seed = 0; seed < 2000; ++seed) {
        const pushpuzzle::Layout layout = pushpuzzle::shuffled(3, 9, random);
        ASSERT_EQ(layout.size(), 9u);
        ASSERT_TRUE(evenInversions(layout)) << pushpuzzle::toText(layout);
        ASSERT_FALSE(pushpuzzle::solved(layout));
    }
}

TEST(PushPuzzleShuffle, StoredStartsAreCheckedBeforeUse) {
    struct Case {
        const char* text;
        bool usable;
    } cases[] = {
        {"1 2 3 4 5 6 7 0 8", true},
        {"1 2 3 4 5 6 8 7 0", false},  // two swapped: unsolvable
        {"1 2 3 4 5 6 7 8", false},
        {"1 2 3 4 5 6 7 8 8", false},
        {"0 0 1 2 3 4 5 6 7", false},
        {"1 2 3 4 5 6 7 0 x", false},
        {"", false},
    };
    // The unusable rows cover an odd order, eight numbers instead of nine, a repeated 8 with no
    // empty cell, two empty cells, and a cell that is not a number.
    for (const Case& c : cases) EXPECT_EQ(bool(pushpuzzle::fromText(c.text, 3, 9)), c.usable) << c.text;
}

class PushPuzzle : public MinigameTest {
protected:
    // Picture and layout are stored before any scene opens, because the puzzle reads its start
    // from the save. A failed assertion in here ends only this helper, not the calling test.
    void open(const std::string& layout) {
        furnishStartRoom();
        GameState::setGiftStatus(kFujiGift, GameState::GiftStatus::Brought);
        tp.store->setString(Keys::pushPuzzlePicture, "FujiSunrise");
        tp.store->setString(Keys::pushPuzzleLayout, layout);
        openScene(kHouse);
        GameState::showScene("PushPuzzleScene", true, false);
        frame();
        frame();
        ASSERT_EQ(scene(), "PushPuzzleScene");
        ASSERT_TRUE(game());
    }
    PushPuzzleContainer* game() const { return engine->findObjectOfType<PushPuzzleContainer>(); }
    // Writes the grid in the stored layout's own form, with 0 for the empty cell, so a test can
    // compare it directly with the text it passed to open.
    std::string cells() const {
        std::string out;
        for (const auto& f : game()->fragments)
            out += (out.empty() ? "" : " ") + std::to_string(f ? f->correctIndex : 0);
        return out;
    }
    // Delivered says only that the fragment got the tap, not that it may slide: a fragment away
    // from the empty cell takes its tap and stays where it is.
    void tap(int fragment) {
        ASSERT_EQ(engine->tapNode("Fragment_" + std::to_string(fragment)), Engine::TapResult::Delivered);
        frame();
    }
};

TEST_F(PushPuzzle, OnlyAFragmentBesideTheEmptyCellSlidesAndNotAcrossARow) {
    // The empty cell starts a row: the fragment at the end of the row above must not slide in.
    open("1 2 3 0 5 6 4 7 8");
    tap(3);
    EXPECT_FALSE(game()->moving);
    EXPECT_EQ(cells(), "1 2 3 0 5 6 4 7 8");
    // Fragment 5 is at index 4, right of the empty cell at index 3, so it slides left. Fragment 1,
    // tapped next, stood directly above that empty cell, so it was a real candidate for a slide of
    // its own.
    tap(5);
    EXPECT_TRUE(game()->moving);
    // A tap during the slide is ignored.
    tap(1);
    play(1);
    EXPECT_FALSE(game()->moving);
    EXPECT_EQ(cells(), "1 2 3 5 0 6 4 7 8");
    // Now 5 is at index 3 and 4 at index 6, one row lower in the same column, so they differ by
    // one cell of 300 upwards.
    EXPECT_EQ(find("Fragment_5")->position(), (find("Fragment_4")->position() + Vec2{0, 300}));
}

TEST_F(PushPuzzle, ResetPutsEveryFragmentBack) {
    open("1 2 3 4 5 6 0 7 8");
    // The places are kept as well as the order, since a reset has to move the nodes back and not
    // just the list.
    const Vec2 four = find("Fragment_4")->position();
    const Vec2 five = find("Fragment_5")->position();
    // 4 slides down into index 6, which empties index 3, and then 5 slides left into it.
    tap(4);
    play(1);
    tap(5);
    play(1);
    EXPECT_EQ(cells(), "1 2 3 5 0 6 4 7 8");
    ASSERT_EQ(engine->tapNode("ResetButton"), Engine::TapResult::Delivered);
    frame();
    EXPECT_EQ(cells(), "1 2 3 4 5 6 0 7 8");
    EXPECT_EQ(find("Fragment_4")->position(), four);
    EXPECT_EQ(find("Fragment_5")->position(), five);
}

TEST_F(PushPuzzle, SolvingItShowsTheMissingPieceAndOpensMeowmotosPage) {
    open("1 2 3 4 5 6 0 7 8");
    tap(7);
    play(1);
    tap(8);
    // The last slide is still running here; the end begins when it has finished, not with the tap.
    EXPECT_FALSE(game()->isFinishing());
    play(1);
    ASSERT_TRUE(game()->isFinishing());
    EXPECT_TRUE(game()->moving) << "no taps any more";
    // Reset during the end sequence does nothing.
    ASSERT_EQ(engine->tapNode("ResetButton"), Engine::TapResult::Delivered);
    frame();
    EXPECT_EQ(cells(), "1 2 3 4 5 6 7 8 0");
    play(2);
    EXPECT_EQ(game()->disabledFragment->img->alpha(), 1.0f);
    EXPECT_EQ(game()->grid->alpha(), 0.0f);
    EXPECT_EQ(GameState::getGiftStatus(kFujiGift), GameState::GiftStatus::Received);
    EXPECT_EQ(tp.store->getString(Keys::pushPuzzleLayout, "?"), "");
    ASSERT_EQ(engine->tapNode("OkButton"), Engine::TapResult::Delivered);
    play(1.5);
    EXPECT_EQ(scene(), "CatDetailsScene");
    EXPECT_EQ(CatProfile::cat()->id, 1009);
}

TEST_F(PushPuzzle, ASolvedStartDoesNotFinishByItselfAndBackKeepsTheGiftBrought) {
    open("1 2 3 4 5 6 7 8 0");
    // No fragment has been moved, so a solved order alone must not start the end, however long the
    // scene stays open.
    play(2);
    EXPECT_FALSE(game()->isFinishing());
    for (const char* name : {"Fragment_1", "ResetButton", "BackButton"}) {
        const Rect r = find(name)->worldRect();
        EXPECT_GE(r.size.x, 88.0f) << name;
        EXPECT_GE(r.size.y, 88.0f) << name;
    }
    ASSERT_EQ(engine->tapNode("BackButton"), Engine::TapResult::Delivered);
    play(1);
    EXPECT_EQ(scene(), kHouse);
    EXPECT_EQ(GameState::getGiftStatus(kFujiGift), GameState::GiftStatus::Brought);
}

TEST_F(PushPuzzle, TheRoomsPictureShowsOnlyOnceReceivedAndATapTogglesIt) {
    furnishStartRoom();
    for (auto status : {GameState::GiftStatus::Unknown, GameState::GiftStatus::Brought}) {
        GameState::setGiftStatus(kFujiGift, status);
        openScene(kHouse);
        frame();
        EXPECT_FALSE(shown("FujiPicture"));
    }
    GameState::setGiftStatus(kFujiGift, GameState::GiftStatus::Received);
    openScene(kHouse);
    frame();
    ASSERT_TRUE(shown("FujiPicture"));
    Image* picture = find("FujiPicture")->getComponent<Image>();
    EXPECT_EQ(picture->alpha(), 1.0f);
    ASSERT_EQ(engine->tapNode("FujiPicture"), Engine::TapResult::Delivered);
    frame();
    EXPECT_EQ(picture->alpha(), 0.0f);
    // At alpha 0 the picture still has to take this tap, so it must be hidden by its alpha while
    // the node stays active.
    ASSERT_EQ(engine->tapNode("FujiPicture"), Engine::TapResult::Delivered);
    frame();
    EXPECT_EQ(picture->alpha(), 1.0f);
}

}  // namespace
}  // namespace pawvilla
