#pragma once
// The goods list ("ShopScene"): the shop, where the player buys furniture, food and coin
// exchanges, and the storage, where owned goods wait to be placed. A switch button and a
// drop-down flip between the two; a second drop-down filters by kind. The list's scene type,
// kind filter and page are kept for the life of the process, and callers (the main menu, the
// tutorial, hints, minigame rewards) set them before opening the list, together with goods to
// highlight (`spritesToShow`, by goods id or by the name of the goods' default picture).
//
// Cards on the pages near the page to show are made at once; the rest follow one per frame.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/goods/GoodsType.h"
#include "game/goods/SceneType.h"

namespace pawvilla {

class Button;
class CommonItem;
class Goods;
class GoodsFilter;
class Image;
class ItemListener;
class Node;
class PaginatorLayout;
class SceneTypeSelector;

// The switch button's pictures while the list shows a scene type.
struct ButtonImagesForType {
    SceneType type = SceneType::Shop;
    std::string normalState;
    std::string pressedState;
};

// The screen's background for a scene type.
struct BackgroundForType {
    SceneType type = SceneType::Shop;
    Ref<Node> background;
};

class ObjectRenderer : public Component {
public:
    // --- kept between visits ---
    static SceneType& sType();
    static GoodsType& iType();
    static std::optional<std::vector<std::string>>& spritesToShow();
    static void setSceneType(SceneType type) { sType() = type; }
    static void setItemType(GoodsType kind) { iType() = kind; }
    // A fresh process: the shop, every kind, page 0, nothing to highlight.
    static void resetSavedState();
    // Cards within this many pages of the page to show are made at once.
    static constexpr int kEagerPages = 5;

    // --- the screen ---
    GoodsType goodsType = GoodsType::all;
    SceneType sceneType = SceneType::Shop;
    std::vector<std::shared_ptr<Goods>> targetItems;
    std::optional<bool> tutorial;

    ItemListener* clickHandler = nullptr;
    Ref<GoodsFilter> goodsFilter;
    Ref<SceneTypeSelector> sceneTypeSelector;
    Ref<Button> switchButton;
    std::vector<ButtonImagesForType> buttonImages;
    std::vector<BackgroundForType> backgrounds;
    Ref<PaginatorLayout> paginator;
    // Shown when the list has nothing to show.
    Ref<Node> emptyNote;
    // Raised after every rendering with the goods shown.
    Event<const std::vector<std::shared_ptr<Goods>>&> rendered;

    // The goods the current filter and scene type show (unsorted).
    std::vector<std::shared_ptr<Goods>> getItemsToRender() const;
    void renderItems(bool tutorialOnly);
    // Switches between the shop and the storage: re-renders without the tutorial filter and
    // shows the first page.
    void sceneTypeChanged(SceneType type);
    void filterChanged(GoodsType kind);
    // Cards made so far, in list order.
    std::vector<CommonItem*> cards() const;
    // Whether every card of the last rendering exists.
    bool allCardsCreated() const { return pending_.empty(); }

    // The order of the lists: priority, then absolute price, then title.
    static void sortGoods(std::vector<std::shared_ptr<Goods>>& goods);

    void start() override;
    void onDestroy() override;

private:
    struct PendingCard {
        std::shared_ptr<Goods> goods;
        int page = 0;
        int index = 0;
        bool highlight = false;
    };
    void applySceneType(SceneType type);
    void createCard(const PendingCard& card);
    Routine createRemaining();

    std::vector<PendingCard> pending_;
    bool onlyOneTarget_ = false;
    RoutineHandle creating_;
    std::vector<Subscription> subs_;
};

}  // namespace pawvilla
