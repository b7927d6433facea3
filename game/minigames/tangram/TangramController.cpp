/*
 * Runs one puzzle from choosing the picture to paying the reward. start() creates the model beside
 * the spawn point, gives the pieces their limits and lets the slots find their pieces. From then
 * on each stop event of a piece counts the filled slots, and a full count starts the finishing
 * routine. That routine snaps the pieces, shows the finished picture, records the result and then
 * goes either the way of the first gift or that of a replay.
 */
#include "game/minigames/tangram/TangramController.h"

#include <algorithm>
#include <filesystem>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "game/audio/MainMusic.h"
#include "game/cats/Cat.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/level/LevelHooks.h"
#include "game/minigames/tangram/Figure.h"
#include "game/minigames/tangram/HelpPointer.h"
#include "game/minigames/tangram/TangramModel.h"
#include "game/ui/dialogs/DialogText.h"
#include "platform/Platform.h"

namespace pawvilla {

// The error code makes a folder that can't be opened give an empty list instead of an exception.
// Sorting removes the dependence on the order in which the file system lists entries.
std::vector<std::string> TangramController::modelNames() {
    std::vector<std::string> names;
    std::error_code ec;
    const auto folder = engine().resources().root() / kModelsFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An unfinished puzzle comes back as long as its model still exists. Otherwise a random one is
// picked and stored at once, so that reopening before the end finds the same name. An empty result
// means there are no models.
std::string TangramController::chooseModel() const {
    const std::string last = GameState::getLastTangram();
    const std::vector<std::string> all = modelNames();
    const bool lastExists = std::find(all.begin(), all.end(), last) != all.end();
    if (!GameState::isTangramFinished() && lastExists) return last;
    if (!last.empty() && !lastExists && !GameState::isTangramFinished())
        log::warning("TangramController: the puzzle in play \"" + last +
                     "\" is not a model; a new one is chosen");
    std::vector<std::string> shuffled = all;
    Random::shared().shuffle(shuffled);
    if (shuffled.empty()) return {};
    // Avoids the same puzzle twice running: with B the last one, a shuffle of B, C, A gives C. A
    // single model has to repeat.
    const std::string chosen =
        shuffled.front() == last && shuffled.size() > 1 ? shuffled[1] : shuffled.front();
    GameState::setLastTangram(chosen);
    return chosen;
}

void TangramController::start() {
    MinigameBase::start();
    // Read at the opening and used at the end to tell the first solution from a replay.
    giftReceived = GameState::getGiftStatus(giftItem) == GameState::GiftStatus::Received;
    std::vector<Figure*> live;
    for (const auto& f : figures)
        if (Figure* figure = f.get()) {
            live.push_back(figure);
            subscriptions_.push_back(figure->onStopDragEvent.subscribe([this] { onFigureDragEnd(); }));
        }

    const std::string name = chooseModel();
    Node* spawn = modelSpawnPoint.get();
    if (name.empty() || !spawn || !spawn->parent()) {
        log::error("TangramController: no tangram model in " + std::string(kModelsFolder));
        return;
    }
    Node* made = engine().templates().instantiate(std::string(kModelsFolder) + "/" + name, *spawn->parent());
    TangramModel* m = made ? made->getComponent<TangramModel>() : nullptr;
    if (!m) {
        log::error("TangramController: \"" + name + "\" is not a tangram model");
        if (made) made->destroy();
        return;
    }
    model = m;
    made->setAnchors(spawn->anchorMin(), spawn->anchorMax());
    made->setPosition(spawn->position());
    // First among its siblings, the model is drawn beneath the pieces.
    made->setSiblingIndex(0);
    for (Figure* f : live) f->setConditions(topBorder.get(), m->yReflect);
    // Links each slot to its piece by picture name. Without it no slot could count as filled.
    m->setActiveFigures(live);
    if (HelpPointer* hint = helpPointer.get()) hint->setUp(live, m->getTargets());
    if (m->yReflect)
        if (Node* container = figuresContainer.get()) container->setScale({1, -1});
}

void TangramController::onFigureDragEnd() {
    if (!model || isFinishing()) return;
    int filled = 0;
    // The loop must visit every slot even when one is empty, because checkState also stores the
    // piece that moveFigureToTarget later moves. Seven filled slots are needed.
    for (Target* t : model->getTargets())
        if (t->checkState(false)) ++filled;
    if (filled > 6) finishing_ = startRoutine(finishingScript(), "Tangram finish");
}

Routine TangramController::finishingScript() {
    for (Target* t : model->getTargets()) t->moveFigureToTarget(timeToFinishTangramSec);
    // The same time that set the speed of the pieces, so the picture appears as they arrive.
    co_await waitSeconds(timeToFinishTangramSec);

    if (Image* contour = finalContour.get()) {
        contour->setSprite(model->img);
        contour->setNativeSize();
        contour->node().setActive(true);
        contour->node().setAsLastSibling();
    }
    GameState::onTangramFinished();
    // Lets TangramManager bring up the next offer by itself again.
    GameState::forgetHint(Keys::Hints::tangramDailyHint);
    // Keeps isFinishing() true after the routine has ended, so a later stop event can't start it a
    // second time.
    finished_ = true;
    if (MainMusic* music = MainMusic::instance()) music->playMinigameWin(0.5f);

    if (!giftReceived) {
        minigameFinished();
        // The delay before the first replay offer is measured from this moment. The first solution
        // leaves before the replay counters are raised.
        GameState::setEventTime(Keys::Events::firstTangramFinished, platform().clock->now());
        co_return;
    }
    GameState::increaseCounter(Keys::Counters::tangramTotal);
    // The counter has just been raised, so the tenth replay itself qualifies. If the bed is still
    // not owned, later replays qualify too.
    const bool catHead = GameState::getCounter(Keys::Counters::tangramTotal) >= kCatHeadReplays &&
                         !GameState::isItemBought(kCatHeadBed);
    GameState::increaseCounter(Keys::DailyCounters::tangramTodayCounter, platform().clock->now());
    std::shared_ptr<Cat> mei = GameState::getCatById(kPresenterId);
    if (!mei) {
        replayReward(catHead);
        co_return;
    }
    // The dialog may outlive this controller, so the callback holds a Ref and does nothing once
    // the controller is gone or being destroyed.
    Ref<TangramController> self(this);
    const SpriteRef reward = engine().resources().findSprite(
        catHead ? std::string("Images/Items/") + kCatHeadBed + "/" + kCatHeadBed + "_icon"
                : "Images/Service/exchange_money_2");
    showEndDialog(
        *mei, localizedText(catHead ? "Minigames_22" : "Minigames_21"),
        [self, catHead] {
            if (TangramController* live = self.get(); live && !live->node().isDestroyingInHierarchy())
                live->replayReward(catHead);
        },
        reward);
}

void TangramController::replayReward(bool catHead) {
    if (catHead) {
        GameState::addBoughtItem(kCatHeadBed);
        // When the storage hook is set it takes over where the player goes next, so the return to
        // the previous scene is skipped.
        if (auto& show = levelHooks().showInStorage) {
            show(kCatHeadBed);
            return;
        }
        GameState::returnToPreviousScene();
        return;
    }
    GameState::addPurrgems(CloudSettings::getTangramCoinsAmount(), 0, std::string("Tangram"));
    if (MainMusic* music = MainMusic::instance()) music->playTakePurrgems();
    GameState::returnToPreviousScene();
}

void TangramController::finalize(std::shared_ptr<Cat> cat) {
    openCatDetails(std::move(cat));
}

}  // namespace pawvilla
