// Colour by number: choosing paints, painting pieces, the finish and the carpet in the storage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/minigames/colorbynumber/Carpet.h"
#include "game/shop/ObjectRenderer.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/minigames/MinigameFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

// Keys the gift's status and also ends its node name in the storage, ShopItemCarpetItem.
constexpr char kCarpetGift[] = "CarpetItem";

// Plays the minigame through taps on named nodes, as a player would, and reads the outcome from
// the Carpet, its pieces and GameState.
class ColorByNumber : public MinigameTest {
protected:
    // The picture's name is stored before the scene is shown, because the Carpet takes its picture
    // from there. The function returns void because the ASSERT macros require it.
    void open(const std::string& picture = "CatFace") {
        furnishStartRoom();
        GameState::setGiftStatus(kFishGift, GameState::GiftStatus::Received);
        GameState::setGiftStatus(kCarpetGift, GameState::GiftStatus::Brought);
        tp.store->setString(Keys::carpetPicture, picture);
        openScene(kHouse);
        GameState::showScene("ColorByNumberScene", true, false);
        frame();
        frame();
        ASSERT_EQ(scene(), "ColorByNumberScene");
        ASSERT_TRUE(game());
        ASSERT_EQ(game()->pictureName(), picture);
        ASSERT_FALSE(game()->pieces.empty());
    }
    // Looked up on each call, so no pointer outlives a scene change; null in a scene without a
    // Carpet.
    Carpet* game() const { return engine->findObjectOfType<Carpet>(); }
    CarpetPiece& piece(size_t i) const { return *game()->pieces.at(i); }
    void tap(const std::string& name) {
        Node* n = engine->find(name);
        // Found before the tap, so that a failure can name the node lying over the target's
        // centre.
        Node* hit = n ? engine->hitTest(Engine::centreOf(*n)) : nullptr;
        ASSERT_EQ(engine->tapNode(name), Engine::TapResult::Delivered)
            << name << " hit " << (hit ? hit->path() : "none");
        frame();
    }
    // Goes through the piece's node name, so the names within a picture have to be distinct.
    void tapPiece(size_t i) { tap(piece(i).node().name()); }
    void choosePaint(int n) { tap("Paint_" + std::to_string(n)); }
    // Paints every piece, paint by paint, leaving out `skip`.
    void paintAll(int skip = -1) {
        // Paints are numbered 1 to 6; a number without a node in this picture's palette is passed
        // over. The default skip of -1 matches no index, so nothing is left out.
        for (int n = 1; n <= 6; ++n) {
            if (!engine->find("Paint_" + std::to_string(n))) continue;
            choosePaint(n);
            for (size_t i = 0; i < game()->pieces.size(); ++i)
                if (piece(i).paint == n && int(i) != skip) tapPiece(i);
        }
    }
    // 0 is a blank piece and 1 a painted one.
    float paintedAlpha(size_t i) const { return piece(i).currentImage->alpha(); }
};

TEST_F(ColorByNumber, APieceTakesOnlyItsOwnPaintAndKeepsIt) {
    open();
    const CarpetPiece& first = piece(0);
    const int own = first.paint;
    // A paint that is surely wrong: for own 1 it is 2, for own 4 it is 1.
    const int other = own == 1 ? 2 : 1;
    EXPECT_EQ(paintedAlpha(0), 0.0f);
    // No paint chosen: nothing happens.
    tapPiece(0);
    EXPECT_FALSE(first.activated);
    // The wrong paint leaves it blank; its own paint colours it.
    choosePaint(other);
    tapPiece(0);
    EXPECT_FALSE(first.activated);
    EXPECT_EQ(paintedAlpha(0), 0.0f);
    choosePaint(own);
    tapPiece(0);
    EXPECT_TRUE(first.activated);
    EXPECT_EQ(paintedAlpha(0), 1.0f);
    // The number label disappears once the piece is painted.
    EXPECT_FALSE(shown(first.node().name() + "/Number"));
    // A painted piece stays painted whatever paint is chosen.
    choosePaint(other);
    tapPiece(0);
    EXPECT_TRUE(first.activated);
    EXPECT_EQ(paintedAlpha(0), 1.0f);
}

TEST_F(ColorByNumber, ThePaletteShowsOneChosenPaintWithItsNumber) {
    open("Fish");
    PaintsContainer* palette = PaintsContainer::instance();
    ASSERT_TRUE(palette);
    ASSERT_EQ(palette->paints.size(), 6u);
    for (const auto& p : palette->paints) EXPECT_EQ(p->image->alpha(), 0.0f);
    choosePaint(3);
    choosePaint(5);
    // After 3 and then 5, paint 3 must have lost its highlight: choosing one paint puts out the
    // one before.
    for (const auto& p : palette->paints) EXPECT_EQ(p->image->alpha(), p->number == 5 ? 1.0f : 0.0f);
    EXPECT_EQ(palette->activePaint.get(), palette->highlightOf(5));
}

TEST_F(ColorByNumber, EveryPictureIsPlayableByTapsAndHasControlsAFingerCanHit) {
    for (const std::string& name : Carpet::pictureNames()) {
        SCOPED_TRACE(name);
        open(name);
        for (const auto& p : game()->pieces) {
            // Pieces need at least 88 units both ways; for the paints below, the width is checked.
            const Rect r = p->node().worldRect();
            EXPECT_GE(r.size.x, 88.0f) << p->node().name();
            EXPECT_GE(r.size.y, 88.0f) << p->node().name();
        }
        for (const auto& p : PaintsContainer::instance()->paints) {
            EXPECT_GE(p->node().worldRect().size.x, 88.0f);
            EXPECT_TRUE(p->node().findDescendant("Number"));
        }
        paintAll();
        EXPECT_TRUE(game()->allPainted());
        // Two seconds is ample: the gift is handed over between 0.3 and 0.6 s after the last
        // piece.
        play(2);
        EXPECT_EQ(GameState::getGiftStatus(kCarpetGift), GameState::GiftStatus::Received);
        GameState::setGiftStatus(kCarpetGift, GameState::GiftStatus::Brought);
    }
}

TEST_F(ColorByNumber, TheLastPieceFinishesOnceAndTheCarpetWaitsHighlightedInTheStorage) {
    open();
    // Index of the piece left blank, so that the win can be triggered by one known tap.
    const int last = int(game()->pieces.size()) - 1;
    paintAll(last);
    EXPECT_FALSE(game()->isWon());
    // paintAll ends on the highest paint present, which need not be the one this piece takes.
    choosePaint(piece(last).paint);
    tapPiece(last);
    EXPECT_TRUE(game()->isWon());
    // The win sound, then 0.4 s before the gift is handed over.
    play(0.3);
    EXPECT_EQ(GameState::getGiftStatus(kCarpetGift), GameState::GiftStatus::Brought);
    // Now 0.6 s after the win, past the 0.4 s pause; at 0.3 s the gift was still Brought.
    play(0.3);
    EXPECT_EQ(GameState::getGiftStatus(kCarpetGift), GameState::GiftStatus::Received);
    play(1);
    ASSERT_EQ(engine->findObjectsOfType<PopUpMessage>().size(), 1u) << "one end dialog";
    EXPECT_EQ(engine->findObjectOfType<PopUpMessage>()->messageText->text(), *cat(1008)->getGiftStoryEnd());
    // The next carpet starts afresh.
    EXPECT_EQ(tp.store->getString(Keys::carpetPicture, ""), "");

    ASSERT_EQ(engine->tapNode("OkButton"), Engine::TapResult::Delivered);
    play(1.5);
    EXPECT_EQ(scene(), "ShopScene");
    // The shop scene serves as the storage too, so the scene name alone would not prove where the
    // player landed.
    EXPECT_EQ(ObjectRenderer::sType(), SceneType::Storage);
    EXPECT_TRUE(engine->find("ShopItemCarpetItem")) << "the carpet is in the storage";
}

TEST_F(ColorByNumber, WithoutACatBringingItsGiftItPlaysAndHandsOverNothing) {
    open();
    LogCapture log;
    // Changed after the scene opened, so the picture plays normally and the lookup of the bringing
    // cat fails at the finish. The win still counts, but no dialog opens and the scene stays.
    game()->giftItem = "NoSuchGift";
    paintAll();
    play(2);
    EXPECT_TRUE(game()->isWon());
    EXPECT_FALSE(engine->findObjectOfType<PopUpMessage>());
    EXPECT_EQ(GameState::getGiftStatus(kCarpetGift), GameState::GiftStatus::Brought);
    EXPECT_TRUE(log.contains("no roster cat brings the gift"));
    EXPECT_EQ(scene(), "ColorByNumberScene");
}

TEST_F(ColorByNumber, LeavingHalfPaintedKeepsTheGiftBroughtAndThePicture) {
    open("Paw");
    choosePaint(piece(0).paint);
    tapPiece(0);
    tap("BackButton");
    play(1);
    EXPECT_EQ(scene(), kHouse);
    EXPECT_EQ(GameState::getGiftStatus(kCarpetGift), GameState::GiftStatus::Brought);
    // Finishing empties this key; leaving keeps it, so the same picture is there to return to.
    EXPECT_EQ(tp.store->getString(Keys::carpetPicture, ""), "Paw");
}

}  // namespace
}  // namespace pawvilla
