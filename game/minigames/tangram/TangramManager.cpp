/*
 * Works out whether a replay is on offer, shows or hides the level's button to match, and opens
 * the offer dialog. start() finds or creates the button and does the first check; each return to
 * the game repeats it unless the level is being reloaded. The dialog opens from a press of the
 * button or, once per finished puzzle, from the check itself.
 */
#include "game/minigames/tangram/TangramManager.h"

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/cats/Cat.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/level/LevelHooks.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/minigames/GiftItemGenerator.h"
#include "game/minigames/tangram/TangramController.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogText.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "platform/Platform.h"

namespace pawvilla {

// Any failed condition ends the check. With a delay of 30 minutes and a limit of 3, the offer is
// refused at 29 minutes, possible from 30, and refused again once today's counter stands at 3.
bool TangramManager::checkPossibilityToPlay() {
    if (GameState::getGiftStatus(kGiftId) != GameState::GiftStatus::Received) return false;
    for (const auto& cat : GiftItemGenerator::giftCats())
        if (GameState::getGiftStatus(cat->gift) == GameState::GiftStatus::Brought) return false;
    if (auto& ready = levelHooks().isInterstitialReady; ready && ready()) return false;
    const DateTime first = GameState::getEventTime(Keys::Events::firstTangramFinished, DateTime::minValue());
    // The minimum date is the default passed above, so it means that no first solution has been
    // recorded.
    if (first == DateTime::minValue()) return false;
    const DateTime now = platform().clock->now();
    if ((now - first).totalMinutes() < CloudSettings::getNextTangramDelayMin()) return false;
    return GameState::getCounter(Keys::DailyCounters::tangramTodayCounter, now) <
           CloudSettings::getTangramLimitation();
}

void TangramManager::start() {
    // A button already set is kept. In a scene without a LevelInterface node none is made, and the
    // code below copes with an empty reference.
    if (!tangramButton)
        if (Scene* scene = engine().currentScene())
            if (Node* ui = scene->root().findDescendant("LevelInterface")) {
                Button& b = kit::iconButton(*ui, "TangramButton", "Level_Tangram", kit::slot::minigame, 0.15f,
                                            "Images/Minigames/btn_tangram", kit::sky);
                tangramButton = &b.node();
            }
    if (Node* b = tangramButton.get())
        if (Button* button = b->getComponent<Button>())
            click_ = button->onClick.subscribe([this] {
                playClick();
                showTangramMessage();
            });
    updateButtonState();
}

void TangramManager::onResume() {
    if (GlobalPauseListener::reloading()) return;
    updateButtonState();
}

void TangramManager::updateButtonState() {
    const bool possible = checkPossibilityToPlay();
    if (Node* b = tangramButton.get()) b->setActive(possible);
    // isTangramFinished() holds the dialog back while a replay has been started but not solved;
    // the button still shows then. TangramController clears the hint at each solution, which makes
    // room for the next one.
    if (possible && !GameState::isHintShown(Keys::Hints::tangramDailyHint) &&
        GameState::isTangramFinished()) {
        showTangramMessage();
        GameState::onHintShown(Keys::Hints::tangramDailyHint);
    }
}

void TangramManager::showTangramMessage() {
    DialogManager* host = DialogManager::instance();
    std::unique_ptr<Node> dialog = host ? host->createDialog(kOfferDialog) : nullptr;
    // A missing host ends here too, so host can be used without a check below.
    if (!dialog) {
        log::error("TangramManager: no offer dialog \"" + std::string(kOfferDialog) + "\"");
        return;
    }
    if (PopUpMessage* popup = dialog->getComponent<PopUpMessage>()) {
        if (auto mei = GameState::getCatById(TangramController::kPresenterId))
            popup->setCat(*mei, "TangramMinigame");
        popup->setMessage(localizedText("Minigames_20"), "TangramMinigame");
    }
    // Ownership of the dialog passes to the host with the move.
    host->showCustomDialog(std::move(dialog), false);
}

}  // namespace pawvilla
