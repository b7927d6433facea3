/*
 * Lays out the gifts screen in code and hands its moving parts to a GiftsRenderer. Everything
 * visible hangs under one canvas node, placed in fractions of its parent with y growing upward. No
 * gift is read here: the totals begin at 0 and the list is empty until the renderer fills them in.
 * The references are set right after the renderer is added, since its start needs them.
 */
#include "game/gifts/GiftsScene.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/gifts/GiftsRenderer.h"
#include "game/gifts/MoneyIndicator.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {
namespace {

using namespace kit;

// A warm tint of the common screen background: the jar is the rosy screen.
constexpr Color kTint{1.0f, 0.90f, 0.90f, 1};

// "<coin> 123" at [x0, x1] of the totals bar.
Text& total(Node& bar, const std::string& name, float x0, float x1, const std::string& coin) {
    // The coin gets the left 34 percent of the group and the number starts at 38 percent,
    // shrinking from 58 down to 24 to fit long sums.
    Node& group = area(bar, name, {x0, 0}, {x1, 1});
    Node& icon = area(group, "Icon", {0, 0}, {0.34f, 1});
    picture(icon, coin, peach).setPreserveAspect(true);
    Node& number = area(group, "Amount", {0.38f, 0.08f}, {1, 0.92f});
    Text& t = number.addComponent<Text>("0");
    t.setFontSize(58);
    t.setFontStyle(FontStyle::Bold);
    t.setColor(cocoa);
    t.setAlignment(HAlign::Left, VAlign::Middle);
    t.setBestFit(true);
    t.setMinFontSize(24);
    t.setWrap(false);
    return t;
}

}  // namespace

void buildGiftsScene(Scene& scene) {
    Node& ui = area(scene.root(), "Canvas", {0, 0}, {1, 1});
    Image& back = picture(area(ui, "Background", {0, 0}, {1, 1}), "Images/Service/consent_bg", rose);
    if (back.hasSprite()) back.setColor(kTint);

    Node& ribbon = area(ui, "Header", {0.19f, 0.895f}, {0.81f, 0.975f});
    picture(ribbon, "Images/Service/ribbon", rose);
    label(ribbon, "Title", "Screen_Gifts", {0.16f, 0.22f}, {0.84f, 0.8f}, 0.028f, white, FontStyle::Bold);
    Button& backButton =
        iconButton(ui, "BackButton", "", {0.09f, 0.935f}, 0.14f, "Images/Service/btn_back", peach);
    backButton.node().addComponent<BackButton>();

    // The last argument picks the currency: false for money, true for gold.
    MoneyIndicator::build(ui, "Money", {0.06f, 0.842f}, {0.46f, 0.882f}, false);
    MoneyIndicator::build(ui, "Gold", {0.54f, 0.842f}, {0.94f, 0.882f}, true);

    Text& subtitle = label(ui, "Subtitle", "Gifts_Subtitle", {0.08f, 0.782f}, {0.92f, 0.83f}, 0.023f, cocoa,
                           FontStyle::Bold);

    Node& panel = area(ui, "GiftsPanel", {0.05f, 0.305f}, {0.95f, 0.775f});
    picture(panel, "Images/Service/panel", cream);
    // Inside the panel's frame.
    Node& list = area(panel, "List", {0.055f, 0.035f}, {0.945f, 0.965f});
    // Keeps rows that are scrolled out of the list from showing over the panel's frame and beyond.
    list.setClipsChildren(true);
    // Takes the presses that start a drag anywhere over the list.
    Image& hit = list.addComponent<Image>();
    // Fully clear, so the image catches presses without being seen.
    hit.setColor(Color::clear());
    Node& content = list.createChild("Content");
    // Pinned to the list's upper edge with the pivot there too, so the content grows downward when
    // updateGiftsList sets its height. The width delta of 0 keeps it as wide as the list.
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    content.setPosition({0, 0});
    content.setSizeDelta({0, 0});
    ScrollView& scroll = list.addComponent<ScrollView>();
    scroll.setContent(&content);
    scroll.setHorizontal(false);

    Node& empty = area(panel, "EmptyNote", {0.08f, 0.22f}, {0.92f, 0.78f});
    Node& jar = area(empty, "Picture", {0.34f, 0.52f}, {0.66f, 0.98f});
    picture(jar, "Images/Service/btn_gifts", rose).setPreserveAspect(true);
    label(empty, "Text", "Gifts_Empty", {0, 0}, {1, 0.46f}, 0.026f, cocoa, FontStyle::Bold);
    // Hidden until the renderer has looked into the jar and decides between the note and the
    // gifts.
    empty.setActive(false);

    // Above the cats that peek over the hill of the background.
    Node& totals = area(ui, "Totals", {0.08f, 0.228f}, {0.92f, 0.29f});
    picture(totals, "Images/Service/balance_pill", cream);
    label(totals, "Label", "Gifts_Total", {0.05f, 0.12f}, {0.4f, 0.88f}, 0.024f, cocoa, FontStyle::Bold)
        .setAlignment(HAlign::Left, VAlign::Middle);
    Text& silver = total(totals, "TotalMoney", 0.42f, 0.7f, "Images/Service/icon_money");
    Text& gold = total(totals, "TotalGold", 0.71f, 0.98f, "Images/Service/icon_purrgems");

    Button& accept = button(ui, "AcceptButton", "Gifts_Accept", {0.2f, 0.05f}, {0.8f, 0.14f},
                            "Images/Service/button_green", leaf, 0.03f);

    // The renderer draws nothing itself, so it sits on a node of its own beside the canvas.
    GiftsRenderer& renderer = scene.root().createChild("GiftsRenderer").addComponent<GiftsRenderer>();
    renderer.acceptButton = &accept;
    renderer.scroll = &scroll;
    renderer.content = &content;
    renderer.emptyNote = &empty;
    // These two disappear together when the jar is empty. The accept button is not listed because
    // the renderer switches it separately.
    renderer.withGifts = {&totals, &subtitle.node()};
    renderer.totalMoneyText = &silver;
    renderer.totalGoldText = &gold;
}

}  // namespace pawvilla
