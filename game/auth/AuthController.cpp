/*
 * Keeps the stored user id, tells analytics who plays and starts reads of the cloud copy. The
 * sign-in callbacks only queue their work, so storing the id, reading the cloud and raising the
 * result event happen when the main-thread queue runs. A finished read is not merged at once:
 * update does that in a later step, once the loader scene is gone.
 */
#include "game/auth/AuthController.h"

#include <memory>

#include "base/Log.h"
#include "engine/Engine.h"
#include "game/data/GameContext.h"
#include "game/data/Keys.h"
#include "game/data/MainThreadQueue.h"
#include "game/data/SceneNames.h"
#include "platform/Platform.h"

namespace pawvilla {

std::string AuthController::getUserId() {
    return platform().store->getString(Keys::userId, "");
}

void AuthController::setUserId(const std::string& userId) {
    platform().store->setString(Keys::userId, userId);
}

// Keeps ASCII letters and digits only, whatever the locale: "a-B_9" gives "Pawvilla_aB9". The
// underscore of the prefix stays, as the prefix is added after the filtering.
std::string AuthController::userIdFor(const std::string& providerUserId) {
    std::string kept;
    for (char c : providerUserId)
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) kept += c;
    return providerPrefix + kept;
}

void AuthController::updateUserId() {
    const std::string stored = getUserId();
    if (!stored.empty()) {
        platform().analytics->setUserId(stored);
        return;
    }
    // The callback holds its own reference to the queue, so the queue still exists when the
    // service answers. If the anonymous sign-in does not succeed, analytics gets no id from here.
    std::shared_ptr<MainThreadQueue> queue = gameContext().mainThreadQueue();
    platform().signIn->signInAnonymously([queue](SignInResult result) {
        if (result.outcome != SignInResult::Outcome::SignedIn) return;
        queue->EnqueueAction([id = result.userId] { platform().analytics->setUserId(id); });
    });
}

void AuthController::awake() {
    SingletonComponent::awake();
}

void AuthController::start() {
    updateCloudSaves();
}

void AuthController::update(float) {
    // The loader is still reading the catalogue, and the merge keeps only the goods it knows:
    // merging now would drop the device's own goods.
    if (Engine* e = Engine::instance())
        if (e->currentSceneName() == SceneNames::loader) return;
    saves_.update();
}

void AuthController::onResume() {
    updateCloudSaves();
}

void AuthController::updateCloudSaves() {
    saves_.updateCloudSaves();
}

void AuthController::authWithAccount(const AccountCredentials& credentials) {
    std::shared_ptr<MainThreadQueue> queue = gameContext().mainThreadQueue();
    platform().signIn->signInWithAccount(credentials, [queue](SignInResult result) {
        queue->EnqueueAction([result = std::move(result)] {
            // The controller lives as long as the game; should it be gone, the id is still kept.
            AuthController* self = instance();
            if (result.outcome == SignInResult::Outcome::SignedIn) {
                log::info("Auth: authorized " + result.userId);
                // Must come before updateCloudSaves, which takes the user id from the store and
                // starts no read while it is empty. It is static, so the id is stored even without
                // a controller.
                setUserId(userIdFor(result.userId));
                platform().analytics->setUserId(getUserId());
                if (self) {
                    self->lastError_.clear();
                    self->updateCloudSaves();
                    self->onAuthResult_(true);
                }
            } else {
                const std::string why =
                    result.outcome == SignInResult::Outcome::Cancelled ? "cancelled" : result.error;
                log::info("Auth: error " + why);
                if (self) {
                    // Set before the event is raised, so that a listener asking for lastError gets
                    // the reason for this attempt and not an earlier one.
                    self->lastError_ = why;
                    self->onAuthResult_(false);
                }
            }
        });
    });
}

}  // namespace pawvilla
