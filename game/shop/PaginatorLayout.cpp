/*
 * Arranges goods cards on equal pages inside a scroll view and turns those pages through a page
 * snapper. Slots are reserved first, with slotCounts_ running parallel to pages, and cards are
 * placed afterwards, because a slot's position depends on how many cards its page ends up with.
 * The saved page and scroll position live in the game context: onDestroy() stores them and
 * showSavedPage() applies them.
 */
#include "game/shop/PaginatorLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "game/data/GameContext.h"

namespace pawvilla {

namespace {

struct ListPosition {
    int savedPage = 0;
    // A negative value means that no position has been stored; showSavedPage() then leaves the
    // scroll view alone.
    float scrollRectNormPos = -1;
};

}  // namespace

int& PaginatorLayout::savedPage() {
    return gameContext().get<ListPosition>().savedPage;
}

float& PaginatorLayout::scrollRectNormPos() {
    return gameContext().get<ListPosition>().scrollRectNormPos;
}

void PaginatorLayout::resetSavedState() {
    savedPage() = 0;
    scrollRectNormPos() = -1;
}

int PaginatorLayout::cardsPerPage() const {
    // Settings below one count as one, so a page has room for at least one card and slotCentre()
    // does not divide by zero.
    return std::max(1, MaxRows) * std::max(1, MaxCols);
}

Node* PaginatorLayout::page(int index) const {
    if (index < 0 || index >= int(pages.size())) return nullptr;
    return pages[size_t(index)].get();
}

PageSnapper* PaginatorLayout::snapper() const {
    // The horizontal snapper wins when both are set, and vertical() follows the same rule.
    if (PageSnapper* h = horizontalSnapper.get()) return h;
    return verticalSnapper.get();
}

bool PaginatorLayout::vertical() const {
    return !horizontalSnapper && verticalSnapper;
}

Vec2 PaginatorLayout::pageSize() const {
    PageSnapper* s = snapper();
    ScrollView* sv = s ? s->scrollView() : nullptr;
    Node* viewport = sv ? sv->viewport() : nullptr;
    // Zero without a snapper, scroll view or viewport, which makes the pages zero-sized too.
    return viewport ? viewport->size() : Vec2{};
}

Node& PaginatorLayout::getLastPage(Vec2 size) {
    cardSize = size;
    // A last page whose node is gone counts as full, so a new one is opened.
    if (!pages.empty() && pages.back() && slotCounts_.back() < cardsPerPage()) return *pages.back();
    PageSnapper* s = snapper();
    ScrollView* sv = s ? s->scrollView() : nullptr;
    Node* content = sv ? sv->content() : nullptr;
    Node& parent = content ? *content : node();
    Node& p = parent.createChild("Page " + std::to_string(pages.size()));
    pages.emplace_back(&p);
    // Must grow together with pages, as both are read with the same index.
    slotCounts_.push_back(0);
    relayout();
    return p;
}

// With two rows and two columns, the fifth call after clean() returns page 1, index 0.
PaginatorLayout::Slot PaginatorLayout::reserveSlot() {
    getLastPage(cardSize);
    Slot slot{int(pages.size()) - 1, slotCounts_.back()};
    ++slotCounts_.back();
    return slot;
}

int PaginatorLayout::slotsOnPage(int p) const {
    return p >= 0 && p < int(slotCounts_.size()) ? slotCounts_[size_t(p)] : 0;
}

// With 400 by 520 cards in two columns on a 1000 by 1100 page without paddings, three cards form a
// block of 815 by 1055. The third (index 2) is in column 0, row 1, centred at (-207.5, -267.5),
// under the first card. A card alone on the page sits at (0, 0).
Vec2 PaginatorLayout::slotCentre(Slot slot) const {
    const int cols = std::max(1, MaxCols);
    const int count = std::max(1, slotsOnPage(slot.page));
    // A page that is not full centres the cards it has, as a grid of that many.
    const int usedCols = std::min(cols, count);
    const int usedRows = (count + cols - 1) / cols;
    const Vec2 step = cardSize + Vec2{kSpacing, kSpacing};
    const Vec2 block{float(usedCols) * cardSize.x + float(usedCols - 1) * kSpacing,
                     float(usedRows) * cardSize.y + float(usedRows - 1) * kSpacing};
    const Vec2 size = pageSize();
    const float innerLeft = -size.x / 2 + paddingLeft;
    const float innerWidth = size.x - paddingLeft - paddingRight;
    float left = innerLeft + (innerWidth - block.x) / 2;
    float top = block.y / 2;
    // Later pages of a vertical list start at the top left, like the rows of one long list.
    if (vertical() && slot.page > 0) {
        left = innerLeft;
        top = size.y / 2;
    }
    const int col = slot.index % cols;
    const int row = slot.index / cols;
    return {left + float(col) * step.x + cardSize.x / 2, top - float(row) * step.y - cardSize.y / 2};
}

void PaginatorLayout::placeCard(Node& card, Slot slot) const {
    Node* p = page(slot.page);
    if (!p) return;
    if (card.parent() != p) card.setParent(*p);
    // Anchors and pivot in the middle make the position count from the page's centre, the origin
    // slotCentre() uses.
    card.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    card.setPivot({0.5f, 0.5f});
    card.setSizeDelta(cardSize);
    card.setPosition(slotCentre(slot));
}

void PaginatorLayout::relayout() {
    const Vec2 size = pageSize();
    const bool down = vertical();
    const int n = int(pages.size());
    for (int i = 0; i < n; ++i) {
        Node* p = pages[size_t(i)].get();
        if (!p) continue;
        // Positions count from the content's lower left corner. In a column of three pages 1000
        // high, page 0 is centred at y 2500 and page 2 at 500.
        p->setAnchors({0, 0}, {0, 0});
        p->setPivot({0.5f, 0.5f});
        p->setSizeDelta(size);
        // Side by side from the left, or stacked from the top.
        p->setPosition(down ? Vec2{size.x / 2, size.y * (float(n - 1 - i) + 0.5f)}
                            : Vec2{size.x * (float(i) + 0.5f), size.y / 2});
    }
    PageSnapper* s = snapper();
    ScrollView* sv = s ? s->scrollView() : nullptr;
    if (Node* content = sv ? sv->content() : nullptr) {
        // The content hangs from the viewport's lower left corner; a vertical list keeps its top
        // edge where it is, so adding pages below does not move the page being looked at.
        const Vec2 oldSize = content->size();
        // The lower left corner as it is now, worked out before the pivot and size change.
        Vec2 min = content->position() - content->pivot().scaled(oldSize);
        const Vec2 newSize = down ? Vec2{size.x, size.y * float(std::max(1, n))}
                                  : Vec2{size.x * float(std::max(1, n)), size.y};
        // Growing from 2000 to 3000 high moves the lower edge down by 1000, so the top edge stays
        // put. A row keeps its left edge without this.
        if (down) min.y += oldSize.y - newSize.y;
        content->setAnchors({0, 0}, {0, 0});
        content->setPivot({0, 0});
        content->setSizeDelta(newSize);
        content->setPosition(min);
    }
}

// Subscribes once. Without a snapper bound_ stays false, so a later call can still connect.
void PaginatorLayout::bind() {
    if (bound_) return;
    PageSnapper* s = snapper();
    if (!s) return;
    bound_ = true;
    pageSub_ = s->onPageChanged.subscribe([this](int p) { pageChanged(p); });
}

void PaginatorLayout::moveTo(int n, float speed) {
    // A list may turn pages before start() has run, and the page event must already be connected
    // then.
    bind();
    PageSnapper* s = snapper();
    if (!s) return;
    s->setTransitionSpeed(speed);
    speedChanged_ = true;
    s->goToPage(n, true);
}

void PaginatorLayout::showPage(int n) {
    moveTo(n, kShowPageSpeed);
    // Stores the page the snapper is heading for, not the number asked for.
    if (PageSnapper* s = snapper()) savedPage() = s->targetPage();
}

void PaginatorLayout::keepPageInRange() {
    const int last = std::max(0, int(pages.size()) - 1);
    savedPage() = std::clamp(savedPage(), 0, last);
    PageSnapper* s = snapper();
    // Compares the target page, so a turn still under way to a removed page is caught too. An
    // empty list has 0 as its last page.
    if (s && s->targetPage() > last) showPage(last);
}

void PaginatorLayout::showSavedPage() {
    savedPage() = std::clamp(savedPage(), 0, std::max(0, int(pages.size()) - 1));
    moveTo(savedPage(), kRestoreSpeed);
    if (ScrollView* sv = verticalScroll.get(); sv && scrollRectNormPos() >= 0)
        sv->setVerticalNormalizedPosition(scrollRectNormPos());
}

int PaginatorLayout::currentPage() const {
    PageSnapper* s = snapper();
    return s ? s->currentPage() : 0;
}

// The saved page is left as it is, so a rendering that follows can return to it. The content
// shrinks to the size of one page.
void PaginatorLayout::clean() {
    for (auto& p : pages)
        if (Node* n = p.get()) n->destroy();
    pages.clear();
    slotCounts_.clear();
    relayout();
}

void PaginatorLayout::start() {
    bind();
}

void PaginatorLayout::update(float) {
    // Each page change runs at its own speed; the snapper's usual pace comes back after it.
    PageSnapper* s = snapper();
    // Waits for the movement to end; resetting the speed earlier would change the pace of the turn
    // in progress.
    if (speedChanged_ && s && !s->isMoving()) {
        s->setTransitionSpeed(PageSnapper::DefaultTransitionSpeed);
        speedChanged_ = false;
    }
}

void PaginatorLayout::onDestroy() {
    // A pager that never had a snapper knows no page, so the kept values stay untouched.
    if (!bound_ && !snapper()) return;
    savedPage() = currentPage();
    if (ScrollView* sv = verticalScroll.get()) scrollRectNormPos() = sv->verticalNormalizedPosition();
}

}  // namespace pawvilla
