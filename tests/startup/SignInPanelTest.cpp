// The sign-in section of the settings panel as a player meets it: the fields and the button
// while nobody is signed in, a spinner while the answer is on its way (seven seconds at most),
// and the signed-in line afterwards.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "game/auth/AuthController.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "tests/startup/StartupFixture.h"

namespace pawvilla {
namespace {

// Signs in whoever asks, at once or when the test lets the answer go.
class ScriptedSignIn : public SignIn {
public:
    bool answerAtOnce = true;
    // Answers held back while answerAtOnce is false, in the order they were asked for. The test
    // calls one itself to let it arrive.
    std::deque<std::function<void()>> waiting;
    AccountCredentials asked;

    void signInAnonymously(std::function<void(SignInResult)> done) override {
        done({SignInResult::Outcome::Failed, "", "offline"});
    }
    void signInWithAccount(const AccountCredentials& c, std::function<void(SignInResult)> done) override {
        asked = c;
        // The outcome is settled at the moment of asking: the lambda copies done and the verdict
        // ok, and does not touch c, a reference that may be gone by the time a held answer runs.
        auto answer = [done, ok = c.password == "purr-purr-9"] {
            done(ok ? SignInResult{SignInResult::Outcome::SignedIn, "ab12", ""}
                    : SignInResult{SignInResult::Outcome::Failed, "", "wrong account name or password"});
        };
        if (answerAtOnce)
            answer();
        else
            waiting.push_back(answer);
    }
    std::optional<std::string> currentUserId() const override { return std::nullopt; }
};

class SignInPanelTest : public StartupTest {
protected:
    // Installs the fake after the level is up but before the cog is tapped, so the panel opens
    // with it already in place.
    void openPanel() {
        GameState::setTutorialFinished(true);
        acceptedPlayerAtLevel();
        platform().signIn = signIn;
        frames(2);
        ASSERT_EQ(engine->tapNode("SettingsButton"), Engine::TapResult::Delivered);
        frames(30);
    }
    // False for a node that is missing as well as for one that is present but inactive, so a false
    // result does not tell the two apart.
    bool shown(const char* name) const {
        Node* n = engine->find(name);
        return n && n->activeInHierarchy();
    }
    // Returns void because the ASSERT macros of gtest leave the enclosing function with a plain
    // return.
    void type(const char* field, const std::string& text) {
        Node* n = engine->find(field);
        ASSERT_NE(n, nullptr) << field;
        TextField* f = n->getComponent<TextField>();
        ASSERT_NE(f, nullptr) << field;
        f->focus();
        f->insert(text);
    }
    void signInAs(const std::string& password) {
        type("AccountNameField", "mika");
        type("PasswordField", password);
        ASSERT_EQ(engine->tapNode("SignInButton"), Engine::TapResult::Delivered);
        frames(2);
    }
    // Shared with platform(), so a test can still switch answerAtOnce and read asked after handing
    // it over.
    std::shared_ptr<ScriptedSignIn> signIn = std::make_shared<ScriptedSignIn>();
};

TEST_F(SignInPanelTest, ASignInTurnsTheFieldsIntoTheSignedInLine) {
    openPanel();
    EXPECT_TRUE(GameState::isHintShown(Keys::Hints::authHint));  // the cog was shown
    for (const char* name : {"NotSignedIn", "AccountNameField", "PasswordField", "SignInButton"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("SignedIn"));
    EXPECT_FALSE(shown("SignInSpinner"));

    // One digit off the password the fake accepts, so the answer is Failed: the button stays for
    // another try and the user id stays empty.
    signInAs("purr-purr-0");
    EXPECT_EQ(signIn->asked.name, "mika");
    EXPECT_TRUE(shown("SignInButton"));
    EXPECT_NE(engine->find("SignInError")->getComponent<Text>()->text(), "");
    EXPECT_EQ(AuthController::getUserId(), "");

    signInAs("purr-purr-9");
    // The fake answers with the bare id ab12; the prefix is added on the game's side.
    EXPECT_EQ(AuthController::getUserId(), "Pawvilla_ab12");
    EXPECT_TRUE(shown("SignedIn"));
    for (const char* name :
         {"NotSignedIn", "AccountNameField", "PasswordField", "SignInButton", "SignInSpinner"})
        EXPECT_FALSE(shown(name)) << name;
}

TEST_F(SignInPanelTest, NoAnswerInSevenSecondsShowsAFailureButALateSuccessStillSignsIn) {
    openPanel();
    signIn->answerAtOnce = false;
    signInAs("purr-purr-9");
    EXPECT_TRUE(shown("SignInSpinner"));
    EXPECT_FALSE(shown("SignInButton"));
    // With the two frames inside signInAs this makes 362 frames, about 6.03 s, still under the
    // limit. The next 120 bring it to 482, about 8.03 s, which is past it.
    frames(60 * 6);  // six seconds
    EXPECT_TRUE(shown("SignInSpinner"));
    frames(60 * 2);
    EXPECT_FALSE(shown("SignInSpinner"));
    EXPECT_TRUE(shown("SignInButton"));
    EXPECT_NE(engine->find("SignInError")->getComponent<Text>()->text(), "");

    // Runs the held answer after the panel has already reported failure; the success must still
    // set the user id.
    signIn->waiting.front()();
    frames(2);
    EXPECT_EQ(AuthController::getUserId(), "Pawvilla_ab12");
}

}  // namespace
}  // namespace pawvilla
