#pragma once
// Signature gifts in a level. Cats of the roster may bring a gift that opens a minigame; the
// schedule says when the next one is due (hours after the first launch, then hours after each
// finished minigame). When the level opens or the game comes back and a gift is due, the routine
// here waits until the player is free, brings the cat that carries the next gift into the room,
// scrolls to it and shows the gift dialog with the start of the cat's story. A gift whose dialog
// was shown but not taken up waits behind the gift item button of the level.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace pawvilla {

class Cat;
class ItemWithCells;
class Node;

class GiftItemGenerator : public SingletonComponent<GiftItemGenerator, SingletonScope::Scene> {
public:
    static constexpr char kGiftDialog[] = "Templates/Minigames/GiftItemDialog";
    // The animations a gift visit never uses (the doorway peeks).
    static constexpr const char* kExcludedAnimations[] = {"Animation_8", "Animation_10"};

    std::string giftDialog = kGiftDialog;
    // The level's button that reopens a brought gift; hidden when the level opens.
    Ref<Node> giftItemButton;
    // The room panel that is moved to bring the gift cat into view.
    Ref<Node> room;
    RoutineHandle giftGeneration;
    std::shared_ptr<Cat> selectedCat;
    bool needToCheck = false;

    // Plans the next gift, stores its time and returns it; none when no gift is left to bring or
    // the active level has nothing a gift cat could use (the stored time then stays as it was).
    // The reminder goes to the notification planner, which may move it out of the night.
    static std::optional<DateTime> generateNewGiftTime();
    // The stored time, planned first when it is missing, unreadable or before the first launch.
    static std::optional<DateTime> getNextGiftTime();
    // The roster cats that bring a gift, in roster order.
    static std::vector<std::shared_ptr<Cat>> giftCats();
    // The cat once it sits on one of the items (tried in random order), else null.
    static std::shared_ptr<Cat> forcedVisitAttempts(std::vector<ItemWithCells*> items,
                                                    std::shared_ptr<Cat> cat);

    // Starts the gift routine; `force` skips the due-time test.
    void generateGift(bool force);
    bool goingToGiftItem() const { return giftGeneration.isRunning(); }
    void showGiftDialog(std::shared_ptr<Cat> cat);
    void buttonClicked();

    void start() override;
    void onPause() override;
    void onResume() override;
    void onDestroy() override;

private:
    Routine giftRoutine(bool force);
    // The items placed in the level's places other than food places.
    std::vector<ItemWithCells*> candidateItems() const;
    Routine bringIntoView(Ref<Node> target);
    void showButton(bool shown);

    Subscription buttonClick_;
};

}  // namespace pawvilla
