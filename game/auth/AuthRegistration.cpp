/*
 * Registers the controller's type and fills the start-up and purchase hooks with calls into it.
 */
#include "game/auth/AuthRegistration.h"

#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/auth/AuthController.h"
#include "game/data/StartupHooks.h"
#include "game/goods/GoodsHooks.h"

namespace pawvilla {

void registerAuth(ComponentRegistry& registry) {
    registry.add<AuthController>("AuthController");
    startupHooks().refreshSignIn = [] { AuthController::updateUserId(); };
    goodsHooks().updateCloudCopy = [] {
        // The controller is looked up at each call, so the hook can be set before one exists;
        // without one, no read starts.
        if (AuthController* auth = AuthController::instance()) auth->updateCloudSaves();
    };
}

void addAuthController(Node& root) {
    root.createChild("AuthController").addComponent<AuthController>();
}

}  // namespace pawvilla
