/*
 * Picks the goods for the current scene type and kind, sorts them, books a place in the pager for
 * each and then makes their cards. start() copies the kept choice into the screen, and later
 * changes of filter or scene type write both copies and render again. The page to show comes from
 * PaginatorLayout's saved page, which the first highlighted goods overwrites during rendering.
 * Cards on far pages wait in pending_ for a routine that makes one per frame, so a new rendering
 * stops that routine before the pages are cleared.
 */
#include "game/shop/ObjectRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/Goods.h"
#include "game/goods/ItemListener.h"
#include "game/goods/ItemWithCells.h"
#include "game/shop/CommonItem.h"
#include "game/shop/GoodsFilter.h"
#include "game/shop/PaginatorLayout.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// A vector of pointers to a derived goods type does not convert to a vector of Goods pointers, so
// each pointer is converted as it is pushed. Ownership is shared with the source list.
template <typename T>
void append(std::vector<std::shared_ptr<Goods>>& out, const std::vector<std::shared_ptr<T>>& in) {
    for (const auto& g : in) out.push_back(g);
}

const char* analyticsName(SceneType type) {
    switch (type) {
        case SceneType::Shop:
            return "Shop";
        case SceneType::Storage:
            return "Inventory";
        default:
            return "Interior";
    }
}

}  // namespace

namespace {

// The accessors below hand out references into the instance kept by the game context, so writing
// through them changes what the next opened list starts with.
struct ListChoice {
    SceneType sType = SceneType::Shop;
    GoodsType iType = GoodsType::all;
    std::optional<std::vector<std::string>> spritesToShow;
};

}  // namespace

SceneType& ObjectRenderer::sType() {
    return gameContext().get<ListChoice>().sType;
}

GoodsType& ObjectRenderer::iType() {
    return gameContext().get<ListChoice>().iType;
}

// Used once: renderItems copies the names out and then resets this, so a second rendering
// highlights nothing unless a caller sets it again.
std::optional<std::vector<std::string>>& ObjectRenderer::spritesToShow() {
    return gameContext().get<ListChoice>().spritesToShow;
}

void ObjectRenderer::resetSavedState() {
    sType() = SceneType::Shop;
    iType() = GoodsType::all;
    spritesToShow().reset();
    PaginatorLayout::resetSavedState();
}

// Lower priority numbers come first, then lower prices, then titles. For example, (1, 50, "B"),
// (1, 50, "A") and (0, 900, "C") end up as C, A, B, because the price counts only between equal
// priorities.
void ObjectRenderer::sortGoods(std::vector<std::shared_ptr<Goods>>& goods) {
    struct Key {
        int priority;
        int price;
        std::string title;
    };
    // Prices are worked out once per goods: sorting asks for them many times.
    std::vector<std::pair<Key, std::shared_ptr<Goods>>> keyed;
    keyed.reserve(goods.size());
    for (auto& g : goods) keyed.push_back({{g->goodsPriorityNumber, g->getAbsPrice(), g->title}, g});
    // Stable, so goods equal in all three fields keep the order in which they were gathered.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.priority != b.first.priority) return a.first.priority < b.first.priority;
        if (a.first.price != b.first.price) return a.first.price < b.first.price;
        return a.first.title < b.first.title;
    });
    for (size_t i = 0; i < goods.size(); ++i) goods[i] = std::move(keyed[i].second);
}

// A scene type other than Storage is treated as the shop. The result starts empty and stays so for
// a kind without a case below.
std::vector<std::shared_ptr<Goods>> ObjectRenderer::getItemsToRender() const {
    std::vector<std::shared_ptr<Goods>> out;
    const bool shop = sceneType != SceneType::Storage;
    switch (goodsType) {
        case GoodsType::item:
            if (shop)
                append(out, GameState::getItemsListForShop());
            else
                append(out, GameState::getBoughtItems());
            break;
        case GoodsType::food:
            // The shop leaves out bowls that are not for sale, while the storage lists them all.
            for (const auto& bowl : GameState::getBowls())
                if (!shop || bowl->isForSale()) out.push_back(bowl);
            break;
        case GoodsType::exchange:
            // Asked for by kind, exchanges are listed for both scene types; under the two kinds
            // below, only the shop has them.
            append(out, GameState::getAllExchanges());
            break;
        case GoodsType::interior:
        case GoodsType::all:
            if (shop) {
                append(out, GameState::getAllExchanges());
                append(out, GameState::getItemsListForShop());
            } else {
                append(out, GameState::getItemsListForStorage());
            }
            break;
    }
    return out;
}

// The selectors are set to the kept choice before this list subscribes to them, so an event raised
// by that first setting does not reach the handlers here.
void ObjectRenderer::start() {
    if (GoodsFilter* f = goodsFilter.get()) {
        f->setSelectedType(iType());
        subs_.push_back(f->onFilterChanged.subscribe([this](GoodsType kind) { filterChanged(kind); }));
    }
    if (SceneTypeSelector* s = sceneTypeSelector.get()) {
        s->setSelectedType(sType());
        subs_.push_back(s->onSceneChanged.subscribe([this](SceneType type) { sceneTypeChanged(type); }));
    }
    if (Button* b = switchButton.get()) {
        subs_.push_back(b->onClick.subscribe([this] {
            playClick();
            sceneTypeChanged(sceneType == SceneType::Shop ? SceneType::Storage : SceneType::Shop);
        }));
    }
    // Both members must hold the kept choice before the rendering, which reads them and not the
    // statics. An unset tutorial flag counts as false.
    goodsType = iType();
    applySceneType(sType());
    renderItems(tutorial.value_or(false));
}

void ObjectRenderer::filterChanged(GoodsType kind) {
    goodsType = kind;
    iType() = kind;
    renderItems(false);
    // Another list: it starts at its first page, not at the page number of the last one.
    if (PaginatorLayout* p = paginator.get()) p->showPage(0);
}

// The change may come from the switch button, so the drop-down is brought into line here. The
// first page is shown only after the rendering has built the new pages.
void ObjectRenderer::sceneTypeChanged(SceneType type) {
    applySceneType(type);
    if (SceneTypeSelector* s = sceneTypeSelector.get()) s->setSelectedType(type);
    renderItems(false);
    if (PaginatorLayout* p = paginator.get()) p->showPage(0);
}

// Updates the kept and the on-screen scene type and everything that depends on them except the
// cards, so callers render afterwards.
void ObjectRenderer::applySceneType(SceneType type) {
    sType() = type;
    sceneType = type;
    if (clickHandler) clickHandler->setSceneType(type);
    for (auto& b : backgrounds)
        if (Node* n = b.background.get()) n->setActive(b.type == type);
    if (platform().analytics)
        platform().analytics->logEvent("c_opened_scene", {{"scene_name", analyticsName(type)}});

    Button* button = switchButton.get();
    if (!button) return;
    // The entry is looked up by the scene type now shown, not by the one the button leads to.
    auto it = std::find_if(buttonImages.begin(), buttonImages.end(),
                           [type](const ButtonImagesForType& b) { return b.type == type; });
    if (it == buttonImages.end()) {
        // Nothing to switch to from here.
        button->node().destroy();
        // With the reference cleared, later calls return early at the check above.
        switchButton = nullptr;
        return;
    }
    Engine* e = Engine::instance();
    if (Image* image = button->targetImage(); image && e)
        image->setSprite(e->resources().findSprite(it->normalState));
    if (e) button->setPressedSprite(e->resources().findSprite(it->pressedState));
}

// The first call fixes `tutorial` if nobody has set it; later calls leave it alone, whatever they
// are passed.
void ObjectRenderer::renderItems(bool tutorialOnly) {
    if (!tutorial) tutorial = tutorialOnly;
    // The routine and its queue refer to slots on the old pages, so both go before the pager is
    // cleaned and slots are numbered again from page 0.
    creating_.stop();
    pending_.clear();
    targetItems.clear();
    PaginatorLayout* pager = paginator.get();
    if (pager) pager->clean();

    std::vector<std::shared_ptr<Goods>> goods = getItemsToRender();
    if (tutorialOnly)
        goods.erase(
            std::remove_if(goods.begin(), goods.end(), [](const auto& g) { return !g->tutorialItem; }),
            goods.end());
    sortGoods(goods);

    // Reserve a slot for every goods; the first highlighted goods decides the page to show.
    std::set<std::string> wanted;
    if (spritesToShow()) wanted.insert(spritesToShow()->begin(), spritesToShow()->end());
    std::vector<PendingCard> all;
    for (const auto& g : goods) {
        // Without a pager every card stays on page 0 with its running number as index, which also
        // puts all of them within the eager range.
        PendingCard card{g, 0, int(all.size()), false};
        if (pager) {
            PaginatorLayout::Slot slot = pager->reserveSlot();
            card.page = slot.page;
            card.index = slot.index;
        }
        SpriteRef picture = g->getDefaultSprite();
        // A wanted entry matches either the goods id or the name of its default picture; goods
        // without a picture can match by id only.
        if (wanted.count(g->id) || (picture && wanted.count(picture->name))) {
            card.highlight = true;
            // Only the first match in sorted order moves the saved page. With four cards to a
            // page, a match at position 8 (counting from 0) sets page 2, and pages 0 to 7 are then
            // made at once.
            if (targetItems.empty()) PaginatorLayout::savedPage() = card.page;
            targetItems.push_back(g);
        }
        all.push_back(std::move(card));
    }
    spritesToShow().reset();
    onlyOneTarget_ = targetItems.size() == 1;

    // Read after the loop, since a highlighted goods may just have changed it.
    const int around = PaginatorLayout::savedPage();
    for (auto& card : all) {
        if (std::abs(card.page - around) <= kEagerPages)
            createCard(card);
        else
            pending_.push_back(card);
    }
    if (!pending_.empty()) creating_ = startRoutine(createRemaining(), "ObjectRenderer.createRemaining");

    // The restore request is cleared as it is used, so it affects one rendering only.
    if (GameState::needToRestoreState()) {
        GameState::setNeedToRestoreState(false);
        if (pager) pager->showSavedPage();
    } else if (pager && !targetItems.empty()) {
        // Opened on a highlighted goods (a hint, a gift): turn to its page.
        pager->showSavedPage();
    }
    // A shorter list than before never stays on a page past its end.
    if (pager) pager->keepPageInRange();
    if (Node* note = emptyNote.get()) {
        note->setActive(goods.empty());
        // An empty storage says where its things come from.
        if (LocalizedText* text = note->getComponentInChildren<LocalizedText>(true)) {
            text->key = sceneType == SceneType::Storage ? "Storage_Empty" : "Shop_Empty";
            text->apply();
        }
    }
    // Raised while cards may still be waiting in pending_; a listener that needs them all must
    // check allCardsCreated().
    rendered(goods);
}

// Without a pager, or when the page no longer exists, the card goes under this component's own
// node.
void ObjectRenderer::createCard(const PendingCard& card) {
    PaginatorLayout* pager = paginator.get();
    Node* page = pager ? pager->page(card.page) : nullptr;
    Node& parent = page ? *page : node();
    CommonItem& item = CommonItem::create(parent, card.goods, sceneType, clickHandler,
                                          pager ? pager->cardSize : CommonItem::kDefaultSize);
    if (pager) pager->placeCard(item.node(), {card.page, card.index});
    if (card.highlight) item.enableWinAnimation(onlyOneTarget_);
}

Routine ObjectRenderer::createRemaining() {
    while (!pending_.empty()) {
        co_await nextFrame();
        // The queue may have been emptied during the wait, and front() on an empty vector is
        // undefined.
        if (pending_.empty()) break;
        // Copied out first, because createCard takes a reference and the erase would shift another
        // card into its place.
        PendingCard next = pending_.front();
        pending_.erase(pending_.begin());
        createCard(next);
    }
}

std::vector<CommonItem*> ObjectRenderer::cards() const {
    std::vector<CommonItem*> out;
    PaginatorLayout* pager = paginator.get();
    if (!pager) return node().getComponentsInChildren<CommonItem>(true);
    // Walking the pages in order gives list order; cards already on their way to destruction are
    // left out.
    for (auto& p : pager->pages)
        if (Node* n = p.get())
            for (CommonItem* c : n->getComponentsInChildren<CommonItem>(true))
                if (!c->node().isDestroyingInHierarchy()) out.push_back(c);
    return out;
}

void ObjectRenderer::onDestroy() {
    // The routine and the subscribed callbacks use `this`, so they must end with the component.
    creating_.stop();
    subs_.clear();
}

}  // namespace pawvilla
