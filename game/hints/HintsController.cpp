/*
 * Picks the moment for a hint, shows it and follows it until its dialog has gone. Each frame
 * update either restarts the idle clock or, once per updateDelaySec, lets evaluate choose among
 * the hints whose cached time in hintsFireTime has come. The chosen hint then runs as a coroutine
 * that records the showing and plans the next one, and while it runs evaluate starts no other.
 * Idle time is measured from lastActiveTime, which several places set in the future to add a grace
 * period. The reward cycle is a separate path, entered through showWheel.
 */
#include "game/hints/HintsController.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/CatVisit.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/goods/ItemWithCells.h"
#include "game/hints/HintsHooks.h"
#include "game/hints/IHint.h"
#include "game/hints/RewardCycle.h"
#include "game/items/CellForCat.h"
#include "game/level/DragAndDropScript.h"
#include "game/level/LevelInterface.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/minigames/GiftItemGenerator.h"
#include "game/ui/ScrollViewExtensions.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "game/visits/VisitSeating.h"
#include "platform/Localization.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

DateTime now() {
    return platform().clock->now();
}

// How long the arrow over the button a hint points at stays.
constexpr double kPointerSeconds = 6;

}  // namespace

HintsMemory& HintsController::memory() {
    return gameContext().get<HintsMemory>();
}

void HintsController::loadFields(FieldReader& fields) {
    updateDelaySec = fields.number("updateDelaySec", updateDelaySec);
}

void HintsController::awake() {
    SingletonComponent::awake();
}

void HintsController::start() {
    const DateTime t = now();
    lastActiveTime = t;
    lastPresses_ = engine().pointerPressCount();
    // Without a "Level" node scrollRect stays empty, and the later steps then skip seating,
    // finding and scrolling to a cat.
    if (!scrollRect)
        if (Scene* scene = engine().currentScene()) scrollRect = scene->root().findChild("Level");
    // The authored hints are the components below the scheduler, in order; an entry that names
    // something the game does not know is left out.
    if (hints.empty())
        for (IHint* hint : node().getComponentsInChildren<IHint>(true)) {
            // A reported problem leaves out the whole hint, whereas dropUnknownEntries only trims
            // parts of a hint that is kept.
            const std::vector<std::string> problems = hint->checkAuthoredData();
            for (const std::string& p : problems)
                log::error((listFile.empty() ? std::string("hint list") : listFile) + ": hint \"" +
                           hint->tag + "\" (" + hint->node().name() + "): " + p + "; skipped");
            if (!problems.empty()) continue;
            hint->dropUnknownEntries(listFile.empty() ? std::string("hint list") : listFile);
            hints.emplace_back(hint);
        }
    // The list is built once. A one-time hint that gets done later stays in it, so its readers
    // test isDone again.
    enabledHints.clear();
    for (const Ref<IHint>& hint : hints)
        if (hint && !hint->isDone()) enabledHints.push_back(hint);
    if (enabledHints.empty()) {
        destroy();
        return;
    }
    // The placeholders are collected once because generateCat looks for free cells only among
    // them; the references let it skip an item that has gone since.
    emptyItems.clear();
    if (Scene* scene = engine().currentScene())
        for (ItemWithCells* item : scene->root().getComponentsInChildren<ItemWithCells>(true))
            if (item->id == kEmptyItem) emptyItems.emplace_back(item);
    nextFireTime = t.addSeconds(updateDelaySec);
    updateHintFireDT();
    // The subscription is a member, so the callback holding a bare this ends together with the
    // scheduler. An unset hook simply leaves the reward cycle without this trigger.
    if (auto& paid = hintsHooks().onRewardedVideoPaid) videoPaid_ = paid([this] { showWheel(); });
}

// The amount from takeRewardSilver decides the path: negative means there is nothing to do here,
// positive is paid out as silver, and zero leads to the wheel.
void HintsController::showWheel() {
    const int silver = rewards::takeRewardSilver();
    // A video the room's own button started is paid by that button, never twice.
    if (silver < 0) return;
    if (silver > 0) {
        GameState::addPurrgems(silver, 0, std::string("Chance"));
        needToContinueRewardCycle = true;
        continueRewardCycle();
        return;
    }
    // The wheel may close after the scene has changed, so the callback holds a Ref and does
    // nothing once the scheduler is gone.
    Ref<HintsController> self(this);
    auto closed = [self] {
        if (HintsController* c = self.get(); c && c->needToContinueRewardCycle) c->continueRewardCycle();
    };
    if (auto& wheel = hintsHooks().showWheelOfFortune) {
        wheel(closed);
    } else {
        // With no wheel installed the cycle goes on as if the wheel had just closed.
        closed();
    }
}

void HintsController::continueRewardCycle() {
    HintsMemory& m = memory();
    const std::string messageKey = m.rewardCycleMessage;
    // The key is taken and cleared before it is known whether an offer can be shown, so a text
    // meant for this offer cannot turn up in a later one.
    m.rewardCycleMessage.clear();
    auto& loaded = hintsHooks().isRewardedVideoLoaded;
    // Each condition must hold for a new offer; if one fails, or the offer dialog cannot be made,
    // control falls through to the thanks dialog, which ends the cycle.
    if (CloudSettings::getChanceToGetMorePurrgems() && rewards::videosOffered() && loaded && loaded())
        if (Node* offer = showNow(goldOfferDialog)) {
            if (!messageKey.empty())
                if (PopUpMessage* popUp = offer->getComponentInChildren<PopUpMessage>(true))
                    popUp->setMessage(platform().localization->text(messageKey), "HintMoreGoldPurrgemsWF");
            // needToContinueRewardCycle keeps its value here, so when it is set the cycle can go
            // on after the next wheel closes.
            return;
        }
    showNow(thanksDialog);
    needToContinueRewardCycle = false;
}

Node* HintsController::showNow(const std::string& templatePath) {
    DialogManager* host = DialogManager::instance();
    if (!host || templatePath.empty()) return nullptr;
    // The dialog is filled in while this function still owns it; showCustomDialog then takes
    // ownership, and the returned pointer is only for looking at it.
    std::unique_ptr<Node> made = host->createDialog(templatePath);
    if (!made) return nullptr;
    if (PopUpMessage* popUp = made->getComponentInChildren<PopUpMessage>(true))
        if (std::shared_ptr<Cat> guide = GameState::getCatById(IHint::kGuideCatId))
            popUp->setCat(DialogSpeaker{guide->id, guide->getImage(), std::nullopt}, made->name());
    return host->showCustomDialog(std::move(made), true);
}

void HintsController::onDestroy() {
    // The arrow is a child of the button it points at, not of this node, so it has to be removed
    // separately.
    if (Node* p = pointer_.get()) p->destroy();
    SingletonComponent::onDestroy();
}

void HintsController::setHintsEnabled(bool flag) {
    disableHints = !flag;
    // The stamp lies in the future, which makes the idle time negative at first: with a delay of
    // 10 seconds and no input, a hint needs 15 seconds from here.
    lastActiveTime = now().addSeconds(kEnableDelaySeconds);
}

CatImage* HintsController::isCatPresented(int id) const {
    if (!scrollRect) return nullptr;
    // A view counts only when it sits on a cell and is not on its way out; otherwise a hint could
    // speak for a cat that is just vanishing.
    for (CatImage* view : scrollRect->getComponentsInChildren<CatImage>(false))
        if (view->onCell && view->getCat() && view->getCat()->id == id &&
            !view->node().isDestroyingInHierarchy())
            return view;
    return nullptr;
}

// False means the cat is unknown or no free cell has an animation for it. The caller then shows
// nothing, and the hint stays due for the next evaluation.
bool HintsController::generateCat(int id) {
    if (!scrollRect) return true;
    std::shared_ptr<Cat> cat = GameState::getCatById(id);
    if (!cat) return false;
    const DateTime t = now();
    for (const Ref<ItemWithCells>& ref : emptyItems) {
        ItemWithCells* item = ref.get();
        if (!item) continue;
        for (const std::string& cellId : item->getAllCellsIds()) {
            CellForCat* cell = item->getCell(cellId);
            if (!cell || cell->isCatPresented()) continue;
            std::optional<std::string> animation = item->generateAnimation(cellId, *cat, {}, false);
            if (!animation) continue;
            // The visit counter goes up although the visit itself is not recorded.
            GameState::setVisitsForCat(id, GameState::getVisitsForCat(id) + 1);
            // The hint's cat is only a guest of the moment: its visit is not recorded.
            CatVisit visit(t.addHours(1), id, cellId, 60, *animation, 0, "", false, "");
            VisitSeating::setCat(*item, 3600, true, t, visit);
            // The maximum date stands for a cat that has not visited yet, so an existing first
            // visit date is not overwritten.
            if (GameState::getFirstVisitDate(id) == DateTime::maxValue()) GameState::setFirstVisitDate(id, t);
            return true;
        }
    }
    return false;
}

void HintsController::updateHintFireDT() {
    // Rebuilding from empty drops hints that are done. Times are keyed by tag, so hints with the
    // same tag would share one entry.
    hintsFireTime.clear();
    const double m = hints::minutesSinceFirstLaunch(now());
    for (const Ref<IHint>& hint : enabledHints)
        if (hint && !hint->isDone()) hintsFireTime[hint->tag] = hint->getNextFireDT(m);
}

bool HintsController::playerActive() {
    Engine& e = engine();
    // Comparing counts catches a tap that began and ended between two calls. The new count is
    // stored before the early returns, so one press is reported as new only once.
    const uint64_t presses = e.pointerPressCount();
    const bool pressed = presses != lastPresses_;
    lastPresses_ = presses;
    if (pressed || e.backKeyDown() || e.isPointerDown()) return true;
    if (GiftItemGenerator* gifts = GiftItemGenerator::instance(); gifts && gifts->goingToGiftItem())
        return true;
    if (!GameState::isTutorialFinished() || DialogManager::isBusy(DialogManager::BusyReason::TutorialRunning))
        return true;
    if (DialogManager::isBusy(DialogManager::BusyReason::PlacingItem)) return true;
    if (auto& photo = hintsHooks().photoModeActive; photo && photo()) return true;
    return false;
}

bool HintsController::dialogOpen() const {
    if (DialogManager* host = DialogManager::instance(); host && host->queuedCount() > 0) return true;
    return HideDialogScript::anyOnScreen();
}

// Activity also pushes nextFireTime ahead, so the first evaluation comes a full updateDelaySec
// after the last busy frame.
void HintsController::update(float) {
    if (disableHints || GlobalPauseListener::reloading()) return;
    const DateTime t = now();
    if (playerActive()) {
        lastActiveTime = t;
        nextFireTime = t.addSeconds(updateDelaySec);
        return;
    }
    if (t < nextFireTime) return;
    nextFireTime = t.addSeconds(updateDelaySec);
    evaluate();
}

void HintsController::evaluate() {
    const DateTime t = now();
    if (ScrollViewExtensions::scrollingStatic()) {
        // The extra second makes a hint wait for its delay plus one second after scrolling stops.
        lastActiveTime = t.addSeconds(1);
        return;
    }
    if (showHint.isRunning() || bringing_ || dialogOpen()) {
        // Idle time does not build up behind an open dialog or a running hint, so the next hint
        // needs its whole delay after that ends.
        lastActiveTime = t;
        return;
    }
    std::vector<IHint*> due;
    for (const Ref<IHint>& ref : enabledHints) {
        IHint* hint = ref.get();
        if (!hint || hint->isDone()) continue;
        auto it = hintsFireTime.find(hint->tag);
        // The cached times are a cheap first filter; isItPossibleToShow below works out the exact
        // time again.
        if (it != hintsFireTime.end() && it->second <= t) due.push_back(hint);
    }
    if (due.empty()) return;
    const double idle = (t - lastActiveTime).totalSeconds();
    // lastRealHintTime starts at the minimum date, so the spacing does not hold back the first
    // real hint.
    const double sinceReal = (t - lastRealHintTime).totalSeconds();
    const double m = hints::minutesSinceFirstLaunch(t);
    const double spacing = CloudSettings::getMinimumDelayBetweenHintsSeconds();
    std::vector<IHint*> active;
    // The condition check comes last because it may write a later time into hintsFireTime, which
    // takes the hint out of the due list until then.
    for (IHint* hint : due)
        if (idle >= hint->getDelay() && (!hint->realHint || sinceReal >= spacing) &&
            hint->isItPossibleToShow(m, &hintsFireTime, false))
            active.push_back(hint);
    if (active.empty()) return;
    // A stable sort keeps hints of equal priority in list order.
    std::stable_sort(active.begin(), active.end(),
                     [](const IHint* a, const IHint* b) { return a->priority < b->priority; });
    IHint* chosen = active.front();
    const bool present = !scrollRect || isCatPresented(chosen->catId) != nullptr;
    if (present || generateCat(chosen->catId)) {
        current_ = chosen;
        // The flag is true only when the cat was seated for this hint, so a cat that was already
        // visiting is not sent away afterwards.
        showHint = startRoutine(showHintRoutine(Ref<IHint>(chosen), !present), "ShowHint");
    }
}

// The hint or its dialog can be destroyed during any wait, hence the Ref checks after them.
// Leaving before recordShown keeps the hint unrecorded and its cached time unchanged, so a later
// evaluation can try it again.
Routine HintsController::showHintRoutine(Ref<IHint> hint, bool needToHideCat) {
    co_await nextFrame();
    if (!hint) co_return;
    // Copied because the cat still has to be sent away if the hint has gone by then.
    const int speaker = hint->catId;
    if (scrollRect) {
        CatImage* view = isCatPresented(speaker);
        if (!view) co_return;  // the cat left before its line; the hint stays due
        // Named: temporaries with destructors stay out of co_await expressions (GCC 12 may
        // destroy them twice).
        Ref<Node> speakerView(&view->node());
        co_await bringIntoView(speakerView);
        if (!hint) co_return;
    }
    DialogManager* host = DialogManager::instance();
    std::unique_ptr<Node> made = host ? hint->createDialog() : nullptr;
    if (!made) {
        log::error("HintsController: hint \"" + hint->tag + "\": its dialog \"" + hint->dialog +
                   "\" cannot be made");
        co_return;
    }
    hint->preProcessDialog(*made);
    Ref<Node> dialog = host->showCustomDialog(std::move(made), false);
    // Looked at every frame, so that a dialog the player closes at once still counts as seen.
    while (dialog && DialogManager::instance() &&
           DialogManager::instance()->queueContainsDialog(dialog.get()))
        co_await nextFrame();
    // Dropped from the queue (the scene changed): not shown, so not recorded.
    if (!dialog || !hint) co_return;
    // Reaching this point means the dialog has left the queue and still exists, so it is counted
    // as opened.
    platform().analytics->logEvent("c_opened_pop_up", {{"pop_up", hint->tag}});
    while (dialog) co_await nextFrame();
    if (!hint) co_return;

    const DateTime closed = now();
    // The record must be written before the next fire time is planned below, since that time
    // depends on the last showing.
    hint->recordShown(closed);
    hint->postProcessDialog();
    lastActiveTime = closed;
    if (hint->realHint) lastRealHintTime = closed;
    if (!hint->pointAt.empty()) pointAt(hint->pointAt);

    if (hint->timeToHideCatSec >= 0) {
        co_await waitSeconds(hint->timeToHideCatSec);
        if (needToHideCat)
            if (CatImage* view = isCatPresented(speaker))
                if (CellForCat* cell = view->cell.get()) VisitSeating::hideCat(*cell, now());
    }
    // For example, a repeatable hint without custom delays or the daily option, closed at 10:00,
    // is planned for 02:00 the next day.
    if (hint) hintsFireTime[hint->tag] = hint->getNextFireDT(hints::minutesSinceFirstLaunch(now()));
    current_.reset();
}

Routine HintsController::bringIntoView(Ref<Node> target) {
    Node* panel = scrollRect.get();
    if (!panel || !target) co_return;
    bringing_ = true;
    DragAndDropScript* drag = panel->getComponent<DragAndDropScript>();
    const Vec2 screenCentre = engine().screenSize() * 0.5f;
    // Half a second, easing out; the room is kept on the screen all along.
    const double seconds = 0.5;
    for (double t = 0; t < seconds && target && scrollRect;) {
        const Vec2 at = Engine::centreOf(*target);
        // The step is this frame's share of the time left. With frames of 0.1 second it is 0.2,
        // 0.25, 0.33, 0.5 and then 1, so the last step covers the whole remaining distance. The
        // lower bound avoids dividing by zero and the upper one prevents overshooting.
        const float step = float(std::min(1.0, engine().deltaTime() / std::max(1e-3, seconds - t)));
        // The distance is measured anew each frame, so a correction by keepOnScreen is taken into
        // account in the next step.
        panel->setPosition(panel->position() + (screenCentre - at) * step);
        if (drag) drag->keepOnScreen();
        t += engine().deltaTime();
        co_await nextFrame();
    }
    bringing_ = false;
}

void HintsController::pointAt(const std::string& nodeName) {
    Node* target = engine().find(nodeName);
    if (!target) return;
    // At most one arrow exists at a time.
    if (Node* old = pointer_.get()) old->destroy();
    // An arrow bobbing over the button, gone after a few seconds or with the next press.
    Node& arrow = target->createChild("HintPointer");
    arrow.setAnchors({0.5f, 1}, {0.5f, 1});
    arrow.setPivot({0.5f, 0});
    arrow.setSizeDelta({90, 90});
    arrow.setPosition({0, 8});
    Image& picture = arrow.addComponent<Image>();
    // The arrow must not catch the press meant for the button below it.
    picture.setRaycastTarget(false);
    if (SpriteRef s = engine().resources().findSprite("Images/Service/arrow"))
        picture.setSprite(std::move(s));
    arrow.addComponent<Bob>();
    pointer_ = &arrow;
    const uint64_t presses = engine().pointerPressCount();
    // The values are passed as parameters because a coroutine keeps its parameters in its own
    // frame, while captures would be lost with the temporary lambda.
    startRoutine(
        [](Ref<Node> p, uint64_t pressesThen) -> Routine {
            const double until = engine().time() + kPointerSeconds;
            while (p && engine().time() < until && engine().pointerPressCount() == pressesThen)
                co_await nextFrame();
            if (Node* n = p.get()) n->destroy();
        }(Ref<Node>(&arrow), presses),
        "HintPointer");
}

void HintsController::onPause() {
    needToUpdateFireTimeDict = true;
}

void HintsController::onResume() {
    // The clock ran on during the pause, so the cached times are worked out again and idle time
    // starts from zero, which keeps the time away from counting as idleness.
    updateHintFireDT();
    needToUpdateFireTimeDict = false;
    lastActiveTime = now();
}

}  // namespace pawvilla
