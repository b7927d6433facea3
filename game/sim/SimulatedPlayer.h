#pragma once
// What a simulated player does while the game is open, through the game's own screens: it taps
// the buttons, cards, places and dialog answers a player would tap, so every rule applied is the
// game's. A step that the game does not let through (a screen that does not open, a dialog that
// does not come) is noted and skipped; the session goes on.
#include <memory>
#include <string>
#include <vector>

#include "game/sim/PlayerProfile.h"
#include "game/sim/SessionScheduler.h"

namespace pawvilla {

class Bowl;
class GameSession;
class Goods;
class ItemWithCells;
class Level;
class PlayRecorder;
class SpaceToPlaceItem;

class SimulatedPlayer {
public:
    SimulatedPlayer(PlayerProfile profile, GameSession& game, PlayRecorder& recorder);

    // Plays one session on the open game, from the room it opened in, until `session` ends.
    void play(const PlannedSession& session);

    // Steps that did not go through, with the session they happened in.
    const std::vector<std::string>& notes() const { return notes_; }

private:
    // Follows the guide through the tutorial when the save has not finished it.
    void playTutorial();
    void collectGifts();
    void refillBowls();
    void refill(SpaceToPlaceItem& place);
    void placeFromStorage();
    void buyItems();
    void buyRoom();

    // Opens the goods list as the shop or the storage and taps the card of `goods`.
    bool tapCard(bool storage, const std::string& goodsId);
    // Answers the dialog on screen with yes.
    bool answerYes();
    // In placing mode: taps a free place that takes the goods being placed.
    bool placeWaitingGoods();
    bool backToRoom();
    bool inRoom() const;

    // A free place of the open room for `item`, or null.
    SpaceToPlaceItem* freePlaceFor(const ItemWithCells& item) const;
    // The cheapest item on sale not owned yet that the balances cover and the room has a place
    // for, or null.
    std::shared_ptr<ItemWithCells> cheapestAffordable() const;
    // Silver the cheapest item not owned yet costs (0 when every item is owned).
    int cheapestItemPrice() const;
    // Gold the next step up costs: the room's extension, else the cheapest room not owned.
    int nextRoomPrice() const;

    void note(const std::string& what);

    PlayerProfile profile_;
    GameSession& game_;
    PlayRecorder& recorder_;
    int session_ = 0;
    std::vector<std::string> notes_;
};

}  // namespace pawvilla
