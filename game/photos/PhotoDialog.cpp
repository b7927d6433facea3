/*
 * Builds the photo dialog in code, fills it with one photo and carries out delete and share.
 * show() runs build(), hands over the picture, names and removal callback, and only then gives the
 * node tree to the dialog manager. Deleting ends in close(), while sharing leaves the dialog open
 * and reports through the status line. Sharing reads the framed photo back from the screen instead
 * of loading the file.
 */
#include "game/photos/PhotoDialog.h"

#include <system_error>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/data/CloudSettings.h"
#include "game/menus/BundledPages.h"
#include "game/photos/ScreenShotScript.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogSupport.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace pawvilla {

using namespace kit;

// Only the path and size are noted and the file is not opened here, so the caller has to know the
// pixel size.
SpriteRef PhotoDialog::photoSprite(const fs::path& file, int width, int height) {
    auto s = std::make_shared<Sprite>();
    s->name = file.stem().string();
    s->path = "file://" + file.string();
    s->file = file;
    s->setSize(width, height);
    return s;
}

std::unique_ptr<Node> PhotoDialog::build() {
    auto root = std::make_unique<Node>("PhotoDialog");
    root->setAnchors({0, 0}, {1, 1});
    root->setSizeDelta({0, 0});
    Image& shadow = picture(area(*root, "Shadow", {0, 0}, {1, 1}), "", Color{0, 0, 0, 0.6f}, true);
    shadow.setColor({0, 0, 0, 0.6f});

    Node& panel = area(*root, "Panel", {0.05f, 0.2f}, {0.95f, 0.8f});
    picture(panel, "Images/Service/panel", cream, true);
    Node& ribbon = area(panel, "Ribbon", {0.12f, 0.9f}, {0.88f, 1.04f});
    picture(ribbon, "Images/Service/ribbon", rose);
    label(ribbon, "Title", "Photo_DialogTitle", {0.14f, 0.22f}, {0.86f, 0.8f}, 0.028f, white,
          FontStyle::Bold);

    // The frame is square, as the viewfinder is; the photo lies under it.
    Node& frame = panel.createChild("Frame");
    // Both anchors are the same point, so the size below is the whole size and the frame stays
    // square whatever the shape of the panel.
    frame.setAnchors({0.5f, 0.55f}, {0.5f, 0.55f});
    frame.setSizeDelta({780, 780});
    // The photo takes 0.85 of the frame's side, 663 of 780 units, which leaves a border of 58.5 on
    // each side for the patch.
    Node& photoNode = area(frame, "Photo", {0.075f, 0.075f}, {0.925f, 0.925f});
    Image& photo = photoNode.addComponent<Image>();
    photo.setPreserveAspect(true);
    photo.setRaycastTarget(false);
    Image& patch = picture(area(frame, "Patch", {0, 0}, {1, 1}), "Images/Photos/frame_usual", Color::clear());

    Text& status = area(panel, "Status", {0.08f, 0.175f}, {0.92f, 0.235f}).addComponent<Text>();
    status.setFontSize(34);
    status.setColor(cocoa);
    status.setBestFit(true);
    status.setWrap(true);
    Button& del = button(panel, "DeleteButton", "Photo_Delete", {0.07f, 0.04f}, {0.47f, 0.16f},
                         "Images/Service/button_red", rose, 0.026f);
    Button& share = button(panel, "ShareButton", "Photo_Share", {0.53f, 0.04f}, {0.93f, 0.16f},
                           "Images/Service/button_blue", sky, 0.026f);
    Button& close =
        iconButton(panel, "CloseButton", "", {0.96f, 0.97f}, 0.12f, "Images/Service/btn_close", rose);

    // It has to sit on the same node as the PhotoDialog, since close() looks for it there.
    HideDialogScript& hide = root->addComponent<HideDialogScript>();
    hide.container = &panel;
    hide.closeButton = &close;

    PhotoDialog& dialog = root->addComponent<PhotoDialog>();
    dialog.deleteButton = &del;
    dialog.shareButton = &share;
    dialog.photo = &photo;
    dialog.patch = &patch;
    dialog.status = &status;
    Resources& res = engine().resources();
    dialog.usualFrame = res.findSprite("Images/Photos/frame_usual");
    dialog.shareFrame = res.findSprite("Images/Photos/frame_share");
    // Called by hand after the buttons are assigned: awake() skips a button that is not set, so an
    // earlier call would leave it without a click.
    dialog.awake();
    return root;
}

PhotoDialog* PhotoDialog::show(const fs::path& file, int width, int height, std::vector<int32_t> cats,
                               std::vector<std::string> items, std::function<void()> fileRemoved) {
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return nullptr;
    std::unique_ptr<Node> root = build();
    // This pointer stays usable after the tree is moved away, because the node changes its owner
    // and not its place in memory.
    PhotoDialog* dialog = root->getComponent<PhotoDialog>();
    dialog->setImage(photoSprite(file, width, height), file, std::move(cats), std::move(items));
    dialog->setOnRemoveCallback(std::move(fileRemoved));
    if (!dialogs->showCustomDialog(std::move(root), true)) return nullptr;
    return dialog;
}

void PhotoDialog::awake() {
    // Drops the earlier subscriptions, so that a repeated awake() does not make one click delete
    // or share twice.
    clicks_.clear();
    if (Button* b = deleteButton.get()) clicks_.push_back(b->onClick.subscribe([this] { deleteFile(); }));
    if (Button* b = shareButton.get()) clicks_.push_back(b->onClick.subscribe([this] { share(); }));
}

void PhotoDialog::setImage(SpriteRef picture, const fs::path& file, std::vector<int32_t> catIds,
                           std::vector<std::string> itemIds) {
    if (Image* p = photo.get()) {
        p->setSprite(std::move(picture));
        p->setColor(Color::white());
    }
    filePath = file;
    cats = std::move(catIds);
    items = std::move(itemIds);
}

// Prefers the hide script, so the buttons leave by the same way as the close button, and destroys
// the node only when there is no script.
void PhotoDialog::close() {
    if (HideDialogScript* hide = node().getComponent<HideDialogScript>()) {
        hide->close();
    } else {
        node().destroy();
    }
}

void PhotoDialog::deleteFile() {
    dialogs::playClick();
    std::error_code ec;
    // Gone already (deleted outside the game) is what the player wanted anyway.
    if (!filePath.empty() && !fs::remove(filePath, ec) && ec)
        log::warning("the photo " + filePath.string() + " cannot be deleted: " + ec.message());
    // Told before close(), which may destroy the node this component belongs to; nothing here
    // touches the dialog after that call.
    if (fileRemoved) fileRemoved();
    platform().analytics->logEvent("c_delete_photo");
    close();
}

bool PhotoDialog::share() {
    dialogs::playClick();
    Image* frame = patch.get();
    // The share frame goes on before the capture, and the usual one comes back before anything is
    // saved, so a failed save or share does not leave the dialog in the wrong frame.
    if (frame && shareFrame) frame->setSprite(shareFrame);
    RgbaImage picture;
    // Without a frame the picture stays empty; save() then refuses it, and the player sees the
    // failure text.
    if (frame) {
        Vec2 corners[4];
        frame->node().worldCorners(corners);
        picture = photoCamera.capture(ScreenShotScript::cutoutOf(corners));
    }
    if (frame && usualFrame) frame->setSprite(usualFrame);

    // A copy, so the share settings do not stay on the dialog's own camera. forShare() starts from
    // the default folder name, which is why the folder in use is copied back in.
    PhotoCamera shareCamera = photoCamera;
    shareCamera.settings = CaptureSettings::forShare();
    shareCamera.settings.folderName = photoCamera.settings.folderName;
    // With no cats or items the name is just "share.png". Each share overwrites the last one, and
    // isAlbumPhoto() keeps it out of the album.
    SavedPhoto saved = shareCamera.save(picture, {}, {});
    bool ok = saved.ok();
    if (!ok) {
        log::warning("the photo cannot be shared: " + saved.problem);
    } else {
        const std::string message = CloudSettings::getSharePhotoMessage();
        // Success now depends on the system taking the file, and the event is logged only then.
        ok = platform().share->shareFile(saved.file, message, message, storeLink());
        if (ok) platform().analytics->logEvent("c_shared_photo");
    }
    if (Text* t = status.get())
        t->setText(platform().localization->text(ok ? "Photo_Shared" : "Photo_ShareFailed"));
    return ok;
}

}  // namespace pawvilla
