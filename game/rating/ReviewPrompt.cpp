#include "game/rating/ReviewPrompt.h"

#include <any>
#include <string>

#include "engine/Node.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/menus/BundledPages.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogText.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// Looked at now and then: the prompt is never in a hurry. A room's own news (the away card,
// gifts, hints) comes first: the first look is a while after the room opens, and the question
// is only put while no other dialog is up or waiting.
constexpr float kFirstLookSeconds = 30;
constexpr float kCheckSeconds = 5;

bool hoursPassed(const DateTime& since, const DateTime& now, int hours) {
    return !since.isMin() && (now - since).totalHours() >= double(hours);
}

}  // namespace

namespace {
struct ReviewPromptMemory {
    bool leftOut = false;
};
}  // namespace

bool& ReviewPrompt::leftOut() {
    return gameContext().get<ReviewPromptMemory>().leftOut;
}

void ReviewPrompt::attachTo(Node& root) {
    if (leftOut()) return;
    if (!root.findDescendant("ReviewPrompt")) root.createChild("ReviewPrompt").addComponent<ReviewPrompt>();
}

bool ReviewPrompt::isDue(const DateTime& now) {
    if (!GameState::isTutorialFinished() || !CloudSettings::getBool("AskForReview")) return false;
    if (!PrefsCodec::GetBool(Keys::rateMeShown, false))
        return hoursPassed(GameState::getFirstLaunchDate(), now, CloudSettings::getRateMeTimeTriggerHours());
    if (PrefsCodec::GetBool(Keys::rateMeShownSecondTime, false)) return false;
    const DateTime declined = GameState::getEventTime(Keys::Events::negativeRateMe, DateTime::minValue());
    return hoursPassed(declined, now, CloudSettings::getRateMeSecondTimeTriggerHours());
}

void ReviewPrompt::answer(bool rate) {
    const bool second = PrefsCodec::GetBool(Keys::rateMeShown, false);
    PrefsCodec::SetBool(second ? Keys::rateMeShownSecondTime : Keys::rateMeShown, true);
    GameState::onHintShown(Keys::Hints::askForReview);
    platform().analytics->logEvent("c_review_prompt", {{"answer", rate ? "rate" : "later"}});
    if (rate) {
        // Asked no more once the player went to rate.
        PrefsCodec::SetBool(Keys::rateMeShownSecondTime, true);
        platform().links->open(storeLink());
        return;
    }
    if (!second) GameState::setEventTime(Keys::Events::negativeRateMe, platform().clock->now());
}

void ReviewPrompt::start() {
    startRoutine(watch(), "ReviewPrompt");
}

Routine ReviewPrompt::watch() {
    co_await waitSeconds(kFirstLookSeconds);
    for (;;) {
        DialogManager* dialogs = DialogManager::instance();
        // Not in a room about to reload after a long absence: the next one asks.
        const bool free = dialogs && !dialogs->currentDialog && dialogs->queuedCount() == 0;
        if (free && !GlobalPauseListener::reloading() && isDue(platform().clock->now())) {
            // A question taken down with its room was not answered by the player: the next room
            // asks again.
            Ref<Node> room(&node());
            ConfirmationDialog::ResultHandler answered = [room](bool rate, const std::any&) {
                if (Node* n = room.get(); n && !n->isDestroyingInHierarchy()) answer(rate);
            };
            if (dialogs->showConfirmationDialog(localizedText("Review_Question"), std::any(), answered,
                                                "ReviewPrompt", false))
                co_return;
        }
        co_await waitSeconds(kCheckSeconds);
    }
}

}  // namespace pawvilla
