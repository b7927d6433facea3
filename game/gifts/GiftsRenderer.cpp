/*
 * Turns the gifts waiting in GameState into a scrolling list of rows and collects them all at
 * once. At start the accept button is hooked up and the list is rebuilt, which destroys the old
 * rows, stacks new ones downward and adds up both currencies. A row is first built around an empty
 * gift and then given its real one, which picks the portrait, the name and the split of the
 * columns. Accepting credits through GameState, rebuilds the list from what is left and goes back,
 * behind a flag that is never cleared again.
 */
#include "game/gifts/GiftsRenderer.h"

#include <algorithm>
#include <cstdint>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/audio/MainMusic.h"
#include "game/cats/Cat.h"
#include "game/data/GameState.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

using namespace kit;

constexpr char kSilhouette[] = "Images/Cats/silhouette";
constexpr float kNameEnd = 0.62f;  // the name's share of the row when one amount is shown
// With both currencies the name ends at 0.42 and the other 0.58 is halved: gold takes 0.42 to
// 0.71, money 0.71 to 1.
constexpr float kNameEndBoth = 0.42f;

// A child spanning the parent's height and [x0, x1] of its width, pulled in by `insetLeft` and
// `insetRight` units.
Node& columns(Node& parent, const std::string& name, float x0, float x1, float insetLeft, float insetRight) {
    Node& n = area(parent, name, {x0, 0}, {x1, 1});
    // The width shrinks by both insets and the centre moves by half their difference. Insets of
    // 100 and 0 make the node 100 narrower and shift it 50 to the right, so only its left edge
    // moves.
    n.setSizeDelta({-(insetLeft + insetRight), 0});
    n.setPosition({(insetLeft - insetRight) / 2, 0});
    return n;
}

Text& rowText(Node& n, int size, HAlign align) {
    Text& t = n.addComponent<Text>();
    t.setFontSize(size);
    t.setFontStyle(FontStyle::Bold);
    t.setColor(cocoa);
    t.setAlignment(align, VAlign::Middle);
    t.setBestFit(true);
    // Best fit may shrink the text to half its size, but not below 12: a size of 50 can go down to
    // 25.
    t.setMinFontSize(std::max(12, size / 2));
    t.setWrap(false);
    return t;
}

// The coins of one currency at the right end of a row: the number, then the coin.
Node& amount(Node& row, const std::string& name, const std::string& coin, float height, Ref<Text>& text) {
    // Both currencies start in the same single-amount columns; setGift moves them apart when a
    // gift holds both.
    Node& group = columns(row, name, kNameEnd, 1, 0, 0);
    const float side = height * 0.62f;
    Node& icon = group.createChild("Icon");
    icon.setAnchors({1, 0.5f}, {1, 0.5f});
    icon.setPivot({1, 0.5f});
    icon.setSizeDelta({side, side});
    icon.setPosition({-height * 0.16f, 0});
    picture(icon, coin, peach).setPreserveAspect(true);
    // The coin takes 0.62 of the height and its right margin 0.16, so an inset of 0.88 leaves a
    // gap of 0.1 between number and coin.
    Node& number = columns(group, "Amount", 0, 1, 0, side + height * 0.26f);
    number.setAnchors({0, 0.14f}, {1, 0.86f});
    text = &rowText(number, int(height * 0.36f), HAlign::Right);
    return group;
}

// Gives a node a new share of the row's width. Size and position are read before the anchors
// change and written back after, so the insets made by columns() stay as they were.
void spanColumns(Node& n, float x0, float x1) {
    const Vec2 size = n.sizeDelta();
    const Vec2 position = n.position();
    n.setAnchors({x0, n.anchorMin().y}, {x1, n.anchorMax().y});
    n.setSizeDelta(size);
    n.setPosition(position);
}

}  // namespace

GiftListItem& GiftListItem::build(Node& parent, float top, float height) {
    Node& row = parent.createChild("GiftListItem");
    row.setAnchors({0, 1}, {1, 1});
    row.setPivot({0.5f, 1});
    row.setSizeDelta({0, height});
    // The row hangs from the parent's upper edge by its own, so a distance downward is a negative
    // y.
    row.setPosition({0, -top});
    picture(area(row, "Background", {0, 0}, {1, 1}), "Images/Service/dropdown_item", cream);

    const float side = height * 0.88f;
    Node& frame = row.createChild("Portrait");
    frame.setAnchors({0, 0.5f}, {0, 0.5f});
    frame.setPivot({0, 0.5f});
    frame.setSizeDelta({side, side});
    frame.setPosition({height * 0.08f, 0});
    picture(frame, "Images/Service/panel_inset", peach);
    Node& cat = area(frame, "Cat", {0.02f, 0.02f}, {0.98f, 0.98f});
    Image& catPicture = cat.addComponent<Image>();
    catPicture.setRaycastTarget(false);
    catPicture.setPreserveAspect(true);

    // The portrait reaches from 0.08 to 0.96 of the row height; starting the name at 1.12 leaves a
    // gap of 0.16.
    Node& name = columns(row, "Name", 0, kNameEnd, height * 1.12f, 0);
    Text& nameText = rowText(name, int(height * 0.3f), HAlign::Left);

    GiftListItem& item = row.addComponent<GiftListItem>();
    item.catImage = &catPicture;
    item.catName = &nameText;
    item.moneyGroup = &amount(row, "Money", "Images/Service/icon_money", height, item.moneyText);
    item.goldGroup = &amount(row, "Gold", "Images/Service/icon_purrgems", height, item.goldText);
    // Comes after the references are filled in, because setGift skips the parts that are not set.
    item.setGift(Gift{});
    return item;
}

void GiftListItem::setGift(const Gift& gift) {
    gift_ = gift;
    // An id of 0 means no cat: the lookup is skipped, the name stays empty and the portrait is the
    // silhouette.
    std::shared_ptr<Cat> cat = gift.cat_id != 0 ? GameState::getCatById(gift.cat_id) : nullptr;
    if (Image* image = catImage.get()) {
        SpriteRef portrait = cat ? cat->getImage() : nullptr;
        // A cat the roster no longer knows still paid: it shows as a shadow.
        if (!portrait) portrait = engine().resources().findSprite(kSilhouette);
        image->setSprite(std::move(portrait));
        // If the silhouette cannot be found either, the picture is made fully transparent.
        image->setAlpha(image->hasSprite() ? 1.0f : 0.0f);
    }
    if (Text* t = catName.get()) t->setText(cat ? cat->getName() : "");

    // A currency of zero or less hides its group, and the other one then gets the full amount
    // column from 0.62 to 1.
    const bool silver = gift.money > 0;
    const bool gold = gift.gold > 0;
    if (Node* g = moneyGroup.get()) {
        g->setActive(silver);
        spanColumns(*g, gold ? kNameEndBoth + (1 - kNameEndBoth) / 2 : kNameEnd, 1);
    }
    if (Node* g = goldGroup.get()) {
        g->setActive(gold);
        spanColumns(*g, silver ? kNameEndBoth : kNameEnd, silver ? kNameEndBoth + (1 - kNameEndBoth) / 2 : 1);
    }
    if (Text* t = catName.get()) spanColumns(t->node(), 0, silver && gold ? kNameEndBoth : kNameEnd);
    if (Text* t = moneyText.get()) t->setText(std::to_string(gift.money));
    if (Text* t = goldText.get()) t->setText(std::to_string(gift.gold));
}

void GiftsRenderer::start() {
    if (Button* b = acceptButton.get()) accept_ = b->onClick.subscribe([this] { acceptGifts(); });
    updateGiftsList();
    platform().analytics->logEvent("c_opened_scene", {{"scene_name", "Gifts"}});
}

void GiftsRenderer::onDestroy() {
    // The click handler captures this renderer, so the subscription must not outlive it.
    accept_.reset();
}

// Collects the rows in child order, which is the order they were built in. Rows marked for
// destruction by a rebuild are passed over, so old and new ones are not mixed.
std::vector<GiftListItem*> GiftsRenderer::rows() const {
    std::vector<GiftListItem*> out;
    if (Node* c = content.get())
        for (const auto& child : c->children())
            if (!child->isDestroying())
                if (auto* item = child->getComponent<GiftListItem>()) out.push_back(item);
    return out;
}

void GiftsRenderer::updateGiftsList() {
    // One copy feeds the rows, the sums and the empty state, so the three agree with each other.
    const std::vector<Gift> gifts = GameState::getGifts();
    int64_t silver = 0;
    int64_t gold = 0;
    if (Node* c = content.get()) {
        for (const auto& child : c->children()) child->destroy();
        float top = rowSpacing;
        for (const Gift& g : gifts) {
            GiftListItem::build(*c, top, rowHeight).setGift(g);
            // With the default sizes the rows start at 14, 196, 378 and so on. After the last one,
            // top also includes the closing gap: two gifts make the content 378 units tall.
            top += rowHeight + rowSpacing;
            silver += g.money;
            gold += g.gold;
        }
        c->setSizeDelta({c->sizeDelta().x, top});
    }
    // The newest gifts are at the end; the list opens at its start, the oldest first.
    if (ScrollView* s = scroll.get()) s->setVerticalNormalizedPosition(1);

    const bool empty = gifts.empty();
    if (Node* n = emptyNote.get()) n->setActive(empty);
    for (const Ref<Node>& n : withGifts)
        if (n) n->setActive(!empty);
    if (Text* t = totalMoneyText.get()) t->setText(std::to_string(silver));
    if (Text* t = totalGoldText.get()) t->setText(std::to_string(gold));
    // An empty jar has nothing to collect: the way out is the back button.
    if (Button* b = acceptButton.get()) {
        b->node().setActive(!empty);
        // After accepting, the button stays disabled even if a rebuild still finds gifts.
        b->setInteractable(!empty && !accepted_);
    }
}

void GiftsRenderer::acceptGifts() {
    // A second tap before the screen closes must neither credit nor go back again.
    if (accepted_) return;
    // Set before the rebuild below, which reads the flag to disable the button.
    accepted_ = true;
    GameState::acceptGifts();
    // Must follow the crediting, so that the list shows the jar as GameState left it.
    updateGiftsList();
    playClick();
    if (MainMusic* music = MainMusic::instance()) music->playTakePurrgems();
    GameState::returnToPreviousScene();
}

}  // namespace pawvilla
