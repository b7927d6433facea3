/*
 * Drives a draggable panel with simulated pointer events and compares where its centre ends up.
 * Each case opens a fresh scene, presses at the middle, moves in two halves and releases, with a
 * frame after each event.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/level/DragAndDropScript.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

TEST(DragAndDrop, ThePanelFollowsTheDragAndStaysOnTheScreen) {
    TestPlatform tp;
    TestEngine te;  // a 1000 x 1000 screen
    struct Case {
        const char* what;
        Vec2 size;
        bool pinching;
        Vec2 drag;
        Vec2 centreAfter;
    };
    // A 400 wide panel fits with its centre between 200 and 800, so a drag of 600 from 500 stops
    // at 800 and not at 1100. A 1400 wide one must cover 0 to 1000, which keeps its centre between
    // 300 and 700: -500 stops at 300, +300 at 700.
    const Case cases[] = {
        {"a small panel moves with the pointer", {400, 400}, false, {100, -50}, {600, 450}},
        {"and stops at the screen's edge", {400, 400}, false, {600, 0}, {800, 500}},
        {"a large panel keeps covering the screen", {1400, 1400}, false, {-500, 300}, {300, 700}},
        {"not while it is pinched", {400, 400}, true, {100, 100}, {500, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragAndDropScript* drag = nullptr;
        te.openScene([&](Scene& s) {
            Node& panel = s.root().createChild("Panel");
            panel.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            panel.setSizeDelta(c.size);
            panel.addComponent<Image>();
            drag = &panel.addComponent<DragAndDropScript>();
            drag->pinchInProgress = c.pinching;
        });
        const Vec2 from{500, 500};
        te->pointerDown(from);
        te.frames(1, 0.02f);
        te->pointerMove(from + c.drag * 0.5f);
        te.frames(1, 0.02f);
        te->pointerMove(from + c.drag);
        te.frames(1, 0.02f);
        te->pointerUp(from + c.drag);
        te.frames(1, 0.02f);
        const Vec2 centre = drag->node().worldRect().center();
        EXPECT_NEAR(centre.x, c.centreAfter.x, 0.01f);
        EXPECT_NEAR(centre.y, c.centreAfter.y, 0.01f);
    }
}

}  // namespace
}  // namespace pawvilla
