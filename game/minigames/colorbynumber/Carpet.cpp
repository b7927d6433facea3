/*
 * Runs the colour by number game from choosing a picture to the win. Carpet::start() puts the
 * chosen picture into its spot, listens to the pieces, has pots made for the paints they use and
 * lets the palette collect them. A tap on a pot makes its highlight the palette's activePaint; a
 * tap on a piece compares that highlight with the one of its own paint and reports the result to
 * the carpet. Once the last piece is painted, the carpet plays its win and finishes the minigame.
 */
#include "game/minigames/colorbynumber/Carpet.h"

#include <algorithm>
#include <filesystem>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "game/audio/MainMusic.h"
#include "game/data/Keys.h"
#include "game/ui/SceneButtons.h"
#include "platform/Platform.h"

namespace pawvilla {

// --- Paint ---

void Paint::onTap(const PointerEventData&) {
    playClick();
    // The highlight image stands for the paint from here on: the palette stores it and the pieces
    // compare it by address, so no two paints may share one.
    onPaintClickedEvent(image.get());
}

// --- PaintsContainer ---

PaintsContainer* PaintsContainer::instance() {
    // A palette on its way out is passed over, so pieces do not ask one that has just removed
    // itself.
    for (PaintsContainer* p : engine().findObjectsOfType<PaintsContainer>())
        if (!p->isDestroying() && !p->node().isDestroyingInHierarchy()) return p;
    return nullptr;
}

void PaintsContainer::awake() {
    // One palette per scene: the one already there stays.
    if (PaintsContainer* first = instance(); first && first != this) {
        log::warning("PaintsContainer: a second palette in the scene removes itself");
        destroy();
    }
}

void PaintsContainer::start() {
    collect();
}

void PaintsContainer::collect() {
    // This runs from start() and again from the carpet once the pots exist, in either order, so
    // the old list and subscriptions go first.
    subscriptions_.clear();
    paints.clear();
    for (Paint* p : node().getComponentsInChildren<Paint>(true)) {
        paints.emplace_back(p);
        if (Image* h = p->image.get()) h->setAlpha(0);
        subscriptions_.push_back(p->onPaintClickedEvent.subscribe([this](Image* h) { onPaintClicked(h); }));
    }
    collected_ = true;
}

// The children are searched directly only before the first collect() or while the list is empty.
Image* PaintsContainer::highlightOf(int number) const {
    for (const auto& p : paints)
        if (p && p->number == number) return p->image.get();
    // Paints added after the palette started are still found.
    if (!collected_ || paints.empty())
        for (Paint* p : node().getComponentsInChildren<Paint>(true))
            if (p->number == number) return p->image.get();
    return nullptr;
}

void PaintsContainer::onPaintClicked(Image* highlight) {
    for (const auto& p : paints)
        if (p && p->image) p->image->setAlpha(0);
    if (highlight) highlight->setAlpha(1);
    activePaint = highlight;
}

// --- CarpetPiece ---

void CarpetPiece::loadFields(FieldReader& fields) {
    paint = fields.integer("paint", paint);
}

void CarpetPiece::awake() {
    // References set beforehand win; otherwise the template's children are found by these names.
    if (!currentImage)
        if (Node* painted = node().findChild("Painted")) currentImage = painted->getComponent<Image>();
    if (!numberLabel) numberLabel = node().findChild("Number");
    if (Image* look = currentImage.get()) {
        look->setAlpha(0);
        // Even invisible, the painted picture could catch the taps meant for the blank piece.
        look->setRaycastTarget(false);
    }
}

Image* CarpetPiece::fittingPaint() {
    // Looked up at the first tap that needs it and then kept: the pieces exist before the pots do,
    // so awake() would be too early.
    if (!correctColor)
        if (PaintsContainer* palette = PaintsContainer::instance())
            correctColor = palette->highlightOf(paint);
    return correctColor.get();
}

void CarpetPiece::onTap(const PointerEventData&) {
    if (activated) return;
    PaintsContainer* palette = PaintsContainer::instance();
    Image* chosen = palette ? palette->activePaint.get() : nullptr;
    // The null check matters: with no paint chosen and no pot for this piece, both sides would be
    // null and compare equal.
    const bool painted = chosen && chosen == fittingPaint();
    if (painted) {
        activated = true;
        if (Image* look = currentImage.get()) look->setAlpha(1);
        if (Node* n = numberLabel.get()) n->setActive(false);
    }
    // Sent after activated is set, because the carpet checks all its pieces while handling it. A
    // wrong or missing paint reports false.
    onCarpetPieceClickedEvent(painted);
}

// --- Carpet ---

std::vector<std::string> Carpet::pictureNames() {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    const auto folder = engine().resources().root() / kPicturesFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Carpet::choosePicture() const {
    // A carpet left half painted comes back as the same picture; the saved choice lets a script
    // or a designer pick one.
    const std::vector<std::string> all = pictureNames();
    const std::string kept = platform().store->getString(Keys::carpetPicture, "");
    // A saved name counts only while its picture still exists; otherwise a new one is drawn and
    // saved.
    if (std::find(all.begin(), all.end(), kept) != all.end()) return kept;
    if (all.empty()) return {};
    const std::string chosen = all[size_t(Random::shared().range(0, int(all.size())))];
    platform().store->setString(Keys::carpetPicture, chosen);
    return chosen;
}

void Carpet::start() {
    MinigameBase::start();
    picture_ = choosePicture();
    Node* spot = carpetSpot.get();
    Node* made = spot && !picture_.empty()
                     ? engine().templates().instantiate(std::string(kPicturesFolder) + "/" + picture_, *spot)
                     : nullptr;
    if (!made) {
        log::error("Carpet: no carpet picture in " + std::string(kPicturesFolder));
        return;
    }
    pieces.clear();
    std::vector<int> paints;
    for (CarpetPiece* p : made->getComponentsInChildren<CarpetPiece>(true)) {
        pieces.emplace_back(p);
        subscriptions_.push_back(
            p->onCarpetPieceClickedEvent.subscribe([this](bool ok) { onPieceClicked(ok); }));
        // Each paint is listed once: pieces with paints 3, 1, 3 give 1, 3 after sorting, and so
        // two pots.
        if (std::find(paints.begin(), paints.end(), p->paint) == paints.end()) paints.push_back(p->paint);
    }
    std::sort(paints.begin(), paints.end());
    if (PaintsContainer* box = palette.get()) {
        // The pots have to be made before collect(), which wires only the paints it finds.
        if (makePalette) makePalette(*box, paints);
        box->collect();
    }
}

bool Carpet::allPainted() const {
    // A piece that is gone counts as unpainted, and a carpet without pieces is never complete.
    for (const auto& p : pieces)
        if (!p || !p->activated) return false;
    return !pieces.empty();
}

void Carpet::onPieceClicked(bool painted) {
    if (!painted || winning_ || !allPainted()) return;
    winning_ = true;
    startRoutine(winSequence(), "Carpet win");
}

Routine Carpet::winSequence() {
    if (MainMusic* music = MainMusic::instance()) music->playMinigameWin(0.5f);
    co_await waitSeconds(0.4);
    // A finished carpet is done with: the next one starts afresh.
    platform().store->setString(Keys::carpetPicture, "");
    minigameFinished();
}

void Carpet::finalize(std::shared_ptr<Cat>) {
    showInStorage(giftItem);
}

}  // namespace pawvilla
