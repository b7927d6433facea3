/*
 * Builds the goods list screen and the room shop screen in code and connects their widgets to the
 * components that run them. Both start from a canvas and a backdrop and share the same pager and
 * arrows, but the goods list puts a PaginatorLayout on its pager while the room shop hands the
 * bare snapper to InteriorShop. Registration also installs the level's hooks, which store the
 * wanted scene type in ObjectRenderer before opening the list, since the list reads it when it
 * starts.
 */
#include "game/shop/ShopScenes.h"

#include <utility>

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PageSnapper.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/food/FoodRating.h"
#include "game/gifts/MoneyIndicator.h"
#include "game/level/GlobalItemListener.h"
#include "game/level/LevelHooks.h"
#include "game/level/LevelsSaleButton.h"
#include "game/shop/CommonItem.h"
#include "game/shop/GoodsFilter.h"
#include "game/shop/InteriorShop.h"
#include "game/shop/LevelPreview.h"
#include "game/shop/ObjectRenderer.h"
#include "game/shop/PaginatorLayout.h"
#include "game/shop/ShopText.h"
#include "game/shop/ShopWidgets.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/InterfaceRoot.h"

namespace pawvilla {
namespace {

using namespace kit;

constexpr Color kStorageTint{0.80f, 0.88f, 1.0f, 1};
constexpr Color kRoomsTint{0.86f, 1.0f, 0.86f, 1};

// The root node under which a screen's widgets are placed. Components that draw nothing
// themselves, such as the dialog host, go beside it under the scene's root.
Node& canvas(Scene& scene) {
    Node& ui = area(scene.root(), "Canvas", {0, 0}, {1, 1});
    ui.addComponent<InterfaceRoot>();
    // The dialogs of these screens (buying, not enough coins); the first scene's host stays.
    if (!DialogManager::instance()) scene.root().createChild("DialogManager").addComponent<DialogManager>();
    return ui;
}

// A background with its own ribbon title: the goods list shows one per scene type.
Node& backdrop(Node& parent, const std::string& name, const std::string& titleKey, Color tint) {
    Node& group = area(parent, name, {0, 0}, {1, 1});
    Image& back = picture(area(group, "Picture", {0, 0}, {1, 1}), "Images/Service/consent_bg", peach);
    // The tint is meant for the picture; without a sprite the plain colour passed above stays.
    if (back.hasSprite()) back.setColor(tint);
    Node& ribbon = area(group, "Header", {0.19f, 0.895f}, {0.81f, 0.975f});
    picture(ribbon, "Images/Service/ribbon", rose);
    label(ribbon, "Title", titleKey, {0.16f, 0.22f}, {0.84f, 0.8f}, 0.028f, white, FontStyle::Bold);
    return group;
}

Dropdown& dropdown(Node& parent, const std::string& name, Vec2 min, Vec2 max) {
    Node& n = area(parent, name, min, max);
    picture(n, "Images/Service/dropdown", cream, true);
    // The caption ends at 80% of the width, leaving the right fifth of the drop-down's picture
    // uncovered.
    Node& caption = area(n, "Caption", {0.08f, 0.12f}, {0.8f, 0.88f});
    Text& text = caption.addComponent<Text>();
    text.setFontSize(44);
    text.setFontStyle(FontStyle::Bold);
    text.setColor(cocoa);
    text.setBestFit(true);
    text.setAlignment(HAlign::Left, VAlign::Middle);
    Dropdown& d = n.addComponent<Dropdown>();
    d.setCaptionText(&text);
    d.setItemHeight(96);
    n.addComponent<DropdownSkin>();
    return d;
}

// A page arrow: the art points right; the left one is its mirror image.
Button& arrow(Node& parent, const std::string& name, Vec2 centre, bool left) {
    Button& b = iconButton(parent, name, "", centre, 0.09f, "Images/Service/arrow_right", peach);
    // A negative x scale mirrors the whole node, so both arrows use a single picture.
    if (left) b.node().setScale({-1, 1});
    return b;
}

// The two arrows step the goods list's pages (or, on a screen without a list, the bare pager).
void stepPagesWith(Button& prev, Button& next, PaginatorLayout* pages, PageSnapper* snapper) {
    // Both buttons get the same component and differ only in the step, -1 for back and 1 for
    // forward.
    for (auto [button, step] : {std::pair{&prev, -1}, std::pair{&next, 1}}) {
        PageArrow& a = button->node().addComponent<PageArrow>();
        // Callers pass one of these two and null for the other, depending on whether the screen
        // has a PaginatorLayout.
        a.pages = pages;
        a.snapper = snapper;
        a.step = step;
    }
}

// A horizontal pager: viewport (clips), content and page snapper.
PageSnapper& pager(Node& parent, const std::string& name, Vec2 min, Vec2 max) {
    Node& viewport = area(parent, name, min, max);
    viewport.setClipsChildren(true);
    // Takes the presses that start a swipe between the cards.
    Image& hit = viewport.addComponent<Image>();
    hit.setColor(Color::clear());
    Node& content = viewport.createChild("Content");
    // Anchored and pivoted at the viewport's lower left corner, the same setup
    // PaginatorLayout::relayout() gives the content when it resizes it.
    content.setAnchors({0, 0}, {0, 0});
    content.setPivot({0, 0});
    content.setPosition({0, 0});
    // Starts one viewport in size; on the goods list it is widened as pages are added.
    content.setSizeDelta(viewport.size());
    ScrollView& scroll = viewport.addComponent<ScrollView>();
    // The content and viewport are later reached through the snapper's scroll view, so this chain
    // must be complete: without it PaginatorLayout gets a page size of zero and hangs its pages on
    // its own node.
    scroll.setContent(&content);
    scroll.setVertical(false);
    PageSnapper& snapper = viewport.addComponent<PageSnapper>();
    snapper.setScrollView(&scroll);
    return snapper;
}

}  // namespace

// Widgets are created from back to front, and the list component comes last because it needs
// references to nearly all of them.
void buildShopScene(Scene& scene) {
    Node& ui = canvas(scene);
    // The two backdrops cover the same area. ObjectRenderer::applySceneType() activates the one
    // that matches the scene type and hides the other.
    Node& shopBack = backdrop(ui, "ShopBackground", "Screen_Shop", Color::white());
    Node& storageBack = backdrop(ui, "StorageBackground", "Screen_Storage", kStorageTint);

    Button& back = iconButton(ui, "BackButton", "", {0.09f, 0.935f}, 0.14f, "Images/Service/btn_back", peach);
    back.node().addComponent<BackButton>();
    // The picture given here is only the starting one; the list replaces it from buttonImages as
    // soon as it applies its scene type.
    Button& switcher =
        iconButton(ui, "SwitchButton", "", {0.91f, 0.935f}, 0.14f, "Images/Service/btn_storage", sky);

    MoneyIndicator::build(ui, "Money", {0.06f, 0.842f}, {0.46f, 0.882f}, false);
    MoneyIndicator::build(ui, "Gold", {0.54f, 0.842f}, {0.94f, 0.882f}, true);

    PageSnapper& snapper = pager(ui, "Pages", {0, 0.19f}, {1, 0.765f});
    PaginatorLayout& pages = snapper.node().addComponent<PaginatorLayout>();
    // Setting the horizontal snapper makes the pages a row; vertical() is then false.
    pages.horizontalSnapper = &snapper;
    pages.MaxRows = 2;
    pages.MaxCols = 2;
    pages.paddingLeft = 60;
    pages.paddingRight = 60;
    // Two rows and the gap between them, with 40 left over, which centring splits into 20 above
    // and 20 below. A pager 1095 high gives (1095 - 15 - 40) / 2 = 520, and so cards of 416 by
    // 520. A change of MaxRows needs this formula changed too.
    const float cardHeight = (snapper.node().size().y - PaginatorLayout::kSpacing - 40) / 2;
    // Must be set before the first rendering, which reserves slots and creates cards at this size.
    pages.cardSize = {cardHeight * 0.8f, cardHeight};

    Button& prev = arrow(ui, "PrevButton", {0.05f, 0.478f}, true);
    Button& next = arrow(ui, "NextButton", {0.95f, 0.478f}, false);

    Node& counterPill = area(ui, "PageCounterPill", {0.4f, 0.151f}, {0.6f, 0.185f});
    picture(counterPill, "Images/Service/balance_pill", cream);
    Node& counter = area(counterPill, "PageCounter", {0.1f, 0.08f}, {0.9f, 0.92f});
    Text& counterText = counter.addComponent<Text>();
    counterText.setFontSize(40);
    counterText.setBestFit(true);
    counterText.setFontStyle(FontStyle::Bold);
    counterText.setColor(cocoa);
    // Placed on the canvas and not on the pill, because the pill is itself one of the nodes handed
    // over as shownWithPages.
    PageCounter& pageCounter = ui.addComponent<PageCounter>();
    pageCounter.pages = &pages;
    pageCounter.text = &counterText;
    pageCounter.shownWithPages = {&counterPill, &prev.node(), &next.node()};

    Node& empty = area(ui, "EmptyNote", {0.1f, 0.42f}, {0.9f, 0.52f});
    label(empty, "Text", "Shop_Empty", {0, 0}, {1, 1}, 0.03f, cocoa, FontStyle::Bold);
    // Hidden until a rendering finds no goods. renderItems() also swaps the text key, so the shop
    // text given above is only the initial one.
    empty.setActive(false);

    Node& description = area(ui, "DescriptionPanel", {0.05f, 0.025f}, {0.95f, 0.145f});
    picture(description, "Images/Service/panel", cream);
    // One text with two users: the DescriptionLine on its panel and the click handler, which gets
    // the same pointer below.
    Text& line =
        label(description, "Description", "Shop_Hint", {0.06f, 0.12f}, {0.94f, 0.88f}, 0.022f, cocoa);
    description.addComponent<DescriptionLine>().text = &line;

    // The drop-downs come last: their option lists open over the cards.
    Dropdown& sceneDrop = dropdown(ui, "SceneTypeSelector", {0.05f, 0.777f}, {0.47f, 0.827f});
    SceneTypeSelector& selector = sceneDrop.node().addComponent<SceneTypeSelector>();
    Dropdown& kindDrop = dropdown(ui, "GoodsFilter", {0.53f, 0.777f}, {0.95f, 0.827f});
    GoodsFilter& filter = kindDrop.node().addComponent<GoodsFilter>();

    // This node only carries logic. With a paginator set, the cards are created under the pages
    // and not here.
    Node& listNode = scene.root().createChild("ObjectRenderer");
    // A tap on a card buys in the shop and places from the storage; the line below the pages
    // tells what the goods is.
    GlobalItemListener& clicks = listNode.addComponent<GlobalItemListener>();
    clicks.descriptionText = &line;
    // The list's start() reads these references to subscribe and to render, so all of them must be
    // filled in before it runs. A reference left empty is skipped there, and its feature is simply
    // absent.
    ObjectRenderer& list = listNode.addComponent<ObjectRenderer>();
    list.clickHandler = &clicks;
    list.goodsFilter = &filter;
    list.sceneTypeSelector = &selector;
    list.switchButton = &switcher;
    list.paginator = &pages;
    // Each entry is keyed by the scene type being shown and pictures the other one. Both types
    // need an entry, because the list destroys the button when it finds none.
    list.buttonImages = {
        {SceneType::Shop, "Images/Service/btn_storage", "Images/Service/btn_storage_pressed"},
        {SceneType::Storage, "Images/Service/btn_shop", "Images/Service/btn_shop_pressed"},
    };
    list.backgrounds = {{SceneType::Shop, &shopBack}, {SceneType::Storage, &storageBack}};
    list.emptyNote = &empty;

    stepPagesWith(prev, next, &pages, nullptr);
}

void buildInteriorShopScene(Scene& scene) {
    Node& ui = canvas(scene);
    Node& back = backdrop(ui, "Background", "Screen_InteriorShop", kRoomsTint);
    // backdrop() returns only the group, so the title is found by the node names given there;
    // renaming "Header" or "Title" leaves this null and the ribbon with its fixed caption.
    Text* title =
        back.findPath("Header/Title") ? back.findPath("Header/Title")->getComponent<Text>() : nullptr;

    Button& backButton =
        iconButton(ui, "BackButton", "", {0.09f, 0.935f}, 0.14f, "Images/Service/btn_back", peach);
    backButton.node().addComponent<BackButton>();
    MoneyIndicator::build(ui, "Money", {0.06f, 0.842f}, {0.46f, 0.882f}, false);
    MoneyIndicator::build(ui, "Gold", {0.54f, 0.842f}, {0.94f, 0.882f}, true);

    PageSnapper& snapper = pager(ui, "Pages", {0, 0.02f}, {1, 0.83f});
    Button& prev = arrow(ui, "PrevButton", {0.06f, 0.56f}, true);
    Button& next = arrow(ui, "NextButton", {0.94f, 0.56f}, false);
    // The same component as on the goods list, but fed by the snapper and given no text, so this
    // screen has arrows without a page number.
    PageCounter& arrows = ui.addComponent<PageCounter>();
    arrows.snapper = &snapper;
    arrows.shownWithPages = {&prev.node(), &next.node()};
    Node& empty = area(ui, "EmptyNote", {0.1f, 0.42f}, {0.9f, 0.52f});
    label(empty, "Text", "Shop_Empty", {0, 0}, {1, 1}, 0.03f, cocoa, FontStyle::Bold);
    empty.setActive(false);

    // Takes the snapper directly, as there is no PaginatorLayout on this screen and thus no saved
    // page from one.
    InteriorShop& shop = scene.root().createChild("InteriorShop").addComponent<InteriorShop>();
    shop.snapper = &snapper;
    shop.emptyNote = &empty;
    if (title) {
        // The ribbon shows the room of the page, not a fixed caption.
        if (auto* fixed = title->node().getComponent<LocalizedText>()) fixed->destroy();
        shop.title = title;
    }
    stepPagesWith(prev, next, nullptr, &snapper);
}

void registerShopComponents(ComponentRegistry& registry) {
    // The level's shop and storage buttons open the list on their own side.
    levelHooks().openGoodsList = [](SceneType type) {
        // Set before the scene is shown, because the list copies it in start(). The kind filter is
        // not touched and stays as last chosen.
        ObjectRenderer::setSceneType(type);
        GameState::showScene(SceneNames::shop, true, false);
    };
    levelHooks().showInStorage = [](const std::string& goodsId) {
        // The goods is highlighted by its id. The first rendering turns to its page and then
        // clears the request, so it does not carry over to later visits.
        ObjectRenderer::spritesToShow() = std::vector<std::string>{goodsId};
        ObjectRenderer::setSceneType(SceneType::Storage);
        GameState::showScene(SceneNames::shop, false, true);
    };
    registry.add<GoodsFilter>("GoodsFilter");
    registry.add<SceneTypeSelector>("SceneTypeSelector");
    registry.add<FoodRating>("FoodRating");
    registry.add<DropdownSkin>("DropdownSkin");
    registry.add<PageArrow>("PageArrow");
    registry.add<DescriptionLine>("DescriptionLine");
}

}  // namespace pawvilla
