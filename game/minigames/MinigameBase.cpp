/*
 * Holds what minigames share: start and close events, the end dialog and the handover of the gift.
 * minigameFinished finds the cat through giftItem, stores the gift as received, plans the next one
 * and shows the end dialog; closing that dialog leads to finalize. The other helpers lead out of
 * the minigame, to the cat's profile or to the storage.
 */
#include "game/minigames/MinigameBase.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/cats/Cat.h"
#include "game/catview/CatProfile.h"
#include "game/data/GameState.h"
#include "game/level/LevelHooks.h"
#include "game/minigames/GiftItemGenerator.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "platform/Platform.h"

namespace pawvilla {

// The first roster cat whose gift matches giftItem, or null when none does.
std::shared_ptr<Cat> MinigameBase::presenter() const {
    for (const auto& cat : GameState::getAllCats())
        if (cat->gift == giftItem) return cat;
    return nullptr;
}

void MinigameBase::start() {
    if (Analytics* analytics = platform().analytics.shared().get()) {
        analytics->logEvent("c_opened_scene", {{"scene", engine().currentSceneName()}});
        analytics->logEvent("c_started_minigame", {{"gift", giftItem}});
    }
}

void MinigameBase::minigameClosed() {
    if (Analytics* analytics = platform().analytics.shared().get())
        analytics->logEvent("c_closed_minigame",
                            {{"gift", giftItem}, {"scene", engine().currentSceneName()}});
}

// The callback runs when the popup closes, or immediately, before this returns null, when no
// dialog can be created. Callers must therefore be ready for it to run inside the call.
Node* MinigameBase::showEndDialog(const Cat& cat, const std::string& message, std::function<void()> onClosed,
                                  SpriteRef reward) {
    DialogManager* host = DialogManager::instance();
    std::unique_ptr<Node> dialog = host ? host->createDialog(endDialogTemplate) : nullptr;
    if (!dialog) {
        log::error("MinigameBase: no end dialog \"" + endDialogTemplate +
                   "\"; the reward is handed over at once");
        if (onClosed) onClosed();
        return nullptr;
    }
    PopUpMessage* popup = dialog->getComponent<PopUpMessage>();
    if (popup) {
        popup->setCat(cat, "EndMinigame");
        popup->setMessage(message, "EndMinigame");
        endDialogClosed_ = popup->onDialogClosed.subscribe([onClosed] {
            if (onClosed) onClosed();
        });
    }
    // An explicit reward picture wins over the cat's gift picture; with neither, the template's
    // picture stays.
    if (Node* picture = dialog->findDescendant("GiftPicture"))
        if (Image* image = picture->getComponent<Image>())
            if (SpriteRef shown = reward ? reward : cat.getGiftItem()) image->setSprite(shown);
    Node* parent = canvas ? canvas.get() : &engine().currentScene()->root();
    return parent->addChild(std::move(dialog));
}

void MinigameBase::minigameFinished() {
    // Set before anything else, so a repeated call cannot hand over the gift or plan the next one
    // twice.
    if (finished_) return;
    finished_ = true;
    std::shared_ptr<Cat> cat = presenter();
    if (!cat) {
        log::error("MinigameBase: no roster cat brings the gift \"" + giftItem + "\"");
        return;
    }
    // The gift is the player's from this moment, whatever happens to the dialog.
    GameState::setGiftStatus(cat->gift, GameState::GiftStatus::Received);
    if (Analytics* analytics = platform().analytics.shared().get())
        analytics->logEvent("c_finished_minigame", {{"gift", giftItem}});
    GameState::onFirstMinigameFinished();
    // Planned after Received is stored, because a gift still Unknown would count as one left to
    // bring. With none left, the stored time stays as it is.
    GiftItemGenerator::generateNewGiftTime();
    // The dialog may close after the minigame is gone, so the callback holds it only through a
    // Ref. The captured cat stays alive as long as the callback does.
    Ref<MinigameBase> self(this);
    showEndDialog(*cat, cat->getGiftStoryEnd().value_or(std::string()), [self, cat] {
        // Not while the scene itself is closing (the dialog goes with it).
        if (MinigameBase* live = self.get(); live && !live->node().isDestroyingInHierarchy())
            live->finalize(cat);
    });
}

void MinigameBase::openCatDetails(std::shared_ptr<Cat> cat) {
    // The profile scene gets its cat through this shared state, so it is filled in before the
    // scene is asked for.
    CatProfile::cat() = std::move(cat);
    CatProfile::showAnimation() = true;
    GameState::showScene(CatProfile::kSceneName, false, false);
}

void MinigameBase::showInStorage(const std::string& goodsId) {
    // The hook takes over completely when it is set. Otherwise the player is returned to the
    // previous scene instead of being left in the finished minigame.
    if (auto& show = levelHooks().showInStorage) {
        show(goodsId);
        return;
    }
    log::error("MinigameBase: no storage to show \"" + goodsId + "\" in");
    GameState::returnToPreviousScene();
}

}  // namespace pawvilla
