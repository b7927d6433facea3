#pragma once
// Colour by number: a carpet drawn as pieces and a palette of paints. The player picks a paint
// and taps pieces; a piece takes the colour only when the chosen paint is its own, and keeps
// it. When every piece is painted the minigame is finished and the carpet waits in the storage.
// Each paint has its number and its own symbol, drawn on the pot and on every piece it fits, so
// the picture can be matched without telling colours apart.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Routine.h"
#include "game/minigames/MinigameBase.h"

namespace pawvilla {

class Image;
class Node;

// One paint of the palette.
class Paint : public Component, public TapHandler {
public:
    // The number the pieces of this paint carry.
    int number = 0;
    // The highlight: shown on the chosen paint, and what a piece compares with.
    Ref<Image> image;
    Event<Image*> onPaintClickedEvent;

    void onTap(const PointerEventData& e) override;
};

// The palette: the paints below it and the one chosen. One per scene; a second removes itself.
class PaintsContainer : public Component {
public:
    std::vector<Ref<Paint>> paints;
    Ref<Image> activePaint;

    // The live palette of the scene, or null.
    static PaintsContainer* instance();
    // The highlight of the paint with this number, or null.
    Image* highlightOf(int number) const;
    void onPaintClicked(Image* highlight);
    // Takes the paints below it (again), all of them unchosen.
    void collect();

    void awake() override;
    void start() override;

private:
    std::vector<Subscription> subscriptions_;
    bool collected_ = false;
};

// One piece of the carpet. Its own picture (blank, with its number) takes the taps.
class CarpetPiece : public Component, public TapHandler {
public:
    int paint = 0;
    Ref<Image> correctColor;
    // The painted picture, invisible until the piece is painted.
    Ref<Image> currentImage;
    // The number written on the piece; it goes when the piece is painted.
    Ref<Node> numberLabel;
    bool activated = false;
    // Whether the tap painted the piece.
    Event<bool> onCarpetPieceClickedEvent;

    void loadFields(FieldReader& fields) override;
    void awake() override;
    void onTap(const PointerEventData& e) override;

private:
    Image* fittingPaint();
};

class Carpet : public MinigameBase {
public:
    static constexpr char kGiftId[] = "CarpetItem";
    static constexpr char kPicturesFolder[] = "Templates/Minigames/ColorByNumber";

    std::vector<Ref<CarpetPiece>> pieces;
    // Where the chosen carpet picture is put, and the palette.
    Ref<Node> carpetSpot;
    Ref<PaintsContainer> palette;
    // Puts the pots of these paints into the palette (the scene's layout).
    std::function<void(PaintsContainer&, const std::vector<int>&)> makePalette;

    Carpet() { giftItem = kGiftId; }

    // The carpet pictures there are, by name.
    static std::vector<std::string> pictureNames();
    const std::string& pictureName() const { return picture_; }
    bool allPainted() const;
    bool isWon() const { return winning_; }

    void start() override;

protected:
    void finalize(std::shared_ptr<Cat> cat) override;

private:
    std::string choosePicture() const;
    void onPieceClicked(bool painted);
    Routine winSequence();

    std::string picture_;
    bool winning_ = false;
    std::vector<Subscription> subscriptions_;
};

}  // namespace pawvilla
