#pragma once
// The pages of a goods list: a row of pages in a scroll view with a page snapper (or a column of
// them, with a vertical snapper). Each page is a grid of `MaxCols` columns and up to `MaxRows`
// rows of cards of one size, 15 apart, centred between the paddings. The list reserves a slot
// per goods first and fills the slots with cards afterwards, so that far pages can be filled a
// card per frame while the near ones show at once.
//
// The page last looked at is kept for the life of the process (`savedPage`), so a list opened
// again through the scene history comes back where the player left it.
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace pawvilla {

class Node;
class PageSnapper;
class ScrollView;

class PaginatorLayout : public Component {
public:
    static int& savedPage();
    static float& scrollRectNormPos();
    // Resets what survives between visits (a fresh process).
    static void resetSavedState();

    static constexpr float kSpacing = 15;
    static constexpr float kShowPageSpeed = 50;
    static constexpr float kRestoreSpeed = 100;

    int MaxRows = 2;
    int MaxCols = 2;
    float paddingLeft = 0;
    float paddingRight = 0;
    // The card template's size.
    Vec2 cardSize{400, 520};

    // One of the two snappers; the vertical one may come with a vertical scroll view of its own
    // whose position is kept between visits.
    Ref<PageSnapper> horizontalSnapper;
    Ref<PageSnapper> verticalSnapper;
    Ref<ScrollView> verticalScroll;

    std::vector<Ref<Node>> pages;

    struct Slot {
        int page = 0;
        int index = 0;  // within the page
    };

    int cardsPerPage() const;
    int pageCount() const { return int(pages.size()); }
    Node* page(int index) const;
    // The last page, or a new one when the last is full (`cardSize` becomes the card size).
    Node& getLastPage(Vec2 size);
    // Reserves the next free slot (opening a new page when needed).
    Slot reserveSlot();
    int slotsOnPage(int page) const;
    // Gives `card` its place in the slot, as a child of the slot's page.
    void placeCard(Node& card, Slot slot) const;
    // The centre of a slot in its page's own space (pivot in the middle of the page).
    Vec2 slotCentre(Slot slot) const;

    // Moves to page `n` at speed 50 and stores it as the saved page.
    void showPage(int n);
    // Jumps to the saved page at speed 100 (a list reopened through the history).
    // Clamps the saved page, and the page shown, to the pages there are now.
    void keepPageInRange();
    void showSavedPage();
    int currentPage() const;
    // Removes every page.
    void clean();

    PageSnapper* snapper() const;
    bool vertical() const;

    // Raised with the new current page.
    Event<int> pageChanged;

    void start() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    void bind();
    void relayout();
    Vec2 pageSize() const;
    void moveTo(int n, float speed);

    std::vector<int> slotCounts_;
    Subscription pageSub_;
    bool bound_ = false;
    bool speedChanged_ = false;
};

}  // namespace pawvilla
