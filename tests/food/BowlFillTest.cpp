// How full a bowl looks: the fill picture chosen by the food left at its place.
#include "engine/Image.h"
#include "game/data/GameState.h"
#include "game/food/BowlFill.h"
#include "game/goods/Bowl.h"
#include "tests/food/FoodFixture.h"

namespace pawvilla {
namespace {

// The index is food / size * (pictures - 1), rounded up and kept within the pictures. Rounding up
// means that any food at all leaves the empty picture: 0.01 of 100 gives 1, and 25.5 of 100 gives
// 1.02, so 2.
TEST(BowlPictureIndex, RoundsUpInStepsOfTheBowlSize) {
    struct Case {
        float food, size;
        int pictures, index;
    };
    // The edge rows: a single picture leaves only index 0, negative food counts as empty, and 130
    // of 100 stays on the last picture.
    const Case cases[] = {
        {0, 100, 5, 0},     {0.01f, 100, 5, 1}, {25, 100, 5, 1},    {25.5f, 100, 5, 2},
        {30, 100, 5, 2},    {75, 100, 5, 3},    {99.9f, 100, 5, 4}, {100, 100, 5, 4},
        {37.5f, 150, 5, 1}, {38, 150, 5, 2},    {150, 150, 5, 4},   {0, 100, 2, 0},
        {0.5f, 100, 2, 1},  {60, 100, 1, 0},    {-3, 100, 5, 0},    {130, 100, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " of " + std::to_string(c.size) + " in " +
                     std::to_string(c.pictures));
        EXPECT_EQ(bowlPictureIndex(c.food, c.size, c.pictures), c.index);
    }
}

TEST_F(FoodTest, ABowlAtNoPlaceLooksFullAndAPlacedOneShowsItsFood) {
    Bowl& bowl = showBowl("Bowl3");
    updateBowlSprite(bowl);
    EXPECT_EQ(picture(bowl), "Bowl3_4");
    EXPECT_EQ(bowl.image->node().size(), (Vec2{190, 100})) << "at the picture's own size";

    // 30 of 100 is 1.2 steps of four, so picture 2, which is 170 wide.
    GameState::setAvailableFood("g0_food", 30);
    bowl.setSpaceId("g0_food");
    updateBowlSprite(bowl);
    EXPECT_EQ(picture(bowl), "Bowl3_2");
    EXPECT_EQ(bowl.image->node().size(), (Vec2{170, 100}));
}

TEST_F(FoodTest, FoodAboveTheBowlSizeIsCutWhenTheBowlIsShown) {
    // One-bowl mode left 150 in the bowl, then was switched off.
    GameState::setAvailableFood("g0_food", 150);
    Bowl& bowl = showBowl("Bowl3");
    bowl.setSpaceId("g0_food");
    // The update also writes to GameState: the stored 150 becomes 100, not just the picture.
    updateBowlSprite(bowl);
    EXPECT_EQ(picture(bowl), "Bowl3_4");
    EXPECT_FLOAT_EQ(GameState::getAvailableFood("g0_food"), 100);

    // In one-bowl mode the bowl holds 150: 100 is only two thirds.
    settings({{"EnableOneBowlMode", "true"}});
    // 100 / 150 * 4 is 2.67, rounded up to 3.
    updateBowlSprite(bowl);
    EXPECT_EQ(picture(bowl), "Bowl3_3");
}

TEST_F(FoodTest, AShownBowlFollowsItsOwnPlacesFoodAndItsPlace) {
    Bowl& bowl = showBowl("Bowl1");
    BowlFillView& view = BowlFillView::attachTo(bowl);
    // Attaching twice gives back the same view, so a bowl never follows its food twice.
    EXPECT_EQ(&BowlFillView::attachTo(bowl), &view);
    EXPECT_EQ(picture(bowl), "Bowl1_4");

    GameState::setAvailableFood("g0_food", 10);
    GameState::setAvailableFood("g1_food", 0);
    bowl.setSpaceId("g0_food");
    // A new place is picked up by the next frame, while the food changes below show without one.
    engine->frame(0.016f);
    EXPECT_EQ(picture(bowl), "Bowl1_1");

    GameState::spendFood(10, "g0_food");
    EXPECT_EQ(picture(bowl), "Bowl1_0");
    GameState::setAvailableFood("g1_food", 100);
    EXPECT_EQ(picture(bowl), "Bowl1_0") << "another place's food changes nothing here";
    GameState::refreshFood("Bowl1", "g0_food");
    EXPECT_EQ(picture(bowl), "Bowl1_4");

    // Gone with its bowl: later food changes reach nobody.
    bowl.node().destroy();
    engine->frame(0.016f);
    GameState::setAvailableFood("g0_food", 5);
}

}  // namespace
}  // namespace pawvilla
