#pragma once
// Signing the player in: anonymously (an id for analytics) or with an account of the game's
// cloud service (an id that follows the player to another computer). Results may arrive on
// another thread.
#include <functional>
#include <optional>
#include <string>

namespace pawvilla {

struct SignInResult {
    enum class Outcome { SignedIn, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    std::string userId;  // when signed in: the provider's own id of the user
    std::string error;   // when failed: what went wrong, for the log and the player
};

// What the player typed into the sign-in section. The password goes to the service and is
// kept nowhere.
struct AccountCredentials {
    std::string name;
    std::string password;
};

class SignIn {
public:
    virtual ~SignIn() = default;
    virtual void signInAnonymously(std::function<void(SignInResult)> done) = 0;
    // Signs in with the account, made on its first use.
    virtual void signInWithAccount(const AccountCredentials& credentials,
                                   std::function<void(SignInResult)> done) = 0;
    // The user signed in now, if any.
    virtual std::optional<std::string> currentUserId() const = 0;
};

}  // namespace pawvilla
