#pragma once
// Sign-in and the cloud copy of the owned goods. One controller runs for the whole process (a
// second one removes itself); it reads the cloud copy when it starts, after every resume, after
// a sign-in and after every purchase of an item or a room, and merges in its frame update.
//
// The player signs in with an account of the game's cloud service; the stored "user_id" is the
// provider prefix "Pawvilla_" followed by the service's id of the user, with every character
// other than 0-9, a-z and A-Z removed.
#include <string>

#include "base/Event.h"
#include "engine/Singleton.h"
#include "game/auth/CloudSaves.h"
#include "platform/SignIn.h"

namespace pawvilla {

class AuthController : public SingletonComponent<AuthController, SingletonScope::Process> {
public:
    static constexpr char providerPrefix[] = "Pawvilla_";

    // "user_id" (empty when the player never signed in).
    static std::string getUserId();
    static void setUserId(const std::string& userId);
    // The stored form of a provider's user id.
    static std::string userIdFor(const std::string& providerUserId);

    // At every cold start: the analytics service learns who plays, the stored user or, when
    // nobody signed in, an anonymous one (whose id is not stored).
    static void updateUserId();

    void updateCloudSaves();
    // Signs in with the account (made on its first use); `onAuthResult` tells how it ended.
    void authWithAccount(const AccountCredentials& credentials);
    Event<bool>& onAuthResult() { return onAuthResult_; }
    // Why the last sign-in failed, for the settings dialog; empty after a success.
    const std::string& lastError() const { return lastError_; }

    CloudSaves& saves() { return saves_; }

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onResume() override;

private:
    CloudSaves saves_;
    Event<bool> onAuthResult_;
    std::string lastError_;
};

}  // namespace pawvilla
