/*
 * Builds a row of room pages inside a scroll view and keeps their order, position and title in
 * step with the player's rooms. start renders the list and subscribes to page changes and
 * purchases; the first update lays the pages out again and, when a restore is requested, returns
 * to the remembered page. renderLevels fills levels and previews in the same order, so a page
 * number indexes both. The remembered page lives in the game context, not in the component.
 */
#include "game/shop/InteriorShop.h"

#include <algorithm>
#include <tuple>

#include "engine/Node.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/goods/Level.h"
#include "game/shop/LevelPreview.h"
#include "game/shop/PaginatorLayout.h"
#include "game/shop/ShopText.h"

namespace pawvilla {
namespace {

struct RoomShopMemory {
    int savedPage = 0;
    std::function<void()> cancelRoomTutorialNotification;
};

}  // namespace

int& InteriorShop::savedPage() {
    return gameContext().get<RoomShopMemory>().savedPage;
}

std::function<void()>& InteriorShop::cancelRoomTutorialNotification() {
    return gameContext().get<RoomShopMemory>().cancelRoomTutorialNotification;
}

std::vector<std::shared_ptr<Level>> InteriorShop::listedLevels() {
    std::vector<std::shared_ptr<Level>> rooms = GameState::getAllLevels();
    // With nothing expanded and the setting off, the list shrinks to the configured first room; it
    // comes out empty if no level has that name.
    if (GameState::getExpandedLevels().empty() && !CloudSettings::getInteriorAllInteriorsAvailability()) {
        const std::string first = CloudSettings::getFirstLevel();
        rooms.erase(
            std::remove_if(rooms.begin(), rooms.end(), [&](const auto& l) { return l->level != first; }),
            rooms.end());
    }
    const std::string active = GameState::getLevel();
    // The flags are negated because false sorts before true: the active room starts with false and
    // leads, and among the rest an expanded room at price 900 precedes an owned one at 100.
    struct Key {
        bool notActive, notExpanded, notOwned;
        int priority, price;
        std::string title;
    };
    std::vector<std::pair<Key, std::shared_ptr<Level>>> keyed;
    for (auto& l : rooms)
        keyed.push_back(
            {{l->level != active, !GameState::isLevelExpanded(l->level), !GameState::isLevelBought(l->level),
              l->goodsPriorityNumber, l->getAbsPrice(), l->title},
             l});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const Key& x = a.first;
        const Key& y = b.first;
        return std::tie(x.notActive, x.notExpanded, x.notOwned, x.priority, x.price, x.title) <
               std::tie(y.notActive, y.notExpanded, y.notOwned, y.priority, y.price, y.title);
    });
    std::vector<std::shared_ptr<Level>> out;
    for (auto& [key, l] : keyed) out.push_back(l);
    return out;
}

void InteriorShop::start() {
    renderLevels();
    if (PageSnapper* s = snapper.get())
        pageChanged_ = s->onPageChanged.subscribe([this](int page) { showTitle(page); });
    bought_ = GameState::boughtEvent().subscribe([this](const std::string&) {
        // After the first expansion the other rooms join the one shown so far.
        if (levels.size() == 1 && listedLevels().size() != 1) renderLevels();
    });
    if (auto& cancel = cancelRoomTutorialNotification()) cancel();
    GameState::onHintShown(kShownHint);
}

void InteriorShop::renderLevels() {
    ScrollView* sv = snapper ? snapper->scrollView() : nullptr;
    Node* content = sv ? sv->content() : nullptr;
    for (auto& p : previews)
        if (LevelPreview* preview = p.get()) preview->node().destroy();
    previews.clear();
    levels = listedLevels();
    if (Node* note = emptyNote.get()) note->setActive(levels.empty());
    // Without a scroll view the levels and the empty note are still brought up to date, but no
    // pages are made.
    if (!content) return;
    const Vec2 size = sv->viewport()->size();
    for (auto& level : levels) previews.emplace_back(&LevelPreview::create(*content, level, size));
    layoutPages();
    showTitle(currentPage());
}

void InteriorShop::layoutPages() {
    ScrollView* sv = snapper ? snapper->scrollView() : nullptr;
    Node* content = sv ? sv->content() : nullptr;
    if (!content) return;
    const Vec2 size = sv->viewport()->size();
    // Read before the anchors and pivot change and written back after them, so the horizontal
    // offset is carried over.
    float x = content->position().x;
    content->setAnchors({0, 0}, {0, 0});
    content->setPivot({0, 0});
    content->setSizeDelta({size.x * float(std::max<size_t>(1, previews.size())), size.y});
    content->setPosition({x, 0});
    for (size_t i = 0; i < previews.size(); ++i) {
        LevelPreview* p = previews[i].get();
        if (!p) continue;
        Node& page = p->node();
        page.setAnchors({0, 0}, {0, 0});
        page.setPivot({0.5f, 0.5f});
        page.setSizeDelta(size);
        // Centre of page i: with a viewport 400 wide, pages 0, 1 and 2 sit at x 200, 600 and 1000.
        page.setPosition({size.x * (float(i) + 0.5f), size.y / 2});
    }
    // A shorter list pulls the pager back: page 5 of what are now three pages becomes page 2.
    if (PageSnapper* s = snapper.get())
        s->goToPage(std::min(s->currentPage(), int(previews.size()) - 1), false);
}

int InteriorShop::currentPage() const {
    PageSnapper* s = snapper.get();
    return s ? s->currentPage() : 0;
}

void InteriorShop::showTitle(int page) {
    Text* t = title.get();
    if (!t || page < 0 || page >= int(levels.size())) return;
    const Level& room = *levels[size_t(page)];
    t->setText(shopTextOr(room.title, room.title));
}

void InteriorShop::update(float) {
    PageSnapper* pager = snapper.get();
    // Runs before the restore below, so the restore speed set in the first update stays until a
    // later update finds the pager at rest.
    if (pager && pager->transitionSpeed() != PageSnapper::DefaultTransitionSpeed && !pager->isMoving())
        pager->setTransitionSpeed(PageSnapper::DefaultTransitionSpeed);
    if (firstFrameDone_) return;
    firstFrameDone_ = true;
    layoutPages();
    if (GameState::needToRestoreState()) {
        GameState::setNeedToRestoreState(false);
        if (PageSnapper* s = snapper.get()) {
            s->setTransitionSpeed(PaginatorLayout::kRestoreSpeed);
            s->goToPage(savedPage(), true);
        }
        // Clamped to the list: a saved page 7 with three rooms shows title 2; with no rooms it is
        // 0, which showTitle rejects.
        showTitle(std::clamp(savedPage(), 0, std::max(0, int(levels.size()) - 1)));
    }
}

void InteriorShop::onDestroy() {
    // currentPage gives 0 without a snapper, which would overwrite the remembered page.
    if (snapper) savedPage() = currentPage();
    bought_ = {};
    pageChanged_ = {};
}

}  // namespace pawvilla
