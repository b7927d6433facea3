// Scrolling a target to the middle of its scroll view.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "game/ui/ScrollViewExtensions.h"
#include "tests/dialogs/DialogFixture.h"

namespace pawvilla {
namespace {

// While the view is being scrolled, puts the content back every frame before routines run,
// like a finger resting on it.
class Holder : public Component {
public:
    Ref<ScrollView> view;
    Vec2 at;
    void update(float) override {
        if (view && ScrollViewExtensions::isScrolling(*view)) view->setNormalizedPosition(at);
    }
};

class ScrollToCenterTest : public DialogTest {
protected:
    // A 600 x 400 viewport over 1800 x 1200 content, scrolled to its lower-left corner.
    void SetUp() override {
        open("Bare");
        Node& viewNode = engine->currentScene()->root().createChild("Room");
        viewNode.setSizeDelta({600, 400});
        viewNode.setPosition({0, 0});
        viewNode.setClipsChildren(true);
        viewNode.addComponent<Image>();
        Node& content = viewNode.createChild("Content");
        content.setPivot({0, 0});
        content.setAnchors({0, 0}, {0, 0});
        content.setSizeDelta({1800, 1200});
        view = &viewNode.addComponent<ScrollView>();
        view->setContent(&content);
        view->setNormalizedPosition({0, 0});
        target = &content.createChild("Cat");
        target->setPivot({0.5f, 0.5f});
        target->setAnchors({0, 0}, {0, 0});
        target->setSizeDelta({100, 100});
    }

    // Puts the target where the given normalised position would centre it.
    void placeTargetFor(Vec2 n) {
        // Centred at n: content min = viewport min - range * n, so the target sits at
        // viewport centre - content min in content space.
        const Vec2 range{1200, 800};
        target->setPosition(Vec2{300, 200} + range.scaled(n));
    }

    RoutineHandle scroll() {
        return engine->startRoutine(view->node(), ScrollViewExtensions::ScrollToCeneter(*view, *target));
    }

    ScrollView* view = nullptr;
    Node* target = nullptr;
};

TEST_F(ScrollToCenterTest, ATargetAlreadyInTheMiddleEndsAtOnce) {
    view->setNormalizedPosition({0.5f, 0.5f});
    placeTargetFor({0.505f, 0.495f});
    RoutineHandle h = scroll();
    EXPECT_FALSE(h.isRunning()) << "within 0.01 on both axes: no frame needed";
    EXPECT_FALSE(ScrollViewExtensions::scrollingStatic());
    EXPECT_NEAR(view->normalizedPosition().x, 0.505f, 1e-4f);
    EXPECT_NEAR(view->normalizedPosition().y, 0.495f, 1e-4f);
}

TEST_F(ScrollToCenterTest, BothAxesScrollInAboutHalfASecondEach) {
    placeTargetFor({0.75f, 0.25f});
    RoutineHandle h = scroll();
    ASSERT_TRUE(h.isRunning());
    EXPECT_TRUE(ScrollViewExtensions::scrollingStatic());
    EXPECT_TRUE(ScrollViewExtensions::isScrolling(*view));

    run(0.25, 0.025f);
    EXPECT_NEAR(view->normalizedPosition().y, 0.125f, 0.02f) << "vertical first, at constant speed";
    EXPECT_EQ(view->normalizedPosition().x, 0.0f);
    run(0.3, 0.025f);
    EXPECT_NEAR(view->normalizedPosition().y, 0.25f, 1e-4f);
    run(0.6, 0.025f);
    EXPECT_FALSE(h.isRunning());
    EXPECT_NEAR(view->normalizedPosition().x, 0.75f, 1e-4f);
    EXPECT_FALSE(ScrollViewExtensions::scrollingStatic());
    EXPECT_FALSE(ScrollViewExtensions::isScrolling(*view));
    // The target is in the middle now.
    const Rect t = target->rectIn(view->node());
    EXPECT_NEAR(t.center().x, view->viewportRect().center().x, 1.0f);
    EXPECT_NEAR(t.center().y, view->viewportRect().center().y, 1.0f);
}

TEST_F(ScrollToCenterTest, AScrollThatCannotReachItsGoalStopsAfterTwoSecondsAtTheGoal) {
    view->setHorizontal(false);
    placeTargetFor({0, 0.6f});
    Holder& holder = engine->currentScene()->root().createChild("Finger").addComponent<Holder>();
    holder.view = view;
    holder.at = {0, 0};
    RoutineHandle h = scroll();
    run(1.9, 0.05f);
    EXPECT_TRUE(h.isRunning());
    run(0.2, 0.05f);
    EXPECT_FALSE(h.isRunning());
    EXPECT_NEAR(view->normalizedPosition().y, 0.6f, 1e-4f);
    EXPECT_FALSE(ScrollViewExtensions::scrollingStatic());
}

TEST_F(ScrollToCenterTest, AViewThatDoesNotScrollEndsAtOnceAndAStoppedScrollLetsGo) {
    view->setHorizontal(false);
    view->setVertical(false);
    placeTargetFor({0.8f, 0.8f});
    EXPECT_FALSE(scroll().isRunning());
    EXPECT_FALSE(ScrollViewExtensions::scrollingStatic());
    EXPECT_EQ(view->normalizedPosition(), Vec2(0, 0));

    // Cut short with the view (its scene closes): the dialogs must not wait forever.
    view->setVertical(true);
    RoutineHandle h = scroll();
    ASSERT_TRUE(ScrollViewExtensions::scrollingStatic());
    view->node().destroy();
    frame();
    frame();
    EXPECT_FALSE(h.isRunning());
    EXPECT_FALSE(ScrollViewExtensions::scrollingStatic());
    EXPECT_TRUE(ScrollViewExtensions::scrollingRects().empty());
}

}  // namespace
}  // namespace pawvilla
