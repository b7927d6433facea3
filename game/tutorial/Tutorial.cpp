/*
 * Plays the tutorial step by step over the current scene. start() picks the index to resume at and
 * launches showStep(), which gets the step to its place, awaits its prepare() and then shows
 * either the guide with a message or a highlight with an arrow. Both the message's button and a
 * tap on the highlight end in next(), which finalizes the step, stores the new index and launches
 * showStep() again. After the last step next() first runs finalizingTutorial(), and the showStep()
 * that follows removes the overlay. The flag showing_ is true only while a step waits for the
 * player, so taps during a change of steps do nothing.
 */
#include "game/tutorial/Tutorial.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/audio/MainMusic.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/goods/Bowl.h"
#include "game/level/CatGenerator.h"
#include "game/level/GlobalItemListener.h"
#include "game/menus/MigrationHelper.h"
#include "game/rating/RatingCalculator.h"
#include "game/tutorial/StepConditions.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

constexpr float kShadowAlpha = 0.7f;
constexpr float kSlideFromX = -800;

// Animations measure progress by elapsed clock time, so a low frame rate makes them coarser but
// not longer.
float seconds(const DateTime& from) {
    return float((platform().clock->now() - from).totalSeconds());
}

// Components are tried in the order the node holds them; disabled ones and those being destroyed
// are passed over, so a switched-off control does not receive the forwarded tap.
TapHandler* tapHandlerOf(Node& node) {
    for (auto& c : node.components())
        if (c->enabled() && !c->isDestroying())
            if (auto* handler = dynamic_cast<TapHandler*>(c.get())) return handler;
    return nullptr;
}

// The first-visit plan at the end of the tutorial: as the visit generator plans a next visit
// after one with the starting food.
float firstVisitDelayMinutes(const DateTime& now) {
    // Stays 0 when there are no bowls; the check below then skips the food discount and with it a
    // division by zero.
    int highest = 0;
    for (const auto& bowl : GameState::getBowls()) highest = std::max(highest, bowl->getAbsPrice());
    const float d = CloudSettings::getNextCatsVisitDelay(now);
    const float spread = d * CloudSettings::getDelayDeviation();
    // With a delay of 20 minutes and a deviation of 0.25 the spread is 5, so the visit falls
    // between 15 and 25 minutes before the food discount.
    const float r = Random::shared().range(-spread, spread);
    float c = d + r;
    const auto starter = GameState::getBowlById("Bowl1");
    // The discount grows with the starter's share of the highest price: an effect of 10, a starter
    // at 50 and a highest price of 200 take off 2.5 minutes.
    if (highest > 0 && starter)
        c -= CloudSettings::getFoodDelayEffect() * float(starter->getAbsPrice()) / float(highest);
    // Written as a negated comparison so that a NaN also ends up at the minimum.
    if (!(c >= CatGenerator::kMinimumDelayMinutes)) c = CatGenerator::kMinimumDelayMinutes;
    return c;
}

}  // namespace

// An overlay that is being destroyed is passed over, so callers do not get one that
// removeOverlay() has already given up.
Tutorial* Tutorial::current() {
    Engine* e = Engine::instance();
    if (!e || !e->currentScene()) return nullptr;
    for (Tutorial* t : e->currentScene()->root().getComponentsInChildren<Tutorial>(true))
        if (!t->node().isDestroyingInHierarchy()) return t;
    return nullptr;
}

void Tutorial::start() {
    if (GameState::isTutorialFinished()) {
        removeOverlay();
        return;
    }
    const int count = int(steps.size());
    int stored = GameState::getLastTutorialStep();
    // Valid values run from 0 to count: with 12 steps, 0 to 11 name a step to show and 12 means
    // all are done. Only values outside that range, such as -1 or 13, are repaired here, for
    // instance after the list became shorter.
    if (stored < 0 || stored > count) {
        log::warning("Tutorial: the stored step " + std::to_string(stored) + " is not one of the " +
                     std::to_string(count) + " steps; going on from the first step that fits here");
        stored = resumeIndexFor(stored);
        if (stored >= count) {
            // No step fits this scene, so the tutorial is ended with everything a normal end sets
            // up.
            finalizingTutorial();
            removeOverlay();
            return;
        }
        // Stored at once, so that another scene's overlay or a restart goes on from the repaired
        // index.
        GameState::setLastTutorialStep(stored);
    } else if (stored == count) {
        // The tutorial ended long ago; only the flag says otherwise (the photo tutorial clears it
        // while its own overlay shows, and the game stopped meanwhile). The end is not run again:
        // it would restart the first-launch clocks.
        log::info("Tutorial: every step was done; marking the tutorial finished");
        GameState::setTutorialFinished(true);
        removeOverlay();
        return;
    }
    // Must be set before the routine starts, because showStep() reads the step from currentStep.
    currentStep = stored;
    display_ = startRoutine(showStep(), "TutorialStep");
}

// Searches in list order and skips null entries. When nothing fits it returns the list size, which
// start() takes as the end of the tutorial.
int Tutorial::resumeIndexFor(int) {
    for (int i = 0; i < int(steps.size()); ++i)
        if (TutorialStep* s = steps[size_t(i)].get(); s && s->isItRightPlaceToShowStep()) return i;
    return int(steps.size());
}

// Also called from inside showStep(), which returns right afterwards; nothing should use the
// overlay after this call.
void Tutorial::removeOverlay() {
    showing_ = false;
    display_.stop();
    moving_.stop();
    node().destroy();
}

void Tutorial::hideArrowAndTarget() {
    if (Node* a = arrow.get()) a->setActive(false);
    if (Node* t = targetRT.get()) t->setActive(false);
}

Routine Tutorial::showStep() {
    // From here until the end of this routine onTap() ignores taps, so a quick second tap cannot
    // skip a step.
    showing_ = false;
    nextButton = nullptr;
    buttonClicks_.reset();
    for (auto& step : steps)
        if (step) step->node().setActive(false);
    // Reached after next() has left the last step; finalizingTutorial() has already run by then.
    if (currentStep >= int(steps.size())) {
        removeOverlay();
        co_return;
    }
    co_await waitFrames(3);

    TutorialStep* step = steps[size_t(currentStep)].get();
    if (!step) co_return;
    // The place is checked again after goToRightPlace(), because some steps may get there within
    // the same scene. Then the overlay stays and shows the step itself.
    if (!step->isItRightPlaceToShowStep()) {
        step->goToRightPlace();
        // The scene that opens shows the step with its own overlay (or the next suitable one).
        if (!step->isItRightPlaceToShowStep()) {
            removeOverlay();
            co_return;
        }
    }
    hideArrowAndTarget();
    // The message is made transparent before its node becomes active below, otherwise it would
    // flash up in full before fading in.
    if (CanvasGroup* g = step->group.get()) g->setAlpha(0);
    // Runs while the step's node is still hidden, so the player sees nothing of the step until the
    // preparation is done.
    co_await step->prepare();

    step->node().setActive(true);
    // An empty target name marks a message step; otherwise the step highlights a control.
    if (step->targetName.empty()) {
        Node* cat = alfy.get();
        if (cat) {
            // For a message at the top the guide's vertical range moves from 0.05-0.27 to
            // 0.55-0.77.
            const float shift = step->messageAtTop ? kGuideTopShift : 0.0f;
            const Vec2 min{kGuideMin.x, kGuideMin.y + shift}, max{kGuideMax.x, kGuideMax.y + shift};
            if (cat->activeSelf() && (cat->anchorMin().x != min.x || cat->anchorMin().y != min.y))
                cat->setActive(false);  // it comes in again at its new place
            cat->setAnchors(min, max);
        }
        // A guide that is already standing in the right place stays, and only the new message
        // fades in.
        if (cat && cat->activeSelf()) {
            co_await fade(step->group, 0, 1);
        } else {
            // Not awaited, so the screen darkens while the guide comes in. Only step 0 uses the
            // slide.
            startRoutine(fadeShadow(kShadowAlpha), "TutorialShadow");
            co_await entrance(currentStep == 0);
        }
    } else {
        // Not awaited either: the search for the control can take many frames. Taps meanwhile are
        // swallowed, because the highlight stays inactive until it has been placed. The handle
        // lets next() stop the search.
        moving_ = startRoutine(moveTargetAndArrow(step->targetName, step->arrowPosition), "TutorialTarget");
        // Hiding the guide also makes the next message step play the whole entrance again.
        if (Node* cat = alfy.get()) cat->setActive(false);
        if (Image* s = shadow.get()) s->setAlpha(0);
    }

    // Searched only after the step's node was activated. Steps with a target are built without a
    // button and are left through onTap().
    if (Button* button = step->node().getComponentInChildren<Button>(false)) {
        nextButton = button;
        buttonClicks_ = button->onClick.subscribe([this] {
            if (MainMusic* music = MainMusic::instance()) music->playClickButton(0.6f);
            next();
        });
    }
    if (Node* t = targetRT.get())
        if (Image* img = t->getComponent<Image>()) {
            img->setAlpha(0);
            img->setRaycastTarget(true);
        }
    // Set last, when the button is connected and the highlight can take taps.
    showing_ = true;
}

Routine Tutorial::fade(Ref<CanvasGroup> group, float from, float to) {
    const DateTime began = platform().clock->now();
    for (;;) {
        CanvasGroup* g = group.get();
        if (!g) co_return;
        const float k = timeToShowCatSec > 0 ? std::min(1.0f, seconds(began) / timeToShowCatSec) : 1.0f;
        g->setAlpha(from + (to - from) * k);
        if (k >= 1) co_return;
        co_await nextFrame();
    }
}

Routine Tutorial::fadeShadow(float to) {
    Image* s = shadow.get();
    if (!s) co_return;
    // Starts from the present alpha, so a shadow that is already dark from the previous message
    // does not flicker.
    const float from = s->alpha();
    const DateTime began = platform().clock->now();
    for (;;) {
        Image* img = shadow.get();
        if (!img) co_return;
        const float k = timeToShowCatSec > 0 ? std::min(1.0f, seconds(began) / timeToShowCatSec) : 1.0f;
        img->setAlpha(from + (to - from) * k);
        if (k >= 1) co_return;
        co_await nextFrame();
    }
}

Routine Tutorial::entrance(bool slide) {
    Node* cat = alfy.get();
    if (!cat) co_return;
    cat->setActive(true);
    TutorialStep* step = steps[size_t(currentStep)].get();
    // Held by reference object from the start, so the message faded in at the end belongs to the
    // step this entrance began with.
    Ref<CanvasGroup> message = step ? step->group : Ref<CanvasGroup>{};
    if (slide) {
        // The guide walks in from the left at the very start.
        if (CanvasGroup* g = alfyGroup.get()) g->setAlpha(1);
        const Vec2 rest = restPosition_;
        const DateTime began = platform().clock->now();
        for (;;) {
            Node* c = alfy.get();
            if (!c) co_return;
            const float k = timeToShowCatSec > 0 ? std::min(1.0f, seconds(began) / timeToShowCatSec) : 1.0f;
            // With a resting x of 200, halfway through gives -800 + 1000 * 0.5 = -300. Since k is
            // capped at 1, the last frame lands exactly on the resting place.
            c->setPosition({kSlideFromX + (rest.x - kSlideFromX) * k, rest.y});
            if (k >= 1) break;
            co_await nextFrame();
        }
    } else {
        cat->setPosition(restPosition_);
        co_await fade(alfyGroup, 0, 1);
    }
    // The message waits for the guide, so the whole entrance takes twice timeToShowCatSec.
    co_await fade(message, 0, 1);
}

// Without an engine or a scene the result is null, the same as for a name that is not found.
Node* Tutorial::findTarget(const std::string& name) const {
    Engine* e = Engine::instance();
    Scene* scene = e ? e->currentScene() : nullptr;
    if (!scene) return nullptr;
    Node* found = scene->find(name);
    // Never one of the overlay's own objects.
    for (Node* n = found; n; n = n->parent())
        if (n == &node()) return nullptr;
    return found;
}

Routine Tutorial::moveTargetAndArrow(std::string objectName, ArrowPosition arrowPosition) {
    Node* target = findTarget(objectName);
    // A list makes its cards over a few frames: give the control a moment to appear.
    for (int i = 0; !target && i < 30; ++i) {
        co_await nextFrame();
        target = findTarget(objectName);
    }
    if (!target) {
        // The mark allows one step back per missing control. If step 5 finds nothing, the mark
        // becomes 5 and step 4 is shown; when step 5 comes round and fails again, the mark matches
        // and the step is skipped, so the two cannot alternate forever.
        if (fellBackFrom_ != currentStep && currentStep > 0) {
            // The step before usually brings the control (a shop card, a place's ring): show it again.
            log::info("Tutorial: no \"" + objectName + "\" in this scene; back to step " +
                      std::to_string(currentStep - 1));
            fellBackFrom_ = currentStep;
            // The stored progress is left alone; next() writes it again when the earlier step is
            // done.
            --currentStep;
        } else {
            // Never leave the player under an overlay with nothing to tap.
            log::warning("Tutorial: step " + std::to_string(currentStep) + " points at \"" + objectName +
                         "\", which this scene does not have; the step is skipped");
            fellBackFrom_ = -1;
            next();
            co_return;
        }
        display_ = startRoutine(showStep(), "TutorialStep");
        co_return;
    }
    Ref<Node> targetRef(target);
    // Measured once. The highlight does not follow a control that moves later.
    const Rect rect = target->worldRect();
    Node* highlight = targetRT.get();
    if (highlight) {
        // From now on onTap() accepts taps inside this area.
        highlight->setActive(true);
        highlight->setSize(rect.size);
        highlight->setWorldPosition(rect.center());
    }
    Node* a = arrow.get();
    if (arrowPosition == ArrowPosition::none || !a) co_return;
    a->setActive(true);
    TutorialStep* step = steps[size_t(currentStep)].get();
    const float w = rect.width(), h = rect.height();
    const Vec2 c = rect.center();
    switch (arrowPosition) {
        case ArrowPosition::left: {
            a->setRotation(90);
            a->setScale(Vec2{-1, 1});
            // Read after rotation and scale are set, so the width is that of the turned arrow.
            // With a control 100 wide centred at 400 and an arrow width of 50, the arrow's centre
            // lands at 400 - 50 - 25 - 5 = 320.
            const float aw = a->worldRect().width();
            a->setWorldPosition({c.x - w / 2 - 0.5f * aw - 0.1f * aw, c.y});
            break;
        }
        case ArrowPosition::right: {
            a->setRotation(-90);
            a->setScale(1);
            const float aw = a->worldRect().width();
            a->setWorldPosition({c.x + w / 2 + 0.5f * aw + 0.1f * aw, c.y});
            break;
        }
        default: {
            a->setRotation(0);
            a->setScale(1);
            const Rect ar = a->worldRect();
            // The gap is a tenth of the arrow's width here too. A control 80 high centred at 300
            // and an arrow of 130 by 160 give 300 + 40 + 80 + 13 = 433.
            a->setWorldPosition({c.x, c.y + h / 2 + ar.height() / 2 + 0.1f * ar.width()});
            break;
        }
    }
    if (step && (step->arrowPositionFix.x != 0 || step->arrowPositionFix.y != 0))
        a->setPosition(a->position() + step->arrowPositionFix);
    // Taken after the correction, because lateUpdate() swings the arrow around this point.
    savedArrowPos = a->position();
    arrowVelocity_ = arrowSpeed;
    (void)targetRef;
}

void Tutorial::lateUpdate(float) {
    // In front of everything the scene shows, also what appeared since the last frame.
    if (Node* parent = node().parent())
        if (!parent->children().empty() && parent->children().back().get() != &node())
            node().setAsLastSibling();

    Node* a = arrow.get();
    if (!a || !a->activeSelf() || !arrowAnimationFlag || maxArrowDeviation <= 0) return;
    const float turn = std::fmod(std::fabs(a->rotation()), 360.0f);
    // An upright or upside-down arrow bobs vertically, one turned by 90 degrees either way bobs
    // horizontally, so it moves along the direction it points in.
    const bool alongY = turn < 1 || std::fabs(turn - 180) < 1;
    Vec2 p = a->position();
    float& coord = alongY ? p.y : p.x;
    const float rest = alongY ? savedArrowPos.y : savedArrowPos.x;
    // The speed is per frame, not per second. At 2.5 with a limit of 24, the tenth frame reaches
    // 25, is set back to 24 and the arrow turns round.
    coord += arrowVelocity_;
    if (coord - rest > maxArrowDeviation) {
        arrowVelocity_ = -std::fabs(arrowSpeed);
        coord = rest + maxArrowDeviation;
    } else if (rest - coord > maxArrowDeviation) {
        arrowVelocity_ = std::fabs(arrowSpeed);
        coord = rest - maxArrowDeviation;
    }
    a->setPosition(p);
}

// The handler gets the centre of the target as the tap position, not the point the player touched,
// and the target as the hit node even if a parent handles the tap.
void Tutorial::forwardTap(Node& target) {
    const Rect rect = target.worldRect();
    PointerEventData e;
    e.position = rect.center();
    e.pressPosition = rect.center();
    e.hitNode = &target;
    // As the engine bubbles a tap: the first object up the chain that handles taps.
    for (Node* n = &target; n; n = n->parent())
        if (TapHandler* handler = tapHandlerOf(*n)) {
            handler->onTap(e);
            return;
        }
}

void Tutorial::onTap(const PointerEventData& e) {
    if (!showing_ || currentStep >= int(steps.size())) return;
    Node* highlight = targetRT.get();
    // During a message step the highlight is inactive, so taps beside the button end here.
    if (!highlight || !highlight->activeInHierarchy() || !highlight->containsWorldPoint(e.position)) return;
    TutorialStep* step = steps[size_t(currentStep)].get();
    if (!step || step->targetName.empty()) return;
    // The tap is handed over before next(), so the control's handler still runs with this step as
    // the current one. The control is looked up again by name, and the step is left even if it has
    // gone.
    if (Node* target = findTarget(step->targetName)) forwardTap(*target);
    next();
}

void Tutorial::next() {
    if (currentStep >= int(steps.size())) return;
    showing_ = false;
    buttonClicks_.reset();
    moving_.stop();
    // Must come before the index moves on, so that the step being left is the one finalized.
    if (TutorialStep* step = steps[size_t(currentStep)].get()) step->finalize();
    ++currentStep;
    // The mark is dropped only once the step that fell back has been passed: with a mark of 5,
    // arriving at 5 keeps it and arriving at 6 clears it.
    if (fellBackFrom_ >= 0 && currentStep > fellBackFrom_) fellBackFrom_ = -1;
    // The index is already raised, so leaving step 0 reports "1".
    platform().analytics->logEvent("c_finished_tutorial_step", {{"step", std::to_string(currentStep)}});
    GameState::setLastTutorialStep(currentStep);
    if (currentStep == int(steps.size())) finalizingTutorial();
    display_ = startRoutine(showStep(), "TutorialStep");
}

void Tutorial::finalizingTutorial() {
    const DateTime now = platform().clock->now();
    GameState::setFirstLaunchDate(now);
    GameState::setLastLaunchVersion(platform().appInfo->version());

    // The delay has a random part, so it is drawn once; both zones and the notification then agree
    // on the same moment.
    const DateTime firstVisit = now.addMinutes(firstVisitDelayMinutes(now));
    GameState::setNextGenerationTime(CatGenerator::kStartZone, firstVisit);
    GameState::setNextGenerationTime(CatGenerator::kExtensionZone, firstVisit);
    if (CloudSettings::getSecondVisitorNotification())
        NotificationPlanner::sendNotification(NotificationPlanner::getSecondVisitorPush(firstVisit));

    GameState::setTutorialFinished(true);

    // The lists ask again before buying and placing.
    GlobalItemListener::shared().autoBuying = false;
    GlobalItemListener::shared().autoPlacing = false;
    // Listeners in the scene carry flags of their own, so clearing the shared one is not enough.
    if (Engine* e = Engine::instance())
        if (Scene* scene = e->currentScene())
            for (GlobalItemListener* l : scene->root().getComponentsInChildren<GlobalItemListener>(true)) {
                l->autoBuying = false;
                l->autoPlacing = false;
            }

    MigrationHelper::checkShopPacks();
    if (CatGenerator* generator = CatGenerator::instance()) generator->startGeneration("", false);
    RatingCalculator::setLastShownRating(RatingCalculator::getTotalRating(false));
}

}  // namespace pawvilla
