/*
 * Holds the rules common to the hints: when one may fire, whether it fits now, how a showing is
 * stored and how its dialog is filled. The scheduler caches the result of getNextFireDT and calls
 * isItPossibleToShow just before a choice. Showing records and their readers must use the same
 * key, which is hintKey or, when that is empty, tag.
 */
#include "game/hints/IHint.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/cats/Cat.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/goods/ItemWithCells.h"
#include "game/hints/HintsController.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "platform/Localization.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// The action is taken by value so that it lives in the coroutine's frame across the waits. With
// zero frames it runs without waiting.
Routine framesLater(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_await nextFrame();
    if (action) action();
}

}  // namespace

DateTime IHint::now() {
    return platform().clock->now();
}

DateTime IHint::afterFirstLaunch(double minutes) {
    try {
        return GameState::getFirstLaunchDate().addMinutes(minutes);
    } catch (const std::exception&) {
        // When the launch date cannot be read, the minutes count from the present, so the result
        // moves ahead with each call.
        return now().addMinutes(minutes);
    }
}

float IHint::getDelay() {
    if (realHint) return float(CloudSettings::getHintTimeTriggerSeconds());
    // Only -1 selects the cloud setting; a customDelay of 0 really means no idle time.
    return float(customDelay == -1 ? CloudSettings::getShortHintDelaySec() : customDelay);
}

void IHint::preProcessDialog(Node& dialogNode) {
    PopUpMessage* popUp = dialogNode.getComponentInChildren<PopUpMessage>(true);
    if (!popUp) return;
    if (std::shared_ptr<Cat> cat = GameState::getCatById(catId))
        popUp->setCat(DialogSpeaker{catId, cat->getImage(), std::nullopt}, tag);
    // An empty message leaves the template's own text in place.
    if (!message.empty()) popUp->setMessage(platform().localization->text(message), tag);
}

std::unique_ptr<Node> IHint::createDialog() {
    DialogManager* host = DialogManager::instance();
    return host ? host->createDialog(dialog) : nullptr;
}

// The scheduler leaves out a hint for which this returns anything, so only faults that make the
// hint unusable belong here.
std::vector<std::string> IHint::checkAuthoredData() const {
    std::vector<std::string> problems;
    if (tag.empty()) problems.push_back("no \"tag\"");
    if (!GameState::getCatById(catId))
        problems.push_back("no cat " + std::to_string(catId) + " in the roster");
    if (!message.empty() && !platform().localization->find(message))
        problems.push_back("no text \"" + message + "\"");
    return problems;
}

// The gates are tried in order: repetition, time since the first launch, then the hint's own plan.
// The first one still closed gives the answer, and the others are looked at when the time is asked
// for again.
DateTime IHint::getNextFireDT(double m) {
    const DateTime t = now();
    if (repeatable && !hasCustomDelays) {
        const DateTime last = lastShown();
        if (dailyRepeatNoDelay) {
            // The calendar day counts, not the hours: a hint shown at 23:50 is free again at
            // 00:10.
            if (!last.isMin() && last.date() == t.date()) return hints::nextMidnight(t);
        } else if (!last.isMin()) {
            const double elapsed = (t - last).totalHours();
            // Shown 5 hours ago, the hint may return in 11 hours.
            if (elapsed < kRepeatHours) return t.addHours(kRepeatHours - elapsed);
        }
    }
    if (timeSinceFirstLaunchMin > 0 && m < timeSinceFirstLaunchMin)
        return t.addMinutes(timeSinceFirstLaunchMin - m);
    return getCurrentNextFireDT(m);
}

bool IHint::isItPossibleToShow(double m, std::map<std::string, DateTime>* fireTimes, bool special) {
    const DateTime t = getNextFireDT(m);
    if (t <= now()) return special ? specialCurrentCondition() : currentCondition(m);
    // Storing the later time keeps the scheduler from asking again before it.
    if (fireTimes) (*fireTimes)[tag] = t;
    return false;
}

bool IHint::isDone() const {
    return !repeatable && GameState::isHintShown(hintKey.empty() ? tag : hintKey);
}

void IHint::recordShown(const DateTime& at) {
    const std::string& key = hintKey.empty() ? tag : hintKey;
    if (repeatable) {
        GameState::onRepeatableHintShown(key, at);
    } else {
        GameState::onHintShown(key);
    }
}

DateTime IHint::lastShown() const {
    // A stored time that is no date counts as never shown.
    try {
        return GameState::getRepeatableHintLastDate(hintKey.empty() ? tag : hintKey);
    } catch (const std::exception&) {
        // The minimum date opens the repetition gate, so an unreadable record does not block the
        // hint.
        return DateTime::minValue();
    }
}

void IHint::afterFrames(int frames, std::function<void()> action) {
    startRoutine(framesLater(frames, std::move(action)), "HintFollowUp");
}

HintsController* IHint::controller() const {
    return HintsController::instance();
}

void IHint::loadFields(FieldReader& fields) {
    catId = fields.integer("catId", catId);
    timeToHideCatSec = fields.number("timeToHideCatSec", timeToHideCatSec);
    priority = fields.integer("priority", priority);
    realHint = fields.boolean("realHint", realHint);
    customDelay = fields.integer("customDelay", customDelay);
    repeatable = fields.boolean("repeatable", repeatable);
    dailyRepeatNoDelay = fields.boolean("dailyRepeatNoDelay", dailyRepeatNoDelay);
    hasCustomDelays = fields.boolean("hasCustomDelays", hasCustomDelays);
    tag = fields.string("tag", tag);
    hintKey = fields.string("hintKey", hintKey);
    dialog = fields.string("dialog", dialog);
    message = fields.string("message", message);
    timeSinceFirstLaunchMin = fields.integer("timeSinceFirstLaunchMin", timeSinceFirstLaunchMin);
    pointAt = fields.string("pointAt", pointAt);
    // Runs last, so a derived hint finds the common fields already loaded.
    readFields(fields);
}

namespace hints {

double minutesSinceFirstLaunch(const DateTime& at) {
    try {
        if (GameState::isFirstLaunch()) return 0;
        // A clock set back before the first launch gives 0 rather than a negative age.
        return std::max(0.0, (at - GameState::getFirstLaunchDate()).totalMinutes());
    } catch (const std::exception&) {
        return 0;
    }
}

DateTime nextMidnight(const DateTime& at) {
    return at.date().addDays(1);
}

bool anyAffordableItem(bool positivePriceOnly) {
    const int money = GameState::getMoney();
    const int gold = GameState::getGold();
    for (const auto& item : GameState::getItemsListForShop()) {
        if (!item || GameState::isItemBought(item->id)) continue;
        const int m = item->getPriceMoney();
        const int g = item->getPriceGold();
        // Free items are not counted. Without positivePriceOnly a negative price also counts as a
        // price.
        const bool priced = positivePriceOnly ? (m > 0 || g > 0) : (m != 0 || g != 0);
        // Both currencies must suffice: a price of 10 money and 2 gold is out of reach with 50
        // money and 1 gold.
        if (priced && m <= money && g <= gold) return true;
    }
    return false;
}

int ownedRooms() {
    return int(GameState::getBoughtLevelIds().size());
}

int expandedRooms() {
    return int(GameState::getExpandedLevels().size());
}

}  // namespace hints
}  // namespace pawvilla
