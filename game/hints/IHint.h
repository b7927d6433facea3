#pragma once
// One hint of a level: a short dialog in which a cat (the guide cat unless the hint names
// another) tells the player what to do next. The scheduler (HintsController) asks each hint when
// it may next fire and whether it fits the present moment; the hint's fields are authored in
// the level's hint list (Templates/Hints/...).
//
// A one-time hint is recorded under "hint_" + hintKey + "_shown" and is never shown again; a
// repeatable one keeps the time of its last showing under "r_hint_" + hintKey + "_shown" and
// comes back after 16 hours (or the next day with dailyRepeatNoDelay) unless it plans its
// repetitions itself (hasCustomDelays).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Component.h"

namespace pawvilla {

class HintsController;
class Node;

class IHint : public Component {
public:
    static constexpr int kGuideCatId = 1000;
    static constexpr double kRepeatHours = 16;
    static constexpr char kDefaultDialog[] = "Templates/Dialogs/PopUpMessage";

    int catId = kGuideCatId;
    // Seconds after the dialog closes before a cat seated for the hint leaves; negative: it stays.
    float timeToHideCatSec = 2.5f;
    int priority = 0;
    bool realHint = true;
    // Idle seconds for a hint that is not real; -1: "ShortHintDelay".
    int customDelay = -1;
    bool repeatable = false;
    bool dailyRepeatNoDelay = false;
    bool hasCustomDelays = false;
    std::string tag;
    std::string hintKey;
    // The dialog template and the localisation key of its text.
    std::string dialog = kDefaultDialog;
    std::string message;
    // Never earlier than this many minutes after the first launch (0: no such limit).
    int timeSinceFirstLaunchMin = 0;
    // A node of the level the hint points at once its dialog has gone (a button to press).
    std::string pointAt;

    // --- what each hint decides for itself ---
    virtual bool specialCurrentCondition() { return true; }
    virtual float getDelay();
    virtual bool currentCondition(double /*minutesSinceFirstLaunch*/) { return true; }
    // The minimum date-time: at any time; the maximum: never.
    virtual DateTime getCurrentNextFireDT(double /*minutesSinceFirstLaunch*/) { return DateTime::minValue(); }
    // Before the dialog is queued: the base sets the speaking cat and the text.
    virtual void preProcessDialog(Node& dialog);
    // After the dialog has gone.
    virtual void postProcessDialog() {}
    // The dialog the scheduler shows; null when the template cannot be made.
    virtual std::unique_ptr<Node> createDialog();
    // Problems with the authored fields (an unknown cat, item or text key), for the log.
    virtual std::vector<std::string> checkAuthoredData() const;
    // Leaves out authored parts of the hint that name something unknown (logged with `file`).
    virtual void dropUnknownEntries(const std::string& /*file*/) {}

    DateTime getNextFireDT(double minutesSinceFirstLaunch);
    bool isItPossibleToShow(double minutesSinceFirstLaunch, std::map<std::string, DateTime>* fireTimes,
                            bool specialCondition);

    // The one-time record is set (a repeatable hint is never done).
    bool isDone() const;
    // Records a showing at `now`.
    void recordShown(const DateTime& now);
    // The last showing of a repeatable hint; the minimum date-time when none (or unreadable).
    DateTime lastShown() const;

    // Runs `action` that many frames from now (the hint's own routine).
    void afterFrames(int frames, std::function<void()> action);

    HintsController* controller() const;

    void loadFields(FieldReader& fields) override;

protected:
    static DateTime now();
    static DateTime never() { return DateTime::maxValue(); }
    // Minutes since the first launch as a moment: the first launch + `minutes`.
    static DateTime afterFirstLaunch(double minutes);
    // Hints with fields of their own read them here.
    virtual void readFields(FieldReader& /*fields*/) {}
};

// Helpers the hints share.
namespace hints {
// Minutes since the first launch (0 when none is stored or it cannot be read).
double minutesSinceFirstLaunch(const DateTime& now);
// The next local midnight after `now`.
DateTime nextMidnight(const DateTime& now);
// Some catalogue item that is not owned, has a price, and the present coins would buy.
bool anyAffordableItem(bool positivePriceOnly);
// Rooms owned, rooms expanded.
int ownedRooms();
int expandedRooms();
}  // namespace hints

}  // namespace pawvilla
