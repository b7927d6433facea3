#pragma once
// Signing the player in: anonymously (an id for analytics) or with the platform's account (an
// id that follows the player to another device). Results may arrive on another thread.
#include <functional>
#include <optional>
#include <string>

namespace pawvilla {

struct SignInResult {
    enum class Outcome { SignedIn, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    std::string userId;  // when signed in
    std::string error;   // when failed: what went wrong, for the log
};

class SignIn {
public:
    virtual ~SignIn() = default;
    virtual void signInAnonymously(std::function<void(SignInResult)> done) = 0;
    virtual void signInWithAccount(std::function<void(SignInResult)> done) = 0;
    // The user signed in now, if any.
    virtual std::optional<std::string> currentUserId() const = 0;
};

}  // namespace pawvilla
