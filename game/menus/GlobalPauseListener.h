#pragma once
// Present in every scene the player can be in: ends a session when the game goes to the
// background or closes, counts the player's returns and reloads the game after a long absence,
// and answers the device back key. Only the first listener of a scene acts; a second one in
// the same scene removes itself.
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class DateTime;

class GlobalPauseListener : public Component {
public:
    // The listener of the current scene, or null.
    static GlobalPauseListener* instance();

    // True from the start of the loader scene until the next return to the game was handled:
    // a return right after a cold start must not reload the game again.
    static bool wasInLevelLoader();
    static void setWasInLevelLoader(bool value);
    // True while the game reloads itself after a long absence, until the loader has the item
    // catalogue. Features skip their own resume work meanwhile: the reload redoes it.
    static bool reloading();
    static void setReloading(bool value);
    // A new process starts with both false (tests call this between cases).
    static void resetProcessFlags();

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onPause() override;
    void onResume() override;
    void onQuit() override;
    void onDestroy() override;

private:
    bool isActive() const { return instance() == this; }
    void handleBackKey();
};

}  // namespace pawvilla
