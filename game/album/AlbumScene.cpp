/*
 * Builds the album's nodes on a book screen and connects them to an Album component, which fills
 * them once it starts. Album::catId() has to be set before this runs, since the title and the
 * empty message depend on it.
 */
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
#include "game/ui/BookScreen.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/InterfaceRoot.h"
#include "platform/Platform.h"

namespace pawvilla {

using namespace kit;

void buildAlbumScene(Node& root) {
    BookScreen::Book photos = BookScreen::build(root, "Screen_Album");
    // One cat's photos carry the cat's name.
    if (Album::catId() != -1)
        if (std::shared_ptr<Cat> cat = GameState::getCatById(Album::catId())) {
            // The title is put together by hand, so the component that ties it to a single text
            // key goes first. An unknown cat id keeps the plain title.
            photos.title.node().getComponent<LocalizedText>()->destroy();
            photos.title.setText(platform().localization->text("Screen_Album") + ": " + cat->getName());
        }
    Node& book = photos.book;

    Node& empty = area(book, "NoPhotoMessage", {0.1f, 0.35f}, {0.9f, 0.65f});
    Node& camera = square(empty, "Camera", {0.5f, 0.82f}, 0.22f);
    picture(camera, "Images/Photos/btn_camera", Color::clear()).setPreserveAspect(true);
    label(empty, "Text", Album::catId() == -1 ? "Album_NoPhotos" : "Album_NoCatPhotos", {0, 0}, {1, 0.55f},
          0.026f);
    // Stays hidden until updateFiles() finds that there are no photos.
    empty.setActive(false);

    Text& page = label(root, "PageLabel", "", {0.3f, 0.035f}, {0.7f, 0.085f}, 0.024f, cocoa, FontStyle::Bold);
    // Album::showPageLabel() writes this text itself, with the page numbers filled in.
    page.node().getComponent<LocalizedText>()->destroy();
    BookScreen::Arrows arrows = BookScreen::arrows(root);

    Album& album = root.createChild("Album").addComponent<Album>();
    album.scrollSnap = &photos.snapper;
    album.pagesContent = &photos.content;
    album.noPhotoMessage = &empty;
    album.pageLabel = &page;
    album.previousButton = &arrows.previous.node();
    album.nextButton = &arrows.next.node();
    // The album keeps the arrows' subscriptions, so they last as long as it does.
    album.buttonClicks = BookScreen::turnPages(arrows, photos.snapper);

    Node& ui = area(root, "Interface", {0, 0}, {1, 1});
    ui.addComponent<InterfaceRoot>();
}

}  // namespace pawvilla
