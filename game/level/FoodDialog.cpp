/*
 * Runs the dialog where the player pages through the foods, refills the bowl of one place and buys
 * portions. show() builds the node tree, sets the bowl and place on it and only then hands it to
 * the dialog manager; start() connects the buttons, gathers and sorts the foods, builds one page
 * per food and opens the first. After that each page change decides which button is shown. The
 * index of the food now in the bowl ties the parts together: the level bar, the full check and the
 * question before switching kinds all compare the page in view with it.
 */
#include "game/level/FoodDialog.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PageSnapper.h"
#include "engine/PointerHandlers.h"
#include "engine/ProgressBar.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/audio/MainMusic.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/food/FoodRating.h"
#include "game/goods/Bowl.h"
#include "game/level/LevelHooks.h"
#include "game/level/PlacingScript.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogSupport.h"
#include "game/ui/dialogs/DialogText.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

using namespace kit;

// Above this fill level there is nothing to refill yet.
constexpr float kFullEnough = 0.9f;

// Matches exact ids. In this dialog the answer only blanks the price line; whether a food can be
// bought is decided by isForSale().
bool neverRunsOut(const std::string& id) {
    return id == "Bowl1" || id == "Bowl5";
}

// The highlight around a food the dialog was opened for; it goes at the first touch.
class TouchToHide : public Component, public PointerDownHandler {
public:
    // Held as a Ref and checked at the touch, since the node may already be gone by then.
    Ref<Node> highlight;
    void onPointerDown(const PointerEventData&) override {
        if (Node* h = highlight.get()) h->destroy();
        destroy();
    }
};

void playClick() {
    if (MainMusic* music = MainMusic::instance()) music->playClickButton(0.6f);
}

// The price line of a food page: nothing for the foods that never run out, else the silver
// price when there is one, else the gold price.
std::string priceText(const Bowl& bowl) {
    if (neverRunsOut(bowl.id)) return "";
    if (bowl.getPriceMoney() > 0) return std::to_string(bowl.getPriceMoney());
    return std::to_string(bowl.getPriceGold());
}

// A type of its own, because the game context hands out its objects by type and a bare string
// would have no distinct slot.
struct PreselectedBowl {
    std::string id;
};

}  // namespace

// Returns a reference so that a caller can write the wanted food's id before opening the dialog.
// start() reads it and empties it, so a wish counts for one opening only, even if no food matches
// it.
std::string& FoodDialog::preselectedBowlId() {
    return gameContext().get<PreselectedBowl>().id;
}

// Makes the tree without any food pages, as the list of foods is only read in start(). The
// references the component needs are filled in here; the arrows are connected here too, the other
// buttons in start().
std::unique_ptr<Node> FoodDialog::build() {
    auto root = std::make_unique<Node>("FoodDialog");
    root->setAnchors({0, 0}, {1, 1});
    root->setSizeDelta({0, 0});
    Image& shadow = picture(area(*root, "Shadow", {0, 0}, {1, 1}), "", Color{0, 0, 0, 0.55f}, true);
    shadow.setColor({0, 0, 0, 0.55f});

    Node& panel = area(*root, "Panel", {0.06f, 0.2f}, {0.94f, 0.8f});
    picture(panel, "Images/Service/panel", cream, true);
    Node& ribbon = area(panel, "Ribbon", {0.1f, 0.88f}, {0.9f, 1.04f});
    picture(ribbon, "Images/Service/ribbon", rose);
    label(ribbon, "Title", "FoodDialog_Title", {0.14f, 0.22f}, {0.86f, 0.8f}, 0.028f, white, FontStyle::Bold);

    Node& pagerNode = area(panel, "Pager", {0.08f, 0.34f}, {0.92f, 0.86f});
    // The pages lie side by side in a strip wider than the pager; clipping hides all that lies
    // outside the pager's area.
    pagerNode.setClipsChildren(true);
    Node& content = pagerNode.createChild("Content");
    // Both horizontal anchors sit at the left edge, so the size delta's x is the strip's whole
    // width. It starts at 0 and buildPages() sets it; the pivot at x = 0 makes the strip grow to
    // the right.
    content.setAnchors({0, 0}, {0, 1});
    content.setPivot({0, 0.5f});
    content.setSizeDelta({0, 0});
    ScrollView& scroll = pagerNode.addComponent<ScrollView>();
    scroll.setContent(&content);
    scroll.setVertical(false);
    PageSnapper& snapper = pagerNode.addComponent<PageSnapper>();

    Button& prev =
        iconButton(panel, "PreviousFood", "", {0.08f, 0.6f}, 0.09f, "Images/Service/arrow_right", peach);
    // The same right-pointing image serves both arrows; a negative x scale mirrors this one.
    prev.node().setScale(Vec2{-1, 1});
    Button& next =
        iconButton(panel, "NextFood", "", {0.92f, 0.6f}, 0.09f, "Images/Service/arrow_right", peach);

    Node& bar = area(panel, "FoodLevel", {0.16f, 0.25f}, {0.84f, 0.31f});
    picture(bar, "Images/Service/bar_bg", cream);
    Image& fill = picture(area(bar, "Fill", {0, 0}, {1, 1}), "Images/Service/bar_fill", leaf);
    ProgressBar& progress = bar.addComponent<ProgressBar>();
    progress.setFill(&fill);
    Text& amount = area(bar, "Amount", {0, 0.05f}, {1, 0.95f}).addComponent<Text>();
    amount.setFontSize(34);
    amount.setFontStyle(FontStyle::Bold);
    amount.setColor(cocoa);

    // Refill and Buy occupy the same rectangle. onPageChanged() keeps at most one of them active,
    // so they don't cover each other.
    Button& refill = button(panel, "RefillButton", "FoodDialog_Refill", {0.2f, 0.07f}, {0.8f, 0.2f},
                            "Images/Service/button_green", leaf);
    Button& buy = button(panel, "BuyFoodButton", "FoodDialog_Buy", {0.2f, 0.07f}, {0.8f, 0.2f},
                         "Images/Service/button_yellow", peach);
    Button& hint =
        iconButton(panel, "RefillHintButton", "", {0.88f, 0.135f}, 0.1f, "Images/Service/btn_info", sky);
    Button& close =
        iconButton(panel, "CloseButton", "", {0.96f, 0.97f}, 0.12f, "Images/Service/btn_close", rose);

    HideDialogScript& frame = root->addComponent<HideDialogScript>();
    frame.container = &panel;

    FoodDialog& dialog = root->addComponent<FoodDialog>();
    dialog.pager = &snapper;
    dialog.progress = &progress;
    dialog.refillButton = &refill;
    dialog.buyButton = &buy;
    dialog.refillHintButton = &hint;
    dialog.closeButton = &close;
    dialog.pagesContent = &content;
    dialog.amountText = &amount;
    // Capturing the dialog by reference relies on the subscription being stored in that same
    // dialog, which drops it in onDestroy().
    dialog.subscriptions_.push_back(prev.onClick.subscribe([&dialog] {
        playClick();
        if (PageSnapper* p = dialog.pager.get()) p->previousPage();
    }));
    dialog.subscriptions_.push_back(next.onClick.subscribe([&dialog] {
        playClick();
        if (PageSnapper* p = dialog.pager.get()) p->nextPage();
    }));
    return root;
}

// Returns null without a manager or a bowl, or when the manager doesn't take the dialog. Otherwise
// the pointer is only borrowed: the component belongs to the tree that was moved into the manager.
FoodDialog* FoodDialog::show(const std::shared_ptr<Bowl>& bowl, const std::string& spaceId) {
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs || !bowl) return nullptr;
    std::unique_ptr<Node> root = build();
    FoodDialog* dialog = root->getComponent<FoodDialog>();
    // Must come before the tree is handed over: start() looks for this bowl among the foods to
    // find the active page.
    dialog->setItem(bowl, spaceId);
    if (!dialogs->showCustomDialog(std::move(root), true)) return nullptr;
    return dialog;
}

void FoodDialog::setItem(const std::shared_ptr<Bowl>& bowl, const std::string& spaceId) {
    bowl_ = bowl;
    spaceId_ = spaceId;
    showFill(fillLevel());
}

// The bar takes the given level, while the text reads the stored amount itself, so the stored food
// has to be changed before this is called. With a maximum of 24 and 17.6 left the text is "18 /
// 24".
void FoodDialog::showFill(float level) {
    if (ProgressBar* bar = progress.get()) bar->setValue(level);
    const float size = CloudSettings::getMaxFoodSize();
    const int food = int(std::lround(std::clamp(GameState::getAvailableFood(spaceId_), 0.0f, size)));
    if (Text* t = amountText.get())
        t->setText(std::to_string(food) + " / " + std::to_string(int(std::lround(size))));
}

// A maximum of 0 gives an empty level instead of a division by zero.
float FoodDialog::fillLevel() const {
    const float size = CloudSettings::getMaxFoodSize();
    return size > 0 ? GameState::getAvailableFood(spaceId_) / size : 0;
}

int FoodDialog::currentPage() const {
    const PageSnapper* p = pager.get();
    return p ? p->currentPage() : 0;
}

void FoodDialog::start() {
    if (Button* b = refillButton.get())
        subscriptions_.push_back(b->onClick.subscribe([this] { refillBowl(); }));
    if (Button* b = buyButton.get()) subscriptions_.push_back(b->onClick.subscribe([this] { buyFood(); }));
    if (Button* b = refillHintButton.get())
        subscriptions_.push_back(b->onClick.subscribe([] {
            playClick();
            if (DialogManager* dialogs = DialogManager::instance())
                dialogs->showMessage(localizedText("FoodDialog_Full"), "BowlIsFull", true);
        }));
    if (Button* b = closeButton.get())
        subscriptions_.push_back(b->onClick.subscribe([this] {
            playClick();
            close();
        }));

    // The gift food is not sold: it has a page only once a cat has brought it.
    foods = GameState::getBowlsForShop();
    std::erase_if(foods, [](const auto& food) {
        return !food->isForSale() && GameState::getAvailableFoodPortions(food->id) <= 0;
    });
    // Cheapest first, equal prices by title. The sort has to be done before any index is taken,
    // since activeElement and the page numbers are positions in this sorted list.
    std::stable_sort(foods.begin(), foods.end(), [](const auto& a, const auto& b) {
        if (a->getAbsPrice() != b->getAbsPrice()) return a->getAbsPrice() < b->getAbsPrice();
        return a->title < b->title;
    });
    activeElement = 0;
    for (size_t i = 0; i < foods.size(); ++i)
        if (bowl_ && foods[i]->id == bowl_->id) activeElement = int(i);
    buildPages();

    // The page to open may differ from the active one: a preselected food is brought into view,
    // but the bowl still holds its own kind, so activeElement stays as it is.
    int first = activeElement;
    std::string& wanted = preselectedBowlId();
    if (!wanted.empty()) {
        for (size_t i = 0; i < foods.size(); ++i)
            if (foods[i]->id == wanted) {
                first = int(i);
                // Child i of the strip is the page of food i, because buildPages() adds one child
                // per food in list order.
                if (Node* content = pagesContent.get(); content && i < content->childCount()) {
                    Node& page = *content->child(i);
                    Node& glow = area(page, "Highlight", {0.02f, 0.0f}, {0.98f, 1.0f});
                    picture(glow, "Images/Service/card_highlight", Color{1, 0.9f, 0.5f, 0.6f});
                    // Moved to the front of the child list so that the picture, name and price are
                    // drawn over the glow.
                    glow.setSiblingIndex(0);
                    page.addComponent<TouchToHide>().highlight = &glow;
                }
            }
        wanted.clear();
    }
    if (PageSnapper* p = pager.get()) {
        subscriptions_.push_back(p->onPageChanged.subscribe([this](int page) { onPageChanged(page); }));
        p->goToPage(first, false);
    }
    // Called directly so that the buttons and bar suit the first page without relying on the
    // snapper to report the jump.
    onPageChanged(first);
    platform().analytics->logEvent("c_opened_pop_up", {{"pop_up", "BowlRefill"}});
}

namespace {

// The price line as on the shop cards: the coin right before a bold number, the two centred
// together on the page. Texts are laid out where they are drawn, so the number's width is
// reckoned from its digits (about 0.6 of the font size each in the game's font); the number
// starts right after the coin whatever its real width.
void buildPrice(Node& page, const Bowl& food, Vec2 pageSize) {
    // Works in pixels and turns the results into fractions of the page width for the anchors. For
    // a page of 800 by 500 and the price "120": height 51.5, font 41, gap 6.18, number 73.8,
    // together about 131.5; so the coin starts at 0.418 and ends at 0.482, and the number starts
    // at 0.490.
    const std::string amount = priceText(food);
    Node& price = area(page, "Price", {0.0f, 0.012f}, {1.0f, 0.115f});
    if (amount.empty()) return;
    // Repeats the vertical anchors of the Price area above; the two must be changed together.
    const float height = pageSize.y * (0.115f - 0.012f);
    const float fontSize = std::round(height * 0.8f);
    const float coin = height;
    const float gap = height * 0.12f;
    const float number = 0.6f * fontSize * float(amount.size());
    // Half of the group's width is taken from the page's middle. The lower bound of 1 keeps a page
    // without width from causing a division by zero.
    const float left = 0.5f - (coin + gap + number) / 2 / std::max(1.0f, pageSize.x);
    const float coinRight = left + coin / std::max(1.0f, pageSize.x);
    const float numberLeft = coinRight + gap / std::max(1.0f, pageSize.x);

    // Silver goes before gold just as in priceText(), so the coin matches the number beside it.
    const bool silver = food.getPriceMoney() > 0;
    Node& icon = area(price, "Currency", {left, 0.0f}, {coinRight, 1.0f});
    picture(icon, silver ? "Images/Service/icon_money_small" : "Images/Service/icon_purrgems_small", peach)
        .setPreserveAspect(true);
    // The area runs on to the page's right edge and the text is left-aligned without wrapping, so
    // a number wider than reckoned still stays on one line beside the coin.
    Node& digits = area(price, "Amount", {numberLeft, 0.0f}, {1.0f, 1.0f});
    Text& label = digits.addComponent<Text>(amount);
    label.setFontSize(int(fontSize));
    label.setFontStyle(FontStyle::Bold);
    label.setColor({0.2f, 0.2f, 0.2f, 1});
    label.setWrap(false);
    label.setAlignment(HAlign::Left, VAlign::Middle);
}

}  // namespace

void FoodDialog::buildPages() {
    Node* content = pagesContent.get();
    if (!content) return;
    Node* viewport = content->parent();
    const float width = viewport ? viewport->size().x : 800;
    // The strip is one viewport width per food, and each page takes an equal fraction of it. With
    // 4 foods and a width of 800 the strip is 3200 wide, and page 2 spans 0.5 to 0.75, that is
    // 1600 to 2400.
    content->setSizeDelta({width * float(foods.size()), 0});
    content->setPosition({0, 0});
    const float n = float(std::max<size_t>(foods.size(), 1));
    for (size_t i = 0; i < foods.size(); ++i) {
        const Bowl& food = *foods[i];
        Node& page = area(*content, "Food_" + food.id, {float(i) / n, 0}, {float(i + 1) / n, 1});
        picture(page, "Images/Service/panel_inset", cream, true);
        Node& art = area(page, "Picture", {0.25f, 0.38f}, {0.75f, 0.92f});
        picture(art, "", cream).setSprite(food.getShopSprite());
        if (Image* image = art.getComponent<Image>()) {
            image->setPreserveAspect(true);
            // The picture was made with a cream tint; white lets the food's sprite show its own
            // colours.
            image->setColor(Color::white());
        }
        Node& name = area(page, "Name", {0.05f, 0.22f}, {0.95f, 0.36f});
        Text& title = name.addComponent<Text>(food.getTitle());
        title.setFontSize(44);
        title.setFontStyle(FontStyle::Bold);
        title.setColor(cocoa);
        title.setBestFit(true);
        Node& stars = area(page, "Stars", {0.3f, 0.12f}, {0.7f, 0.21f});
        FoodRating& rating = stars.addComponent<FoodRating>();
        rating.buildStars(5);
        rating.setScore(food.score);
        buildPrice(page, food, {width, viewport ? viewport->size().y : width});
    }
}

// Brings the bar and buttons in line with the page and the current portions, so it is also called
// after a refill or a purchase. An index outside the list is ignored, which covers an empty list,
// where start() still passes 0.
void FoodDialog::onPageChanged(int page) {
    if (page < 0 || page >= int(foods.size())) return;
    const bool active = page == activeElement;
    if (ProgressBar* bar = progress.get()) bar->node().setActive(active);
    const Bowl& food = *foods[size_t(page)];
    const bool hasPortions = GameState::getAvailableFoodPortions(food.id) > 0;
    if (Button* b = refillButton.get()) b->node().setActive(hasPortions);
    // A food that has no portions and isn't for sale gets neither button.
    if (Button* b = buyButton.get()) b->node().setActive(!hasPortions && food.isForSale());
    // Only the food already in the bowl can count as full; another kind can be chosen at any
    // level. The value is read from the bar, so showFill() must run first. At 22 of 24 the level
    // is 0.917 and Refill is disabled; at 21 of 24 it is 0.875 and still allowed.
    const bool full = active && progress && progress->value() > kFullEnough;
    if (Button* b = refillButton.get()) b->setInteractable(!full);
    if (Button* b = refillHintButton.get()) b->node().setActive(full);
}

void FoodDialog::refillBowl() {
    playClick();
    const int page = currentPage();
    if (page < 0 || page >= int(foods.size())) return;
    // Another kind throws away what is left of this one: the player is asked first.
    if (page != activeElement && GameState::getAvailableFood(spaceId_) > 0) {
        DialogManager* dialogs = DialogManager::instance();
        if (!dialogs) return;
        // The answer comes later, when this dialog may be gone, so the callback holds a Ref and
        // checks it rather than using the raw pointer.
        Ref<FoodDialog> self(this);
        const std::string kind = foods[size_t(page)]->id;
        dialogs->showConfirmationDialog(
            localizedText("FoodDialog_SwitchWarning"), {},
            [self, kind](bool yes, const std::any&) {
                FoodDialog* d = self.get();
                if (!yes || !d) return;
                // The page is read again at the answer and must still show the food the question
                // was about; otherwise nothing is thrown away.
                const int now = d->currentPage();
                if (now < 0 || now >= int(d->foods.size()) || d->foods[size_t(now)]->id != kind) return;
                d->refill(now);
            },
            "SwitchFoodConfirmation", true);
        return;
    }
    refill(page);
}

// Expects a valid page, as both callers check the range first. For another kind the active index
// and bowl_ change before anything else, because the steps after them work on the new food.
void FoodDialog::refill(int page) {
    if (page != activeElement) {
        activeElement = page;
        bowl_ = foods[size_t(page)];
        // Another kind: it takes the place, and the bowl starts from empty.
        bowl_->place(spaceId_);
        // The scene is brought up to date with the new bowl before the visitors are loaded into
        // it. The hook may be unset, and then that step is skipped.
        if (PlacingScript* placing = PlacingScript::instance()) placing->updateSceneState();
        if (auto& load = levelHooks().loadVisitors) load();
        showFill(fillLevel());
    }
    // The bar jumps to full only if the refresh succeeded; otherwise it keeps the level shown
    // before.
    if (GameState::refreshFood(bowl_->id, spaceId_)) showFill(1);
    // Comes after the bar and the portions have changed, since it derives the buttons from both.
    onPageChanged(page);
    // Remembered for onDestroy(); after several refills the last kind counts.
    refilledFood_ = bowl_->id;
}

// Buying doesn't fill the bowl: it pays for the food in view, and the player then refills as a
// separate step.
void FoodDialog::buyFood() {
    playClick();
    platform().analytics->logEvent("c_pressed_button", {{"button", "BuyFood"}});
    const int page = currentPage();
    if (page < 0 || page >= int(foods.size())) return;
    Bowl& food = *foods[size_t(page)];
    if (!food.isForSale()) return;
    const int money = food.getPriceMoney();
    const int gold = food.getPriceGold();
    // Both balances must suffice before either is touched, so a purchase is never half paid. A
    // price of 0 passes its check.
    if (GameState::getMoney() >= money && GameState::getGold() >= gold) {
        GameState::spendMoney(money);
        GameState::spendGold(gold);
        if (MainMusic* music = MainMusic::instance()) music->playBuyObject();
        food.buy();
        // Rechecks the portions, so that Buy gives way to Refill once the food has some.
        onPageChanged(page);
    } else if (DialogManager* dialogs = DialogManager::instance()) {
        dialogs->showNotEnoughMoneyDialog(true);
    }
}

void FoodDialog::close() {
    dialogs::closeDialog(node(), true);
}

// The callbacks are dropped first. The love display is requested only now, as the dialog goes
// away, and only if something was refilled while it was open.
void FoodDialog::onDestroy() {
    subscriptions_.clear();
    if (!refilledFood_.empty())
        if (auto& love = levelHooks().showTotalLove) love(refilledFood_);
}

}  // namespace pawvilla
