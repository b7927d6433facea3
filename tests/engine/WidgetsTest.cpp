#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

// A 400 x 300 viewport at the screen's centre with a content node of `contentSize`
// starting at the viewport's lower-left corner, and `pages` children of 400 x 300 laid out
// left to right.
struct ScrollSetup {
    TestEngine te;
    Node* viewport = nullptr;
    Node* content = nullptr;
    ScrollView* scroll = nullptr;

    explicit ScrollSetup(Vec2 contentSize, int pages = 0) {
        Node& root = te.openScene().root();
        viewport = &root.createChild("Viewport");
        // With both anchors at the parent's lower-left corner, positions count from there. The
        // viewport is centred on (500, 500) and covers x 300 to 700 and y 350 to 650.
        viewport->setAnchors({0, 0}, {0, 0});
        viewport->setPosition({500, 500});
        viewport->setSizeDelta({400, 300});
        viewport->addComponent<Image>();  // takes the presses that start drags
        content = &viewport->createChild("Content");
        content->setAnchors({0, 0}, {0, 0});
        // With the pivot in the corner too, the content's position is its offset from the
        // viewport's corner: (0, 0) is unscrolled, and scrolling right or up makes it negative.
        content->setPivot({0, 0});
        content->setSizeDelta(contentSize);
        for (int i = 0; i < pages; ++i) {
            Node& page = content->createChild("Page " + std::to_string(i));
            page.setAnchors({0, 0}, {0, 0});
            page.setPivot({0, 0});
            page.setPosition({400.f * float(i), 0});
            page.setSizeDelta({400, 300});
            page.addComponent<Image>();
        }
        scroll = &viewport->addComponent<ScrollView>();
        scroll->setContent(content);
    }
    // The press gets a frame of its own before the pointer moves; the move and the release share
    // the next one. The target may lie outside the viewport, as the drag goes on there.
    void drag(float fromX, float toX) {
        te->pointerDown({fromX, 500});
        te->frame(0.016f);
        te->pointerMove({toX, 500});
        te->pointerUp({toX, 500});
        te->frame(0.016f);
    }
};

TEST(ScrollViewTest, NormalisedPositionMapsToTheContentEdges) {
    ScrollSetup s({1200, 900});  // scrollable by 800 x 600
    EXPECT_EQ(s.scroll->normalizedPosition(), (Vec2{0, 0}));
    EXPECT_TRUE(s.viewport->clipsChildren());
    s.scroll->setNormalizedPosition({1, 1});
    EXPECT_EQ(s.content->position(), (Vec2{-800, -600}));
    // A quarter of 800 is 200 and three quarters of 600 are 450, both negative as the content
    // moves the other way.
    s.scroll->setNormalizedPosition({0.25f, 0.75f});
    EXPECT_EQ(s.content->position(), (Vec2{-200, -450}));
    EXPECT_EQ(s.scroll->normalizedPosition(), (Vec2{0.25f, 0.75f}));
    s.scroll->setNormalizedPosition({-3, 7});  // clamped
    EXPECT_EQ(s.scroll->normalizedPosition(), (Vec2{0, 1}));
}

TEST(ScrollViewTest, DragAndWheelMoveTheContentWithinItsRange) {
    ScrollSetup s({1200, 900});
    s.scroll->setVertical(false);
    std::vector<Vec2> changes;
    Subscription sub = s.scroll->onValueChanged.subscribe([&](Vec2 p) { changes.push_back(p); });
    s.drag(500, 400);  // pull the content left by 100
    EXPECT_EQ(s.content->position(), (Vec2{-100, 0}));
    EXPECT_FALSE(s.scroll->isDragging());
    // From -100 a pull of 500 to the right would give 400, which is cut off at 0.
    s.drag(400, 900);  // far past the left edge: stops there
    EXPECT_EQ(s.content->position(), (Vec2{0, 0}));
    EXPECT_FALSE(changes.empty());

    // A horizontal-only view turns the wheel into horizontal scrolling.
    s.te->wheel({500, 500}, {0, -2});
    s.te->frame(0.016f);
    EXPECT_EQ(s.content->position(), (Vec2{-80, 0}));
    s.scroll->setVertical(true);
    s.scroll->setHorizontal(false);
    s.te->wheel({500, 500}, {0, -1});  // towards the user: shows what is below
    s.te->frame(0.016f);
    EXPECT_EQ(s.content->position(), (Vec2{-80, 0}));  // already at the bottom
    s.te->wheel({500, 500}, {0, 1});
    s.te->frame(0.016f);
    // Only y has changed: horizontal scrolling is off now, so x keeps its -80.
    EXPECT_EQ(s.content->position(), (Vec2{-80, -40}));

    // Content that fits does not scroll.
    s.content->setSizeDelta({300, 200});
    s.content->setPosition({0, 0});
    // The content is smaller than the 400 x 300 viewport, so there is no range to scroll through.
    s.scroll->scrollBy({-50, -50});
    EXPECT_EQ(s.content->position(), (Vec2{0, 0}));
}

TEST(PageSnapperTest, GoToPageJumpsOrEasesAndReportsTheNewPage) {
    // Page n is shown at x = -400 * n, so the four pages use positions from 0 to -1200.
    ScrollSetup s({1600, 300}, 4);
    auto& pager = s.viewport->addComponent<PageSnapper>();
    std::vector<int> pages;
    Subscription sub = pager.onPageChanged.subscribe([&](int p) { pages.push_back(p); });
    s.te->frame(0.1f);
    EXPECT_EQ(pager.pageCount(), 4);
    pager.goToPage(2, false);
    EXPECT_EQ(s.content->position(), (Vec2{-800, 0}));
    pager.goToPage(9);  // clamped to the last page, eased
    // The target page is reported at once, while the content is still on its way.
    EXPECT_EQ(pager.currentPage(), 3);
    // Three short frames leave the content between page 2 and page 3, which shows that it eases
    // and does not jump.
    s.te.frames(3, 0.1f);
    EXPECT_TRUE(pager.isMoving());
    EXPECT_LT(s.content->position().x, -800);
    EXPECT_GT(s.content->position().x, -1200);
    s.te.frames(30, 0.1f);
    EXPECT_FALSE(pager.isMoving());
    // The comparison is exact, so the easing has to land on the page and not just come near it.
    EXPECT_EQ(s.content->position(), (Vec2{-1200, 0}));
    pager.setTransitionSpeed(100);  // one frame at 60 fps
    pager.goToPage(0);
    s.te->frame(1.f / 60.f);
    EXPECT_EQ(s.content->position(), (Vec2{0, 0}));
    // Each call is reported once with the page really chosen: 3 for the request of 9.
    EXPECT_EQ(pages, (std::vector<int>{2, 3, 0}));
}

TEST(PageSnapperTest, DragSettlesOnAPage) {
    struct Case {
        const char* name;
        float dragBy;  // pointer movement in x from the middle of page 1
        int page;
    };
    const Case cases[] = {
        {"a nudge springs back", -20, 1}, {"a short swipe turns the page", -60, 2},
        {"a short swipe back", 60, 0},    {"most of a page", -300, 2},
        {"past the last page", -2000, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollSetup s({1600, 300}, 4);
        auto& pager = s.viewport->addComponent<PageSnapper>();
        s.te->frame(0.1f);
        pager.goToPage(1, false);
        s.drag(500, 500 + c.dragBy);
        EXPECT_EQ(pager.currentPage(), c.page);
        s.te.frames(60, 0.1f);
        EXPECT_FLOAT_EQ(s.content->position().x, -400.f * float(c.page));
    }
}

TEST(PageSnapperTest, TheWheelTurnsWholePagesAndEndsOnOne) {
    ScrollSetup s({1600, 300}, 4);
    s.scroll->setVertical(false);
    auto& pager = s.viewport->addComponent<PageSnapper>();
    s.te->frame(0.1f);
    auto wheel = [&](float y) {
        s.te->wheel({500, 500}, {0, y});
        s.te->frame(1.f / 60.f);
    };
    auto settle = [&] { s.te.frames(60, 0.1f); };

    // Ten quick clicks towards the player: a page each, up to the last one, and the view comes to
    // rest on it.
    for (int i = 0; i < 10; ++i) wheel(-1);
    EXPECT_EQ(pager.currentPage(), 3);
    settle();
    EXPECT_FLOAT_EQ(s.content->position().x, -1200.f);
    wheel(1);
    wheel(1);
    EXPECT_EQ(pager.currentPage(), 1);
    settle();
    EXPECT_FLOAT_EQ(s.content->position().x, -400.f);

    // A touchpad's stream of small steps (three notches' worth in half a second) is one page; the
    // next stream after a rest is the next page, and a reversal within a stream is a new one.
    for (int i = 0; i < 30; ++i) wheel(-0.1f);
    EXPECT_EQ(pager.currentPage(), 2);
    s.te.frames(20, 1.f / 60.f);
    for (int i = 0; i < 5; ++i) wheel(-0.1f);
    EXPECT_EQ(pager.currentPage(), 2) << "half a notch turns nothing";
    for (int i = 0; i < 15; ++i) wheel(0.1f);
    EXPECT_EQ(pager.currentPage(), 1);
    settle();
    EXPECT_FLOAT_EQ(s.content->position().x, -400.f);

    // Without its snapper the view slides with the wheel again.
    pager.destroy();
    s.te->frame(0.1f);
    wheel(-1);
    EXPECT_FLOAT_EQ(s.content->position().x, -440.f);
}

TEST(DropdownTest, TapOpensTheListAndChoosingSetsTheValue) {
    TestEngine te;
    Node& root = te.openScene().root();
    Node& node = root.createChild("Filter");
    node.setAnchors({0, 0}, {0, 0});
    node.setPosition({500, 500});
    node.setSizeDelta({300, 80});
    node.addComponent<Image>();
    auto& caption = node.createChild("Caption").addComponent<Text>();
    auto& dropdown = node.addComponent<Dropdown>();
    dropdown.setCaptionText(&caption);
    dropdown.setOptions({"Goods", "Bowls", "Exchange", "Interior", "All"});
    std::vector<int> values;
    Subscription sub = dropdown.onValueChanged.subscribe([&](int v) { values.push_back(v); });
    EXPECT_EQ(caption.text(), "Goods");

    te->tapNode("Filter");
    EXPECT_TRUE(dropdown.isExpanded());
    // Items are numbered from 0, so this is the fourth option, "Interior".
    EXPECT_EQ(te->tapNode("Item 3"), Engine::TapResult::Delivered);
    EXPECT_FALSE(dropdown.isExpanded());
    // The dropdown counts as closed right away, but its list node disappears only when the frame
    // has run.
    te->frame(0.1f);
    EXPECT_EQ(te->find("Dropdown List"), nullptr);
    EXPECT_EQ(dropdown.value(), 3);
    EXPECT_EQ(dropdown.selectedText(), "Interior");
    EXPECT_EQ(caption.text(), "Interior");

    dropdown.setValue(3);  // no change, no event
    // Skips the event but still updates the caption.
    dropdown.setValueWithoutNotify(4);
    EXPECT_EQ(caption.text(), "All");
    dropdown.setOptions({"Shop", "Inventory"});
    // Value 4 does not exist among two options, so it is moved to the last one, 1. This raises no
    // event, as the check at the end shows.
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(dropdown.indexOf("Shop"), 0);
    EXPECT_EQ(dropdown.indexOf("Goods"), -1);
    EXPECT_EQ(values, (std::vector<int>{3}));
}

TEST(ProgressBarTest, ValueDrivesTheFillAndItsTapArea) {
    TestEngine te;
    Node& root = te.openScene().root();
    Node& bar = root.createChild("Bar");
    bar.setAnchors({0, 0}, {0, 0});
    bar.setPosition({500, 500});
    bar.setSizeDelta({200, 20});
    auto& fill = bar.addComponent<Image>();
    auto& progress = bar.addComponent<ProgressBar>();
    progress.setFill(&fill);
    std::vector<float> seen;
    Subscription sub = progress.onValueChanged.subscribe([&](float v) { seen.push_back(v); });
    progress.setValue(0.25f);
    // The test does not set the image type; the progress bar has switched it.
    EXPECT_EQ(fill.type(), ImageType::Filled);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.25f);
    // The bar spans x 400 to 600, so a quarter fill covers 400 to 450. The point at 410 hits it,
    // while 500 lies in the empty part and hits nothing.
    EXPECT_EQ(te->hitTest({410, 500}), &bar);  // inside the filled quarter
    EXPECT_EQ(te->hitTest({500, 500}), nullptr);
    progress.setValue(1.5f);
    // The value 1.5 was already cut to 1, so this is no change and adds no event.
    progress.setValue(1.0f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
}

}  // namespace
}  // namespace pawvilla
