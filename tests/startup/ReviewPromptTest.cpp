// The review prompt: a day after the first launch the room asks once; "not now" asks once more two
// days later; going to rate opens the store link (the game's own page on the desktop) and ends it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/startup/StartupFixture.h"
#include "tests/support/FakeLinkOpener.h"

namespace pawvilla {
namespace {

class ReviewPromptTest : public StartupTest {
protected:
    ReviewPromptTest() {
        tp.remoteSettings = remote;
        tp.install();
        platform().audio = audio;
    }

    // Plays on for up to `seconds`; answers the review prompt when it shows and says whether it did.
    bool answerPrompt(bool rate, int seconds = 60) {
        for (int i = 0; i < seconds * 60; ++i) {
            frame();
            for (ConfirmationDialog* d : engine->findObjectsOfType<ConfirmationDialog>()) {
                if (!d->isWaitingForAnswer() || !d->message || d->message->text() != "Review_Question")
                    continue;
                Ref<ConfirmationDialog> shown(d);
                frames(60);  // as a player reads it; its buttons take taps once it has come in
                Button* button = !shown ? nullptr : rate ? shown->ok.get() : shown->cancel.get();
                if (!button) return false;
                button->click();
                frames(30);
                return true;
            }
        }
        return false;
    }
    bool flag(const char* key) { return PrefsCodec::GetBool(key, false); }

    std::shared_ptr<MemoryRemoteSettings> remote = std::make_shared<MemoryRemoteSettings>();
};

TEST_F(ReviewPromptTest, ADayInItAsksOnceNotNowAsksAgainTwoDaysLaterAndRatingOpensTheStoreLink) {
    ASSERT_FALSE(acceptedPlayerAtLevel().empty());
    pauseFor(TimeSpan::fromSeconds(30));  // the first return after a cold start never reloads
    EXPECT_FALSE(answerPrompt(true)) << "not on the first day";

    pauseFor(TimeSpan::fromHours(25));
    ASSERT_TRUE(answerPrompt(false)) << "a day after the first launch";
    EXPECT_TRUE(flag(Keys::rateMeShown));
    EXPECT_FALSE(flag(Keys::rateMeShownSecondTime));
    EXPECT_TRUE(tp.links->opened.empty());
    EXPECT_FALSE(answerPrompt(true)) << "once is enough for now";
    pauseFor(TimeSpan::fromHours(24));
    EXPECT_FALSE(answerPrompt(true)) << "a day after the answer is too soon";

    pauseFor(TimeSpan::fromHours(25));
    ASSERT_TRUE(answerPrompt(true)) << "two days after the answer";
    EXPECT_TRUE(flag(Keys::rateMeShownSecondTime));
    ASSERT_EQ(tp.links->opened.size(), 1u);
    const std::string about = "/Pages/about_EN.html";
    const std::string& link = tp.links->opened[0];
    ASSERT_GT(link.size(), about.size());
    EXPECT_EQ(link.substr(link.size() - about.size()), about);

    pauseFor(TimeSpan::fromHours(72));
    EXPECT_FALSE(answerPrompt(true)) << "never after the second time";
}

TEST_F(ReviewPromptTest, RatingAtTheFirstAskEndsItAndTheSettingTurnsItOff) {
    remote->activateValues({{"ShareTextiOS", "https://pawvilla.example/store"}});
    ASSERT_FALSE(acceptedPlayerAtLevel().empty());
    pauseFor(TimeSpan::fromSeconds(30));
    pauseFor(TimeSpan::fromHours(25));
    ASSERT_TRUE(answerPrompt(true));
    EXPECT_EQ(tp.links->opened, std::vector<std::string>{"https://pawvilla.example/store"});
    pauseFor(TimeSpan::fromHours(72));
    EXPECT_FALSE(answerPrompt(false));

    // A new player with the prompt switched off is never asked.
    endProcess();
    tp.reset();
    tp.remoteSettings = remote;
    tp.install();
    platform().audio = audio;
    remote->activateValues({{"AskForReview", "false"}});
    ASSERT_FALSE(acceptedPlayerAtLevel().empty());
    pauseFor(TimeSpan::fromSeconds(30));
    pauseFor(TimeSpan::fromHours(25));
    EXPECT_FALSE(answerPrompt(true));
}

}  // namespace
}  // namespace pawvilla
