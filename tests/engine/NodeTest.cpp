/*
 * Checks where a node's rectangle ends up on screen and how nodes are ordered and found in the
 * tree. The layout tests set anchors, pivot, size, scale and rotation, then compare with numbers
 * worked out by hand from a root of 1000 x 1000. The tree test builds one small hierarchy with an
 * inactive branch and puts it through lookups, reordering and component searches, so its later
 * checks depend on the earlier steps.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

// Rotation and scaling leave small rounding errors, so the comparison allows 0.001 on each axis.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << "x";
    EXPECT_NEAR(a.y, b.y, 1e-3) << "y";
}

void expectNear(Rect a, Rect b) {
    expectNear(a.min, b.min);
    expectNear(a.size, b.size);
}

TEST(NodeLayout, AnchorsPivotScaleAndRotationPlaceTheRectangle) {
    TestEngine te;
    Node& root = te.openScene().root();  // 1000 x 1000

    Node& stretched = root.createChild("Stretched");
    stretched.setAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
    // The anchors span 800 x 600 of the root, and the negative delta shrinks that to 780 x 560.
    // The centre moves from (500, 500) to (510, 500), which puts the lower-left corner at (120,
    // 220).
    stretched.setSizeDelta({-20, -40});
    stretched.setPosition({10, 0});
    expectNear(stretched.size(), {780, 560});
    expectNear(stretched.worldRect(), {{120, 220}, {780, 560}});
    // The anchors still supply 800 x 600, so a size of 100 x 100 needs a delta of -700 and -500.
    stretched.setSize({100, 100});  // under stretched anchors only sizeDelta changes
    expectNear(stretched.sizeDelta(), {-700, -500});
    expectNear(stretched.size(), {100, 100});

    Node& corner = root.createChild("Corner");
    corner.setAnchors({0, 0}, {0, 0});
    corner.setPivot({0, 0});
    corner.setPosition({100, 100});
    corner.setSizeDelta({50, 20});
    corner.setRotation(90);
    Vec2 c[4];
    // Corners come in the node's own order: lower-left, upper-left, upper-right, lower-right. A
    // quarter turn counter-clockwise about (100, 100) takes the upper-left offset (0, 20) to (-20,
    // 0), hence (80, 100).
    corner.worldCorners(c);
    expectNear(c[0], {100, 100});
    expectNear(c[1], {80, 100});
    expectNear(c[2], {80, 150});
    expectNear(c[3], {100, 150});

    // A child of a scaled parent: sizes and offsets scale with it.
    Node& parent = root.createChild("Parent");
    parent.setSizeDelta({200, 200});
    parent.setScale(2);
    Node& child = parent.createChild("Child");
    child.setAnchors({1, 1}, {1, 1});
    child.setSizeDelta({10, 10});
    // The parent's upper-right corner is 100 from its centre, doubled to 200 by the scale, so it
    // lies at 700. The child's 10 x 10 becomes 20 x 20 around that point.
    EXPECT_EQ(child.worldPosition(), (Vec2{700, 700}));
    EXPECT_EQ(child.worldRect(), (Rect{{690, 690}, {20, 20}}));
    // Bounds in another node's space: the child's 20 x 20 on screen is 10 x 10 in its parent.
    expectNear(child.rectIn(parent), {{95, 95}, {10, 10}});
    // Relative to the corner node the rectangle starts at (590, 590). Undoing the turn maps (x, y)
    // to (y, -x), so y runs from -610 to -590.
    expectNear(child.rectIn(corner), {{590, -610}, {20, 20}});  // corner is turned by 90 degrees
}

TEST(NodeLayout, WorldPositionRoundTripsUnderTransformedParents) {
    TestEngine te;
    Node& root = te.openScene().root();
    Node& a = root.createChild("A");
    a.setPosition({30, -40});
    a.setRotation(30);
    a.setScale({1.5f, 0.5f});
    Node& b = a.createChild("B");
    b.setPivot({0.2f, 0.9f});
    // The setter has to undo the parent's turn and uneven scale to find the local position. The
    // position refers to the pivot, placed off centre here.
    b.setWorldPosition({123, 456});
    expectNear(b.worldPosition(), {123, 456});

    // Moving to another parent may keep the screen position.
    Node& other = root.createChild("Other");
    other.setPosition({-300, 200});
    b.setParent(other, true);
    EXPECT_EQ(b.parent(), &other);
    expectNear(b.worldPosition(), {123, 456});
    EXPECT_FALSE(a.findChild("B"));
}

TEST(NodeTree, OrderFindingAndTags) {
    TestEngine te;
    Node& root = te.openScene().root();
    Node& ui = root.createChild("Canvas");
    Node& first = ui.createChild("MenuButton");
    first.setTag("UI");
    Node& second = ui.createChild("Shop");
    second.setTag("ExtendedUI");
    Node& hidden = second.createChild("Badge");
    hidden.setTag("UI");
    // Only Shop itself is switched off. Badge keeps its own active flag but counts as inactive in
    // the hierarchy, and lookups skip it unless asked to include inactive nodes.
    second.setActive(false);

    EXPECT_EQ(ui.findPath("Shop/Badge"), &hidden);
    EXPECT_EQ(ui.findPath("Shop/Nope"), nullptr);
    EXPECT_EQ(te->find("Badge"), nullptr);  // inactive parent
    EXPECT_EQ(te->find("Badge", true), &hidden);
    EXPECT_EQ(te->findWithTag("UI"), (std::vector<Node*>{&first}));
    EXPECT_EQ(te->findWithTag("UI", true), (std::vector<Node*>{&first, &hidden}));
    EXPECT_FALSE(hidden.activeInHierarchy());
    EXPECT_TRUE(hidden.activeSelf());

    second.setSiblingIndex(0);
    EXPECT_EQ(ui.child(0), &second);
    EXPECT_EQ(first.siblingIndex(), 1);
    second.setAsLastSibling();
    EXPECT_EQ(ui.child(1), &second);
    EXPECT_EQ(hidden.path(), "Test/Canvas/Shop/Badge");

    struct Marker : Component {};
    hidden.addComponent<Marker>();
    EXPECT_EQ(ui.getComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(ui.getComponentInChildren<Marker>(true), nullptr);
    // The upward search starts at the node itself and finds the marker even though the branch is
    // inactive.
    EXPECT_EQ(hidden.getComponentInParent<Marker>(), hidden.getComponent<Marker>());
    EXPECT_EQ(te->findObjectsOfType<Marker>(true).size(), 1u);
}

}  // namespace
}  // namespace pawvilla
