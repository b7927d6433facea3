/*
 * Builds the frame of a paged book screen and hands back the parts the caller goes on to fill.
 * `build` lays out the background, ribbon, back button and book, `arrows` adds the two buttons,
 * and `turnPages` connects them to the snapper. Call `arrows` after whatever must lie beneath
 * them, since later children are drawn on top.
 */
#include "game/ui/BookScreen.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla::BookScreen {

using namespace kit;

Book build(Node& root, const std::string& titleKey) {
    picture(area(root, "Background", {0, 0}, {1, 1}), "Images/Photos/album_bg", sky);

    Node& ribbon = area(root, "Header", {0.18f, 0.875f}, {0.98f, 0.955f});
    picture(ribbon, "Images/Service/ribbon", rose);
    Text& title =
        label(ribbon, "Title", titleKey, {0.16f, 0.22f}, {0.84f, 0.8f}, 0.03f, white, FontStyle::Bold);
    Button& back =
        iconButton(root, "BackButton", "", {0.1f, 0.915f}, 0.15f, "Images/Service/btn_back", peach);
    // `iconButton` has already put a Button on this node, which BackButton looks up in its
    // `awake`.
    back.node().addComponent<BackButton>();

    Node& book = area(root, "Book", {0.02f, 0.1f}, {0.98f, 0.86f});
    picture(book, "Images/Photos/album_page", cream);

    Node& pager = area(book, "Pages", {0.03f, 0.05f}, {0.97f, 0.96f});
    pager.setClipsChildren(true);
    Node& content = pager.createChild("Content");
    // Pinned to the pager's left edge at full height, with zero width until the screen adds pages.
    // The pivot on the left edge makes the content grow to the right, so the first page stays in
    // place.
    content.setAnchors({0, 0}, {0, 1});
    content.setPivot({0, 0.5f});
    content.setSizeDelta({0, 0});
    ScrollView& scroll = pager.addComponent<ScrollView>();
    scroll.setContent(&content);
    scroll.setVertical(false);
    PageSnapper& snapper = pager.addComponent<PageSnapper>();
    // Drags anywhere on the page turn it, between the pictures too.
    Image& grip = pager.addComponent<Image>();
    grip.setColor(Color::clear());
    grip.setRaycastTarget(true);
    return {title, book, content, snapper};
}

Arrows arrows(Node& root) {
    Button& previous =
        iconButton(root, "PreviousPage", "", {0.12f, 0.06f}, 0.11f, "Images/Service/arrow_right", peach);
    // The same right-pointing picture serves both buttons; a horizontal scale of -1 mirrors it
    // here.
    previous.node().setScale(Vec2{-1, 1});
    Button& next =
        iconButton(root, "NextPage", "", {0.88f, 0.06f}, 0.11f, "Images/Service/arrow_right", peach);
    return {previous, next};
}

std::vector<Subscription> turnPages(const Arrows& arrows, PageSnapper& snapper) {
    // The handlers test this Ref on each click, so a click after the snapper is destroyed just
    // plays the sound.
    Ref<PageSnapper> snap(&snapper);
    std::vector<Subscription> clicks;
    clicks.push_back(arrows.previous.onClick.subscribe([snap] {
        playClick();
        if (PageSnapper* s = snap.get()) s->previousPage();
    }));
    clicks.push_back(arrows.next.onClick.subscribe([snap] {
        playClick();
        if (PageSnapper* s = snap.get()) s->nextPage();
    }));
    return clicks;
}

}  // namespace pawvilla::BookScreen
