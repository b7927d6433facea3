#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/album/Album.h"
#include "game/cats/Cat.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/InterfaceRoot.h"
#include "platform/Platform.h"

namespace pawvilla {

using namespace kit;

void buildAlbumScene(Node& root) {
    picture(area(root, "Background", {0, 0}, {1, 1}), "Images/Photos/album_bg", sky);

    Node& ribbon = area(root, "Header", {0.18f, 0.875f}, {0.98f, 0.955f});
    picture(ribbon, "Images/Service/ribbon", rose);
    Text& title =
        label(ribbon, "Title", "Screen_Album", {0.16f, 0.22f}, {0.84f, 0.8f}, 0.03f, white, FontStyle::Bold);
    // One cat's photos carry the cat's name.
    if (Album::catId() != -1)
        if (std::shared_ptr<Cat> cat = GameState::getCatById(Album::catId())) {
            title.node().getComponent<LocalizedText>()->destroy();
            title.setText(platform().localization->text("Screen_Album") + ": " + cat->getName());
        }
    Button& back =
        iconButton(root, "BackButton", "", {0.1f, 0.915f}, 0.15f, "Images/Service/btn_back", peach);
    back.node().addComponent<BackButton>();

    Node& book = area(root, "Book", {0.02f, 0.1f}, {0.98f, 0.86f});
    picture(book, "Images/Photos/album_page", cream);

    Node& pager = area(book, "Pages", {0.03f, 0.05f}, {0.97f, 0.96f});
    pager.setClipsChildren(true);
    Node& content = pager.createChild("Content");
    content.setAnchors({0, 0}, {0, 1});
    content.setPivot({0, 0.5f});
    content.setSizeDelta({0, 0});
    ScrollView& scroll = pager.addComponent<ScrollView>();
    scroll.setContent(&content);
    scroll.setVertical(false);
    PageSnapper& snapper = pager.addComponent<PageSnapper>();
    // Drags anywhere on the page turn it, between the photos too.
    Image& grip = pager.addComponent<Image>();
    grip.setColor(Color::clear());
    grip.setRaycastTarget(true);

    Node& empty = area(book, "NoPhotoMessage", {0.1f, 0.35f}, {0.9f, 0.65f});
    Node& camera = square(empty, "Camera", {0.5f, 0.82f}, 0.22f);
    picture(camera, "Images/Photos/btn_camera", Color::clear()).setPreserveAspect(true);
    label(empty, "Text", Album::catId() == -1 ? "Album_NoPhotos" : "Album_NoCatPhotos", {0, 0}, {1, 0.55f},
          0.026f);
    empty.setActive(false);

    Text& page = label(root, "PageLabel", "", {0.3f, 0.035f}, {0.7f, 0.085f}, 0.024f, cocoa, FontStyle::Bold);
    page.node().getComponent<LocalizedText>()->destroy();
    Button& prev =
        iconButton(root, "PreviousPage", "", {0.12f, 0.06f}, 0.11f, "Images/Service/arrow_right", peach);
    prev.node().setScale(Vec2{-1, 1});
    Button& next =
        iconButton(root, "NextPage", "", {0.88f, 0.06f}, 0.11f, "Images/Service/arrow_right", peach);

    Album& album = root.createChild("Album").addComponent<Album>();
    album.scrollSnap = &snapper;
    album.pagesContent = &content;
    album.noPhotoMessage = &empty;
    album.pageLabel = &page;
    album.previousButton = &prev.node();
    album.nextButton = &next.node();
    Ref<PageSnapper> snap(&snapper);
    album.buttonClicks.push_back(prev.onClick.subscribe([snap] {
        playClick();
        if (PageSnapper* s = snap.get()) s->previousPage();
    }));
    album.buttonClicks.push_back(next.onClick.subscribe([snap] {
        playClick();
        if (PageSnapper* s = snap.get()) s->nextPage();
    }));

    Node& ui = area(root, "Interface", {0, 0}, {1, 1});
    ui.addComponent<InterfaceRoot>();
}

}  // namespace pawvilla
