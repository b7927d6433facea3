/*
 * Checks the set of services the game reaches through platform(), and what the built-in ones
 * answer when no host has supplied its own. A default Platform has a service in each port, and
 * installPlatform makes it the one that platform() returns. The built-in services refuse or return
 * empty results, and they call their callbacks before the call returns, so a test can look at the
 * answer on the next line. A port can be replaced in place, but an emptied one ends the process
 * with a message naming it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "platform/null/NullServices.h"

namespace pawvilla {
namespace {

// A fresh platform after each test, whatever the test did to the installed one.
class PlatformPorts : public ::testing::Test {
protected:
    void TearDown() override { installPlatform({}); }
};

TEST_F(PlatformPorts, EveryPortStartsWithAService) {
    Platform p;
    EXPECT_EQ(p.missingPort(), nullptr);
    installPlatform(p);
    // A game that reaches any service without a host having installed it keeps running.
    platform().store->setInt("money", 5);
    EXPECT_EQ(platform().store->getInt("money"), 5);
    EXPECT_GT(platform().clock->now().year(), 2000);
    platform().analytics->logEvent("e");
    // With no translations to draw on, the text is the key itself.
    EXPECT_EQ(platform().localization->text("Shop_Title"), "Shop_Title");
    EXPECT_FALSE(platform().links->open("https://example.org/"));
    EXPECT_TRUE(platform().capture->capture({0, 0, 10, 10}).empty());
    EXPECT_FALSE(platform().audio->load("Sounds/click").valid());
}

TEST_F(PlatformPorts, TheComingServicesSayNoWithoutBlocking) {
    Platform p;
    // Starts empty, so the check tells a refusal from a callback that never ran: an empty optional
    // does not equal false.
    std::optional<bool> granted;
    p.notifications->requestPermission([&](bool g) { granted = g; });
    EXPECT_EQ(granted, false);
    const int32_t first = p.notifications->schedule({});
    EXPECT_NE(p.notifications->schedule({}), first);  // ids stay apart even though nothing is delivered
    EXPECT_EQ(p.notifications->status(first), NotificationStatus::Unknown);
    EXPECT_FALSE(p.notifications->openedFrom());

    // The expectation inside the callback would pass unnoticed if the callback were never called;
    // this flag proves that it was.
    bool loadAnswered = false;
    p.ads->load(AdKind::RewardedVideo, [&](std::shared_ptr<LoadedAd> ad) {
        loadAnswered = true;
        EXPECT_EQ(ad, nullptr);
    });
    EXPECT_TRUE(loadAnswered);
    EXPECT_FALSE(p.ads->needsTrackingPermission());

    std::optional<SignInResult> signedIn;
    p.signIn->signInWithAccount({"mika", "purr-purr-9"}, [&](SignInResult r) { signedIn = r; });
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->outcome, SignInResult::Outcome::Failed);
    EXPECT_TRUE(signedIn->userId.empty());
    EXPECT_FALSE(p.signIn->currentUserId());

    // A failed read is what keeps a merge from overwriting the cloud copy.
    std::optional<CloudReadResult> read;
    p.cloud->read({"users_saves", "Apple_1"}, [&](CloudReadResult r) { read = r; });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->outcome, CloudReadResult::Outcome::Failed);
    std::optional<CloudWriteOutcome> written;
    p.cloud->write({"users_saves", "Apple_1"}, "{}", 0, [&](CloudWriteOutcome o) { written = o; });
    EXPECT_EQ(written, CloudWriteOutcome::Failed);
}

TEST_F(PlatformPorts, AReplacedServiceIsTheOneReached) {
    auto audio = std::make_shared<NullAudio>();
    platform().audio = audio;
    EXPECT_TRUE(platform().audio == audio);
    // The port also converts to an ordinary shared_ptr, which a caller can hold on to.
    std::shared_ptr<Audio> held = platform().audio;
    EXPECT_EQ(held, audio);
}

using PlatformPortsDeathTest = PlatformPorts;

TEST_F(PlatformPortsDeathTest, AnEmptiedPortIsNamedAtInstallAndAtUse) {
    // In this style the test program is started again for each death check and runs this test up
    // to that statement. The emptied store below exists only in that child process, so the
    // platform here stays usable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Platform p;
    p.signIn = nullptr;
    EXPECT_EQ(std::string(p.missingPort()), "signIn");
    EXPECT_DEATH(installPlatform(p), "no \"signIn\" service");
    EXPECT_DEATH(
        {
            platform().store = nullptr;
            platform().store->getInt("money");
        },
        "no \"store\" service");
}

}  // namespace
}  // namespace pawvilla
