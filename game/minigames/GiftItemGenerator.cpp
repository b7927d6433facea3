/*
 * Plans when the next gift is due and runs the routine that delivers it. Opening the level, or
 * returning after a pause, calls generateGift, which keeps at most one giftRoutine running. The
 * routine first looks for a gift already brought and only then considers the stored time, picks a
 * cat, seats it, scrolls to it and opens the dialog. selectedCat links the routine to the button:
 * both show the dialog for that cat. Gift statuses and the next time live in GameState, so an
 * attempt given up halfway is simply repeated at the next check.
 */
#include "game/minigames/GiftItemGenerator.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/PlacedItemContainer.h"
#include "game/data/StoredDataError.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/DragAndDropScript.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/minigames/GiftItemDialog.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/UISwitcher.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "game/visits/VisitDecision.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

DateTime now() {
    return platform().clock->now();
}

const std::vector<std::string>& excludedAnimations() {
    // Kept static because tryToVisit receives a pointer to this list.
    static const std::vector<std::string> names(std::begin(GiftItemGenerator::kExcludedAnimations),
                                                std::end(GiftItemGenerator::kExcludedAnimations));
    return names;
}

// A stored time that cannot be read counts as never planned.
DateTime storedNextGiftTime() {
    try {
        return GameState::getNextGiftItemTime();
    } catch (const StoredDataError& e) {
        log::warning(std::string("GiftItemGenerator: the next gift time cannot be read (") + e.what() +
                     "); planned again");
        // The minimum value lies before any first launch, so getNextGiftTime plans again, and
        // generateNewGiftTime then counts from the first launch.
        return DateTime::minValue();
    }
}

bool tutorialRunning() {
    return DialogManager::isBusy(DialogManager::BusyReason::TutorialRunning);
}

bool playerBusy() {
    if (tutorialRunning()) return true;
    if (UISwitcher* ui = UISwitcher::instance(); ui && ui->disableUI) return true;
    return HideDialogScript::anyOnScreen();
}

}  // namespace

std::vector<std::shared_ptr<Cat>> GiftItemGenerator::giftCats() {
    std::vector<std::shared_ptr<Cat>> cats;
    for (const auto& cat : GameState::getAllCats())
        if (!cat->gift.empty()) cats.push_back(cat);
    return cats;
}

// All the checks come before anything is stored or sent, so an empty result changes neither the
// schedule nor the notifications. A gift counts as left only while its status is Unknown; one that
// is Brought but not finished does not.
std::optional<DateTime> GiftItemGenerator::generateNewGiftTime() {
    const auto cats = giftCats();
    const bool anyLeft = std::any_of(cats.begin(), cats.end(), [](const auto& c) {
        return GameState::getGiftStatus(c->gift) == GameState::GiftStatus::Unknown;
    });
    const PlacedItemContainer placed = GameState::getAllPlacedItems();
    if (!anyLeft || placed.locations.empty()) return std::nullopt;

    int usable = 0;
    for (const Location& l : placed.locations) {
        std::shared_ptr<ItemWithCells> item = GameState::getItemById(l.item_id);
        // An item is usable when at least one of its cells supports an animation outside the
        // excluded ones, the same list that forcedVisitAttempts passes on.
        if (item && !item->getAllCellsWithAnimationSupport(excludedAnimations(), true).empty()) ++usable;
    }
    if (usable == 0) return std::nullopt;

    // The first gift counts from the first launch, later ones from now. With a first launch on day
    // 1 at 10:00 and a delay of 24 hours, the first gift is planned for day 2 at 10:00, even if it
    // is already day 5; it is then due at once.
    const DateTime base =
        storedNextGiftTime() == DateTime::minValue()
            ? GameState::getFirstLaunchDate().addHours(CloudSettings::getFirstMinigameDelayHours())
            : now().addHours(CloudSettings::getNextMinigameDelayHours());
    // "A visitor has brought you a gift", when it is due (or as near as the night allows).
    UNotification notice;
    notice.type = NotificationType::Visitor;
    notice.text = "Notifications_2";
    notice.priority = 2;
    notice.reschedulable = false;
    notice.flexible = true;
    notice.setScheduledTime(base);
    notice.setParameters(NotificationParameters::opening(NotificationParameters::currentLevel));
    // The planner may move the reminder, and the time it returns is the one stored, so gift and
    // reminder agree. If it returns none, the unmoved time is used.
    const DateTime planned = NotificationPlanner::sendNotification(notice).value_or(base);
    GameState::setNextGiftItemTime(planned);
    return planned;
}

// A stored time in the past is returned unchanged, since that is how the routine sees that a gift
// is due.
std::optional<DateTime> GiftItemGenerator::getNextGiftTime() {
    const DateTime stored = storedNextGiftTime();
    if (stored < GameState::getFirstLaunchDate()) return generateNewGiftTime();
    return stored;
}

// The list is taken by value, so shuffling leaves the caller's order alone. Attempts stop at the
// first item that accepts the cat, and all of them use the same moment.
std::shared_ptr<Cat> GiftItemGenerator::forcedVisitAttempts(std::vector<ItemWithCells*> items,
                                                            std::shared_ptr<Cat> cat) {
    if (!cat) return nullptr;
    Random::shared().shuffle(items);
    const DateTime at = now();
    for (ItemWithCells* item : items)
        if (item && tryToVisit(*cat, *item, 0, at, true, &excludedAnimations(), true)) return cat;
    return nullptr;
}

void GiftItemGenerator::start() {
    Scene* scene = engine().currentScene();
    if (!room && scene) room = scene->root().findChild("Level");
    if (!giftItemButton && scene)
        if (Node* ui = scene->root().findDescendant("LevelInterface")) {
            Button& b = kit::iconButton(*ui, "GiftItemButton", "Level_GiftItem", kit::slot::minigame, 0.15f,
                                        "Images/Service/btn_giftitem", kit::rose);
            giftItemButton = &b.node();
        }
    // Hidden before the routine is started, so that the routine can show it again for a gift
    // already brought.
    showButton(false);
    if (giftItemButton)
        if (Button* b = giftItemButton->getComponent<Button>())
            buttonClick_ = b->onClick.subscribe([this] { buttonClicked(); });
    generateGift(false);
}

// A pause arms one check and the next resume uses it up. During a reload both are skipped.
void GiftItemGenerator::onPause() {
    if (GlobalPauseListener::reloading()) return;
    needToCheck = true;
}

void GiftItemGenerator::onResume() {
    if (GlobalPauseListener::reloading() || !needToCheck) return;
    needToCheck = false;
    generateGift(false);
}

void GiftItemGenerator::onDestroy() {
    // The routine works on this component's fields, so it must not outlive it.
    giftGeneration.stop();
    SingletonComponent::onDestroy();
}

void GiftItemGenerator::generateGift(bool force) {
    // A call made while the routine runs is dropped, even a forced one; the running routine keeps
    // the value of force it started with.
    if (giftGeneration.isRunning()) return;
    giftGeneration = startRoutine(giftRoutine(force), "GiftItemGenerator");
}

std::vector<ItemWithCells*> GiftItemGenerator::candidateItems() const {
    std::vector<ItemWithCells*> items;
    Scene* scene = engine().currentScene();
    if (!scene) return items;
    for (SpaceToPlaceItem* place : scene->root().getComponentsInChildren<SpaceToPlaceItem>(true)) {
        if (place->spaceForFood || !place->item) continue;
        // Several places can hold the same item; listing it once keeps it from being tried
        // repeatedly.
        if (auto* item = dynamic_cast<ItemWithCells*>(place->item.get()))
            if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    return items;
}

// A gift already brought ends the routine at its button, so no second gift arrives until the first
// is received. Forcing skips the due test and the delay after it, but not the waits for the
// tutorial or for a busy player.
Routine GiftItemGenerator::giftRoutine(bool force) {
    const auto cats = giftCats();
    for (const auto& cat : cats) {
        if (GameState::getGiftStatus(cat->gift) != GameState::GiftStatus::Brought) continue;
        selectedCat = cat;
        showButton(true);
        co_return;
    }

    while (tutorialRunning()) co_await waitSeconds(0.5);

    // A time equal to now is already due: 12:00 is due at 12:00 but not at 11:59. No time at all
    // counts as not due.
    const std::optional<DateTime> next = getNextGiftTime();
    const bool due = next && *next <= now();
    if (!due && !force) co_return;
    // The delay comes before the busy test, because a dialog may open while it runs.
    if (due && !force) co_await waitSeconds(CloudSettings::getGiftTimeDelaySec());

    while (playerBusy()) co_await waitSeconds(1.0);

    // These are plain pointers into the level's places, used only up to the seating below. Putting
    // a wait in between could leave them pointing at removed items.
    std::vector<ItemWithCells*> items = candidateItems();
    const bool anyCell = std::any_of(items.begin(), items.end(),
                                     [](ItemWithCells* i) { return !i->getAllCellsIds().empty(); });
    if (!anyCell) co_return;

    std::vector<std::shared_ptr<Cat>> waiting;
    for (const auto& cat : cats)
        if (GameState::getGiftStatus(cat->gift) == GameState::GiftStatus::Unknown) waiting.push_back(cat);
    if (waiting.empty()) co_return;
    // The shortest delay goes first and equal delays keep roster order: delays of 3, 1 and 1 pick
    // the second cat.
    std::stable_sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) {
        return a->getGiftDaysDelay() < b->getGiftDaysDelay();
    });
    std::shared_ptr<Cat> giftCat = waiting.front();

    const auto visiting = GameState::getActiveCats(now());
    const bool alreadyHere = std::any_of(visiting.begin(), visiting.end(),
                                         [&](const auto& c) { return c && c->id == giftCat->id; });
    if (alreadyHere) {
        selectedCat = giftCat;
    } else {
        // Items with a free cell are tried first; only if none takes the cat are all candidates
        // tried, full ones included.
        std::vector<ItemWithCells*> free;
        for (ItemWithCells* item : items)
            if (!item->getNotOccupiedCells().empty()) free.push_back(item);
        selectedCat = forcedVisitAttempts(free, giftCat);
        if (!selectedCat) selectedCat = forcedVisitAttempts(items, giftCat);
        if (!selectedCat) {
            // Neither the status nor the stored time has changed, so the next check finds the gift
            // still waiting.
            log::info("GiftItemGenerator: " + giftCat->name + " could not be seated; the gift waits");
            co_return;
        }
    }

    co_await nextFrame();
    // Held as a Ref because the node may vanish during the waits. If no view is found, only the
    // scrolling is skipped and the dialog still opens.
    Ref<Node> catView;
    if (Scene* scene = engine().currentScene())
        for (CatImage* view : scene->root().getComponentsInChildren<CatImage>(false))
            if (view->getCat() && view->getCat()->id == selectedCat->id) {
                catView = &view->node();
                break;
            }
    if (catView) co_await bringIntoView(catView);
    co_await waitSeconds(1.0);

    showGiftDialog(selectedCat);
}

Routine GiftItemGenerator::bringIntoView(Ref<Node> target) {
    Node* panel = room.get();
    if (!panel || !target) co_return;
    DragAndDropScript* drag = panel->getComponent<DragAndDropScript>();
    const Vec2 screenCentre = engine().screenSize() * 0.5f;
    // Half a second, easing out; the panel is kept on the screen all along.
    const double seconds = 0.5;
    // Both nodes are tested again on each pass, since either can be destroyed between frames.
    for (double t = 0; t < seconds && target && room;) {
        const Vec2 at = Engine::centreOf(*target);
        // Each frame covers its share of the remaining time, measured from the cat's current
        // position. With frames of 0.02 s the first step is 0.02 / 0.5, or 4 percent of the
        // distance, and at t = 0.48 the step reaches 1 and covers the rest. The lower bound avoids
        // dividing by zero, and the cap keeps a long frame from overshooting.
        const float step = float(std::min(1.0, engine().deltaTime() / std::max(1e-3, seconds - t)));
        const Vec2 offset = (screenCentre - at) * step;
        // The panel hangs from the screen-sized scene root, so its position moves in screen units.
        panel->setPosition(panel->position() + offset);
        if (drag) drag->keepOnScreen();
        t += engine().deltaTime();
        co_await nextFrame();
    }
}

void GiftItemGenerator::showButton(bool shown) {
    if (Node* b = giftItemButton.get()) b->setActive(shown);
}

void GiftItemGenerator::buttonClicked() {
    playClick();
    if (selectedCat) showGiftDialog(selectedCat);
}

void GiftItemGenerator::showGiftDialog(std::shared_ptr<Cat> cat) {
    DialogManager* host = DialogManager::instance();
    std::unique_ptr<Node> dialog = host ? host->createDialog(giftDialog) : nullptr;
    if (!dialog) {
        log::error("GiftItemGenerator: no gift dialog \"" + giftDialog + "\"");
        return;
    }
    // The cat is set before the dialog is shown, because the dialog's first update on screen
    // stores that cat's gift as Brought.
    if (GiftItemDialog* gift = dialog->getComponent<GiftItemDialog>()) gift->setCat(std::move(cat));
    showButton(true);
    host->showCustomDialog(std::move(dialog), false);
}

}  // namespace pawvilla
