// Pages of a goods list: slots per page, where the cards of a full and of a part-filled page sit,
// and the saved page that brings a reopened list back where it was.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "game/shop/PaginatorLayout.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

struct Pager {
    TestEngine te;
    Node* viewport = nullptr;
    PageSnapper* snapper = nullptr;
    PaginatorLayout* pages = nullptr;

    Pager() {
        PaginatorLayout::resetSavedState();
        Node& root = te.openScene().root();
        viewport = &root.createChild("Pages");
        viewport->setAnchors({0, 0}, {0, 0});
        viewport->setPivot({0, 0});
        viewport->setSizeDelta({1000, 800});
        viewport->addComponent<Image>();
        Node& content = viewport->createChild("Content");
        content.setAnchors({0, 0}, {0, 0});
        content.setPivot({0, 0});
        auto& scroll = viewport->addComponent<ScrollView>();
        scroll.setContent(&content);
        scroll.setVertical(false);
        snapper = &viewport->addComponent<PageSnapper>();
        pages = &viewport->addComponent<PaginatorLayout>();
        pages->horizontalSnapper = snapper;
        pages->cardSize = {300, 350};
    }
    ~Pager() { PaginatorLayout::resetSavedState(); }
};

TEST(PaginatorTest, SlotsFillPagesOfRowsTimesColumns) {
    Pager p;
    std::vector<std::pair<int, int>> slots;
    for (int i = 0; i < 9; ++i) {
        auto s = p.pages->reserveSlot();
        slots.push_back({s.page, s.index});
    }
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0},
                                                       {1, 1}, {1, 2}, {1, 3}, {2, 0}};
    EXPECT_EQ(slots, expected);
    EXPECT_EQ(p.pages->pageCount(), 3);
    EXPECT_EQ(p.snapper->pageCount(), 3);
    EXPECT_EQ(&p.pages->getLastPage({300, 350}), p.pages->page(2)) << "the last page still has room";
    // Pages side by side, content three pages wide.
    EXPECT_EQ(p.pages->page(1)->position(), (Vec2{1500, 400}));
    EXPECT_EQ(p.viewport->findChild("Content")->size(), (Vec2{3000, 800}));

    p.pages->clean();
    EXPECT_EQ(p.pages->pageCount(), 0);
    EXPECT_EQ(p.pages->reserveSlot().page, 0);
}

TEST(PaginatorTest, CardsAreCentredOnTheirPage) {
    Pager p;
    p.pages->paddingLeft = 100;  // the grid centres between the paddings
    for (int i = 0; i < 5; ++i) p.pages->reserveSlot();
    // A full page: a 2 x 2 block 615 wide and 715 high, 15 apart, centred in the 900 right of
    // the padding (page centre at 0, so the block starts at x -257.5).
    EXPECT_EQ(p.pages->slotCentre({0, 0}), (Vec2{-107.5f, 182.5f}));
    EXPECT_EQ(p.pages->slotCentre({0, 1}), (Vec2{207.5f, 182.5f}));
    EXPECT_EQ(p.pages->slotCentre({0, 3}), (Vec2{207.5f, -182.5f}));
    // A page with one card shows it in the middle.
    EXPECT_EQ(p.pages->slotCentre({1, 0}), (Vec2{50, 0}));

    Node& card = p.te->currentScene()->root().createChild("Card");
    p.pages->placeCard(card, {0, 3});
    EXPECT_EQ(card.parent(), p.pages->page(0));
    EXPECT_EQ(card.size(), (Vec2{300, 350}));
    EXPECT_EQ(card.position(), (Vec2{207.5f, -182.5f}));
}

TEST(PaginatorTest, ShowPageMovesThereAndIsRemembered) {
    Pager p;
    for (int i = 0; i < 16; ++i) p.pages->reserveSlot();
    p.te.frames(1);
    p.pages->showPage(2);
    EXPECT_EQ(PaginatorLayout::savedPage(), 2);
    EXPECT_FLOAT_EQ(p.snapper->transitionSpeed(), PaginatorLayout::kShowPageSpeed);
    p.te.frames(30, 1.0f / 60);
    EXPECT_EQ(p.pages->currentPage(), 2);
    EXPECT_FLOAT_EQ(p.snapper->scrollView()->normalizedPosition().x, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(p.snapper->transitionSpeed(), PageSnapper::DefaultTransitionSpeed) << "back to its pace";

    // Leaving keeps the page the player looked at; the next list opens there at once.
    p.snapper->goToPage(3, false);
    p.viewport->destroy();
    p.te.frames(1);
    EXPECT_EQ(PaginatorLayout::savedPage(), 3);
}

TEST(PaginatorTest, ShowSavedPageJumpsAlmostAtOnce) {
    Pager p;
    for (int i = 0; i < 12; ++i) p.pages->reserveSlot();
    PaginatorLayout::savedPage() = 2;
    p.pages->showSavedPage();
    EXPECT_FLOAT_EQ(p.snapper->transitionSpeed(), PaginatorLayout::kRestoreSpeed);
    p.te.frames(1, 1.0f / 60);
    EXPECT_EQ(p.pages->currentPage(), 2);
    EXPECT_FLOAT_EQ(p.snapper->scrollView()->normalizedPosition().x, 1.0f);
}

}  // namespace
}  // namespace pawvilla
