/*
 * These tests check how an item, its cells and the cats in them act on each other inside an opened
 * level. A cell that takes a cat passes a state number and an animation on to its item, which
 * switches the pictures of its background and patch layers, runs their frames or attaches a
 * motion; the last cat to leave brings back state 0. Other tests ask which cells and animations
 * are on offer and which bowl an item eats from. Time comes from the fake clock and the frame
 * steps, and random choices from a fixed seed, so the results repeat exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/Random.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/cats/Cat.h"
#include "game/cats/CatAnimation.h"
#include "game/data/GameState.h"
#include "game/data/PlaceGroup.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/BallAcrobatAnimation.h"
#include "game/items/CellForCat.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

using Ids = std::vector<std::string>;

// The visual type decides which animations the cat knows. Cats seated at the same time get
// different ids.
std::shared_ptr<Cat> catOf(const std::string& visualType, int id = 1) {
    auto cat = std::make_shared<Cat>();
    cat->id = id;
    cat->visual_type = visualType;
    return cat;
}

std::shared_ptr<const CatAnimation> animation(const std::string& name) {
    return std::shared_ptr<const CatAnimation>(CatAnimation::create(name));
}

// A missing layer and a layer without a picture both give an empty name.
std::string pictureName(const Ref<Image>& image) {
    return image && image->sprite() ? image->sprite()->name : "";
}

class ItemCells : public LevelTest {
protected:
    // Shows `id` at `placeId` (stored there before the level opens).
    ItemWithCells& show(const std::string& id, const std::string& placeId) {
        // The item is stored first because the level builds its shown copy from the save. The
        // returned reference belongs to the open scene, so another openLevel() ends its use.
        GameState::addBoughtItem(id);
        GameState::placeItem(id, placeId, {});
        openLevel();
        ItemWithCells* shownCopy = shownItem(placeId);
        // The ASSERT_ macros need a function that returns void, so this check has to be an
        // EXPECT_.
        EXPECT_NE(shownCopy, nullptr);
        return *shownCopy;
    }
    // Puts a cat into the cell for ten minutes of the fake clock. The state is the look that the
    // item takes on for this cat.
    void seat(ItemWithCells& i, const std::string& cellId, int state, int catId = 1) {
        i.getCell(cellId)->takeCat(catOf("Cat01", catId), tp.clock->now().addMinutes(10), state,
                                   animation("Animation_1"));
    }
};

TEST_F(ItemCells, LayersShowTheStateAndTakeClicksOnlyOnAnEmptyItemAtRest) {
    ItemWithCells& cushion = show("S_RoundCushion2", "TSH_g0_s1");
    // State 0 is the item at rest and state 1 the occupied look, whose pictures end in _1.
    ASSERT_EQ(cushion.states.size(), 2u);
    EXPECT_TRUE(cushion.isStateUpdated());
    EXPECT_EQ(cushion.getCurrentState(), 0);
    EXPECT_EQ(pictureName(cushion.background), "S_RoundCushion2");
    EXPECT_EQ(pictureName(cushion.patch), "S_RoundCushion2_front");
    for (const Ref<Image>& layer : {cushion.background, cushion.patch}) {
        EXPECT_EQ(layer->alpha(), 1);
        EXPECT_TRUE(layer->raycastTarget());
        EXPECT_EQ(layer->node().size(), layer->sprite()->size());
    }

    // The test never calls setState() on the cushion here: the cell does the switching when it
    // takes the cat and again when it releases it.
    seat(cushion, "S_RoundCushion2_cell0", 1);
    EXPECT_EQ(cushion.getCurrentState(), 1);
    EXPECT_EQ(pictureName(cushion.background), "S_RoundCushion2_1");
    EXPECT_EQ(pictureName(cushion.patch), "S_RoundCushion2_front_1");
    EXPECT_FALSE(cushion.background->raycastTarget());
    EXPECT_FALSE(cushion.patch->raycastTarget());

    cushion.getCell("S_RoundCushion2_cell0")->releaseCat();
    EXPECT_EQ(cushion.getCurrentState(), 0);
    EXPECT_TRUE(cushion.background->raycastTarget());

    // A layer without a picture is transparent and takes no clicks.
    ItemWithCells* seatItem = shownItem("TSH_g0_guest");
    ASSERT_NE(seatItem, nullptr);
    ASSERT_TRUE(seatItem->patch);
    EXPECT_EQ(seatItem->patch->alpha(), 0);
    EXPECT_FALSE(seatItem->patch->raycastTarget());
    EXPECT_TRUE(seatItem->background->raycastTarget());
}

TEST_F(ItemCells, TheLastCatToLeaveTakesTheItemBackToItsRestingState) {
    ItemWithCells& tree = show("L_CatTree1", "TSH_g0_l1");
    seat(tree, "L_CatTree1_cell0", 1, 1);
    EXPECT_EQ(tree.getCurrentState(), 1);
    // A second cat whose animation maps to state 0 leaves the look as it is.
    seat(tree, "L_CatTree1_cell1", 0, 2);
    EXPECT_EQ(tree.getCurrentState(), 1);
    tree.getCell("L_CatTree1_cell0")->releaseCat();
    // The cat that brought state 1 has gone, but the other still sits in cell1, so the item isn't
    // at rest yet.
    EXPECT_EQ(tree.getCurrentState(), 1);
    // The stay was ten minutes, so minute 11 ends it. The time is handed straight to the cell and
    // the clock itself stays put.
    tree.getCell("L_CatTree1_cell1")->setCurrentTime(tp.clock->now().addMinutes(11));
    EXPECT_FALSE(tree.getCell("L_CatTree1_cell1")->isCatPresented());
    EXPECT_EQ(tree.getCurrentState(), 0);
}

TEST_F(ItemCells, AStateThatDoesNotExistIsLoggedAndChangesNothing) {
    ItemWithCells& cushion = show("S_RoundCushion2", "TSH_g0_s1");
    // Starting from state 1 shows that a bad number leaves the state alone; from 0, a fall back to
    // rest would look the same.
    cushion.setState(1, nullptr);
    LogCapture logs;
    // The item has states 0 and 1, so these are the nearest numbers past either end.
    for (int bad : {2, -1}) {
        cushion.setState(bad, nullptr);
        EXPECT_TRUE(logs.contains("It's not possible to set state " + std::to_string(bad) + " for " +
                                  cushion.getTitle()));
    }
    EXPECT_EQ(cushion.getCurrentState(), 1);
    EXPECT_EQ(pictureName(cushion.background), "S_RoundCushion2_1");
}

TEST_F(ItemCells, AnAnimatedStateCyclesItsFramesAtTheCatsPace) {
    ItemWithCells& toy = show("S_CircleBallToy", "TSH_g0_s1");
    ASSERT_TRUE(toy.states[1].animated);
    ASSERT_EQ(toy.states[1].getFrames(), 4);
    // Animation_106 holds its fourth frame for 0.45 s, the others for 0.15 s.
    toy.setState(1, animation("Animation_106"));
    // In steps of 0.05 s, f0 runs from 0 to 3, f1 to 6, f2 to 9 and f3 to 18, where f0 begins
    // again. The samples lie between these borders, so rounding of the summed frame times can't
    // tip a check.
    const std::pair<int, const char*> timeline[] = {{0, "f0"},  {2, "f0"},  {4, "f1"},  {7, "f2"},
                                                    {10, "f3"}, {16, "f3"}, {19, "f0"}, {22, "f1"}};
    int at = 0;  // in steps of 0.05 s
    for (auto [step, frame] : timeline) {
        // Steps by the difference to the last sample, so the first entry checks the picture before
        // any time has passed.
        frames(step - at, 0.05f);
        at = step;
        EXPECT_EQ(pictureName(toy.patch), std::string("S_CircleBallToy_front_1_") + frame)
            << "at " << step * 0.05;
    }
    // Leaving the state stops the frames.
    toy.setState(0, nullptr);
    // Half a second is more than three frames of 0.15 s, enough for a cycle still running to show.
    frames(10, 0.05f);
    EXPECT_EQ(pictureName(toy.patch), "S_CircleBallToy_front");

    // Without a cat's animation an animated state stays still.
    toy.setState(1, nullptr);
    frames(10, 0.05f);
    EXPECT_EQ(pictureName(toy.patch), "S_CircleBallToy_front_1");
}

TEST_F(ItemCells, TheBallRollsWithTheCatWhileItsStateIsShown) {
    ItemWithCells& ball = show("S_AcrobatBall1", "TSH_g0_s1");
    Node& layer = ball.background->node();
    // Kept as a copy, because the motion moves the node itself.
    const Vec2 rest = layer.position();
    ball.setState(1, animation("Animation_1"));
    auto* motion = dynamic_cast<BallAcrobatAnimation*>(ball.getItemMotion());
    ASSERT_NE(motion, nullptr);
    // The item, the node of its background layer and the cell must all point to one and the same
    // motion, so that ball and cat keep in step.
    EXPECT_EQ(layer.getComponent<BallAcrobatAnimation>(), motion);
    EXPECT_EQ(ball.getCell("S_AcrobatBall1_cell0")->itemMotion.get(), motion);
    // The first of the six frames starts the motion and the other five move it on. At 0.25 s the
    // first step of 0.15 s is over, so the ball has left its resting place.
    frames(6, 0.05f);  // 0.25 s into the roll
    EXPECT_NE(layer.rotation(), 0);
    EXPECT_NE(layer.position().x, rest.x);

    ball.setState(0, nullptr);
    // The roll has to end at the exact resting position and angle, not at the step it had reached.
    frames(2);
    EXPECT_EQ(ball.getItemMotion(), nullptr);
    EXPECT_EQ(layer.getComponent<BallAcrobatAnimation>(), nullptr);
    EXPECT_EQ(layer.position(), rest);
    EXPECT_EQ(layer.rotation(), 0);
}

// Here the component sits on a bare node without an item, so its numbers can be checked by
// themselves.
TEST_F(ItemCells, TheBallsRollIsQuantisedAndGivesTheCatsFrame) {
    openLevel();
    Node& ballNode = engine->currentScene()->root().createChild("Ball");
    ballNode.setPosition({100, 0});
    BallAcrobatAnimation& roll = ballNode.addComponent<BallAcrobatAnimation>();
    frame(0);  // starts: one cycle is 1.2 s, 8 steps of 0.15 s, 5 units right, -18 degrees
    struct Point {
        float t;
        float x;
        float rotation;
        int frameOf4;
    };
    // The time is cut to whole steps of 0.15 s: 0.35 s is step 2, half of the four steps out, so x
    // is 102.5 and the angle -9. Step 4 is the far end, step 6 is halfway back, and 1.25 s is past
    // step 8, which starts the next cycle. With four frames to eight steps, a frame lasts two
    // steps.
    const Point points[] = {
        {0.10f, 100.0f, 0.0f, 0},  {0.35f, 102.5f, -9.0f, 1}, {0.62f, 105.0f, -18.0f, 2},
        {0.95f, 102.5f, -9.0f, 3}, {1.25f, 100.0f, 0.0f, 0},
    };
    float t = 0;
    for (const Point& p : points) {
        // Each frame is as long as the gap to the next sample, so one long frame must land on the
        // right step too.
        frame(p.t - t);
        t = p.t;
        SCOPED_TRACE(p.t);
        EXPECT_NEAR(ballNode.position().x, p.x, 1e-3);
        EXPECT_NEAR(ballNode.rotation(), p.rotation, 1e-3);
        EXPECT_EQ(roll.getFrame(4), p.frameOf4);
    }
    // With no frames to choose from, the answer is 0.
    EXPECT_EQ(roll.getFrame(0), 0);
}

TEST_F(ItemCells, ASmallItemIsTakenWholeALargeOneCellByCell) {
    ItemWithCells& sofa = show("L_Sofa1", "TSH_g0_l1");
    ASSERT_TRUE(sofa.largeItem);
    const Ids cells = sofa.getAllCellsIds();
    ASSERT_EQ(cells, (Ids{"L_Sofa1_cell0", "L_Sofa1_cell1"}));
    EXPECT_EQ(sofa.getCellsCount(), 2);
    EXPECT_EQ(sofa.getNotOccupiedCells(), cells);
    seat(sofa, "L_Sofa1_cell0", 0);
    EXPECT_EQ(sofa.getNotOccupiedCells(), Ids{"L_Sofa1_cell1"});
    // The same cells on a small item: one cat has it all.
    sofa.largeItem = false;
    // The cat in cell0 now fills the single slot, so no cell is free although cell1 is empty.
    EXPECT_EQ(sofa.getCellsCount(), 1);
    EXPECT_TRUE(sofa.getNotOccupiedCells().empty());
    // Membership goes by the id alone, whatever the size of the item.
    EXPECT_TRUE(sofa.containsCell("L_Sofa1_cell1"));
    EXPECT_FALSE(sofa.containsCell("S_Basket1_cell0"));
}

TEST_F(ItemCells, CellsOfferTheAnimationsTheyAllowToCatsThatKnowThem) {
    ItemWithCells& tree = show("L_CatTree1", "TSH_g0_l1");
    CellForCat* peek = tree.getCell("L_CatTree1_cell0");
    CellForCat* mixed = tree.getCell("L_CatTree1_cell1");
    ASSERT_TRUE(peek && mixed);
    // The catalogue's own animations are switched off first, so that what these two cells offer is
    // set by this test alone. Cell2 keeps its catalogue list.
    for (const auto& name : peek->enabledAnimations()) peek->setAnimationEnabled(name, false);
    peek->setAnimationEnabled("Animation_8", true);
    // The value is the item state that goes with the animation, here 1.
    EXPECT_EQ(peek->animationsStatesDict, (std::map<std::string, int32_t>{{"Animation_8", 1}}));
    for (const auto& name : mixed->enabledAnimations()) mixed->setAnimationEnabled(name, false);
    for (const char* name : {"Animation_1", "Animation_2", "Animation_8"})
        mixed->setAnimationEnabled(name, true);

    // Hidden poses aside, the peeking cell offers nothing.
    const Ids hidden = {"Animation_8", "Animation_10"};
    // With true the list names animations to leave out, and a cell counts if it still has another
    // one. With false the list names the wanted ones, and a cell counts if it has one of them.
    EXPECT_EQ(tree.getAllCellsWithAnimationSupport(hidden, true),
              (Ids{"L_CatTree1_cell1", "L_CatTree1_cell2"}));
    EXPECT_EQ(tree.getAllCellsWithAnimationSupport({"Animation_8"}, false),
              (Ids{"L_CatTree1_cell0", "L_CatTree1_cell1"}));

    // Cat01 plays 1, 2, 4, 5, 8, 9, 103 and 105.
    const Cat biscuit = *catOf("Cat01");
    std::set<std::string> seen;
    // The choice is random, so forty seeds give each allowed animation the chance to turn up, and
    // Animation_8 the chance to slip through.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random::shared().seed(seed);
        auto a = tree.generateAnimation("L_CatTree1_cell1", biscuit, hidden, true);
        ASSERT_TRUE(a.has_value());
        seen.insert(*a);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Animation_1", "Animation_2"}));
    // Just one animation is left to choose from, so the seed doesn't matter.
    EXPECT_EQ(tree.generateAnimation("L_CatTree1_cell1", biscuit, {"Animation_8"}, false), "Animation_8");
    EXPECT_EQ(tree.generateAnimation("L_CatTree1_cell0", biscuit, hidden, true), std::nullopt);
    // Cat05 knows neither 2 nor 8; a picture set the catalogue lacks knows nothing.
    EXPECT_EQ(tree.generateAnimation("L_CatTree1_cell1", *catOf("Cat05"), {"Animation_1"}, true),
              std::nullopt);
    EXPECT_EQ(tree.generateAnimation("L_CatTree1_cell1", *catOf("NoSuchSet"), {}, false), std::nullopt);
    // An unknown cell is answered like a cell with nothing to offer, by an empty optional.
    EXPECT_EQ(tree.generateAnimation("no_cell", biscuit, {}, false), std::nullopt);
}

TEST_F(ItemCells, AnItemEatsFromTheBowlOfItsGroupOrInOneBowlModeFromTheFirstBowl) {
    // The extension is open, so both groups have a food place and the two items have different
    // bowls to find.
    GameState::setExpandedLevels({kHouse});
    GameState::placeItem("S_Basket1", "TSH_g0_s1", {});
    GameState::placeItem("S_RoundCushion2", "TSH_g1_s1", {});
    GameState::placeBowl("Bowl2", "TSH_g1_food");
    openLevel();
    Bowl* startBowl = dynamic_cast<Bowl*>(shown("TSH_g0_food"));
    Bowl* extensionBowl = dynamic_cast<Bowl*>(shown("TSH_g1_food"));
    ASSERT_TRUE(startBowl && extensionBowl);
    EXPECT_EQ(shownItem("TSH_g0_s1")->getNearestBowl(), startBowl);
    EXPECT_EQ(shownItem("TSH_g1_s1")->getNearestBowl(), extensionBowl);
    // The guests' seat is recorded nowhere: its own place id finds the bowl.
    EXPECT_EQ(shownItem("TSH_g0_guest")->getNearestBowl(), startBowl);

    serve({{"EnableOneBowlMode", "true"}});
    openLevel();
    // The new opening built a new scene, so the bowl has to be looked up again before pointers are
    // compared.
    startBowl = dynamic_cast<Bowl*>(shown("TSH_g0_food"));
    ASSERT_NE(startBowl, nullptr);
    EXPECT_EQ(place("TSH_g1_food"), nullptr);
    // The cushion still lies in the extension, whose own food place is gone, so it turns to the
    // bowl of the start room.
    EXPECT_EQ(shownItem("TSH_g1_s1")->getNearestBowl(), startBowl);
}

}  // namespace
}  // namespace pawvilla
