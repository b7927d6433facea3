// What a seated cat shows over time: its still pose, and the frames of its two layers in the
// order and timing of its animation.
#include <string>
#include <vector>

#include "game/catview/CatImage.h"
#include "game/goods/ItemWithCells.h"
#include "tests/catview/CatViewFixture.h"

namespace pawvilla {
namespace {

TEST_F(CatViewTest, SheetFramesPlayInNumberOrderBehindAndOverTheItem) {
    openHouse();
    arrive(kTabby, "Animation_9", 10);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(shown(view()->staticPart.get()), "Static");
    // Back_2 before Back_10; the one front frame stays while the back layer goes on.
    const std::vector<std::string> changes = frameChanges(0.62);
    ASSERT_GE(changes.size(), 4u);
    EXPECT_EQ(changes[0], "Back_2/Patch_1");
    EXPECT_EQ(changes[1], "Back_10/Patch_1");
    EXPECT_EQ(changes[2], "Back_2/Patch_1");
    EXPECT_EQ(changes[3], "Back_10/Patch_1");
}

TEST_F(CatViewTest, KissyBlowsHerKissForwardThenBack) {
    openHouse();
    arrive(kKissy, "Animation_Kissy_1", 10);
    ASSERT_NE(view(), nullptr);
    std::vector<std::string> fronts;
    for (const std::string& c : frameChanges(0.15 * 9)) fronts.push_back(c.substr(c.find('/') + 1));
    ASSERT_GE(fronts.size(), 8u);
    fronts.resize(8);
    EXPECT_EQ(fronts, (std::vector<std::string>{"Patch_1", "Patch_2", "Patch_3", "Patch_4", "Patch_4",
                                                "Patch_3", "Patch_2", "Patch_1"}));
    // A front-only animation leaves the back layer clear.
    EXPECT_EQ(shown(view()->animatedPart.get()), "");
}

TEST_F(CatViewTest, TheCatsFrontLayerIsDrawnOverTheItemsFrontLayerAndFollowsTheCat) {
    openHouse();
    arrive(kTabby, "Animation_1", 10);
    ASSERT_NE(view(), nullptr);
    Node* front = view()->frontPart();
    Node& patch = patchLayer().node();
    ASSERT_NE(front, nullptr);
    // Draw order is tree order: still pose and back frame (under the cell) before the item's
    // front layer, the cat's front frame and hat after it.
    EXPECT_EQ(front->parent(), patch.parent());
    EXPECT_GT(front->siblingIndex(), patch.siblingIndex());
    EXPECT_LT(cell().node().siblingIndex(), patch.siblingIndex());
    EXPECT_TRUE(view()->node().isDescendantOf(cell().node()));

    const Vec2 before = front->worldPosition();
    view()->node().setPosition({-12, 7});
    frames(1);
    const Vec2 moved = front->worldPosition() - before;
    EXPECT_NEAR(moved.x, -12, 1e-3);
    EXPECT_NEAR(moved.y, 7, 1e-3);
}

TEST_F(CatViewTest, AnAnimationMappedToAStateSwitchesTheItemWhileTheCatStays) {
    openHouse();
    ItemWithCells* item = itemNode().getComponent<ItemWithCells>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(shown(item->background.get()), "back");
    arrive(kTabby, "Animation_3", 1);
    EXPECT_EQ(shown(item->background.get()), "back_sunk");
    play(61);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(shown(item->background.get()), "back");
}

}  // namespace
}  // namespace pawvilla
