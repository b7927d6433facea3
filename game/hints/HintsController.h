#pragma once
// The hint scheduler of a level. It watches how long the player has been idle, looks over its
// hints once a second, and when the player has left the game alone long enough (10 seconds for
// a real hint, 2 for a short one, with at least half a minute between two real hints) shows the
// due hint with the lowest priority number: it seats the hint's cat in the room when the cat is
// not visiting, brings the cat into view, queues the dialog at the dialog host and, once the
// player has closed it, records the hint and plans its next time.
//
// The player counts as busy (and the idle time starts again) while a finger is down or a key was
// pressed, the room is dragged, something is being placed, the gift routine runs, the tutorial
// or photo mode is on; nothing is evaluated while a dialog is open or waiting, while a hint is
// being shown, or while a rewarded video runs.
//
// It also carries what follows a rewarded video (the reward cycle): the promised silver or the
// wheel of fortune, then the offer of another video.
//
// One per level scene (`instance()`), built from the level's hint list.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace pawvilla {

class CatImage;
class IHint;
class ItemWithCells;
class Node;

// Process-wide memory of the hints (not saved).
struct HintsMemory {
    // Localisation key of the text of the next gold-offer dialog; cleared after use.
    std::string rewardCycleMessage;
    // The coins-for-video hint was shown in this session.
    bool coinsRecommendationShown = false;
    // The wheel was offered in this process (the silver-for-video offer or the daily wheel).
    bool wheelShown = false;
    // Rooms are built without the scheduler (the economy simulator's player reads no hints).
    bool leftOut = false;
};

class HintsController : public SingletonComponent<HintsController, SingletonScope::Scene> {
public:
    static constexpr char kEmptyItem[] = "EmptyItem";
    static constexpr float kEnableDelaySeconds = 5;

    // The room panel that is moved to bring a cat into view; none: scenes without a room need no cat.
    Ref<Node> scrollRect;
    std::vector<Ref<IHint>> hints;
    // Templates of the reward cycle's dialogs (the wheel is the wheel's own).
    std::string thanksDialog = "Templates/Hints/ThanksDialog";
    std::string goldOfferDialog = "Templates/Hints/GoldOfferDialog";
    // The hint list this scheduler was built from, for log lines about its entries.
    std::string listFile;

    bool disableHints = false;
    DateTime lastActiveTime;
    DateTime lastRealHintTime = DateTime::minValue();
    std::vector<Ref<IHint>> enabledHints;
    std::vector<Ref<ItemWithCells>> emptyItems;
    int catId = 1000;
    RoutineHandle showHint;
    float updateDelaySec = 1;
    DateTime nextFireTime;
    // A rewarded video of the reward cycle has paid: offer another one when the wheel closes.
    bool needToContinueRewardCycle = false;
    std::map<std::string, DateTime> hintsFireTime;
    bool needToUpdateFireTimeDict = false;

    static HintsMemory& memory();

    // Off while a rewarded video runs; either way hints wait five more seconds.
    void setHintsEnabled(bool flag);
    // The reward cycle, after a rewarded video has paid out (and from the daily wheel button):
    // the silver promised for it, or else the wheel of fortune; then the offer of another video.
    void showWheel();
    void continueRewardCycle();
    // Shows one of the cycle's dialogs at once; null when its template cannot be made.
    Node* showNow(const std::string& templatePath);

    // The view of that cat seated in the room, or null (always null without a room).
    CatImage* isCatPresented(int id) const;
    // Seats the cat on a free placeholder cell for an hour; true without a room.
    bool generateCat(int id);
    void updateHintFireDT();

    // The hint being shown, or null.
    IHint* shownHint() const { return showHint.isRunning() ? current_.get() : nullptr; }
    // One evaluation as it runs every second (tests call it directly).
    void evaluate();

    void loadFields(FieldReader& fields) override;
    void awake() override;
    void start() override;
    void update(float dt) override;
    void onPause() override;
    void onResume() override;
    void onDestroy() override;

private:
    bool playerActive();
    bool dialogOpen() const;
    Routine showHintRoutine(Ref<IHint> hint, bool needToHideCat);
    Routine bringIntoView(Ref<Node> target);
    void pointAt(const std::string& nodeName);

    uint64_t lastPresses_ = 0;
    Ref<IHint> current_;
    Ref<Node> pointer_;
    bool bringing_ = false;
    Subscription videoPaid_;
};

}  // namespace pawvilla
