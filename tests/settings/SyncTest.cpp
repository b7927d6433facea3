/*
 * Checks one settings sync from end to end: the defaults it registers, the fetch and activation,
 * and the first-launch step it leaves on the main-thread queue. A test prepares the in-memory
 * service first, then calls sync, and drains the queue to let the step run. On a first launch the
 * step stores a counter of 2 and then calls the permission hook, which the fixture replaces with
 * one that counts its calls. Holding the fetch open lets a test look at the state before, between
 * and after these stages.
 */
#include <gtest/gtest.h>

#include "game/data/PrefsCodec.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

class Sync : public SettingsTest {
protected:
    Sync() {
        CloudSettings::setNotificationPermissionRequest([this] {
            ++permissionRequests;
            // The request is made after the counter was stored.
            counterWhenAsked = PrefsCodec::GetLong("ask_for_notifications");
        });
    }
    // Looks for the stored key itself, because GetLong returns a number either way and would not
    // tell a missing counter from a stored one.
    bool counterStored() const { return tp.store->hasKey("ask_for_notifications_lowBits"); }

    int permissionRequests = 0;
    // Stays -1 until the hook runs, so it cannot be mistaken for a stored counter.
    int64_t counterWhenAsked = -1;
};

TEST_F(Sync, RegistersTheDefaultsAsTextAndActivatesTheFetchedValues) {
    remote->serve({{"VisitThreshold", "45"}, {"SomethingNew", "x"}});
    CloudSettings::sync(false);
    const auto defaults = remote->registeredDefaults();
    EXPECT_EQ(defaults.at("VisitThreshold"), "50");
    // This is the largest finite float, written with just enough digits to read back as the same
    // value.
    EXPECT_EQ(defaults.at("AskIDFAAfterDelay"), "3.4028235e+38");
    // The space at the end belongs to the key; without it, at() throws.
    EXPECT_EQ(defaults.at("FoodNotificationFrequency "), "2");
    EXPECT_EQ(defaults.at("EnableOneBowlMode"), "false");
    EXPECT_EQ(remote->fetchCount(), 1);
    EXPECT_EQ(CloudSettings::getVisitThreshold(), 45.0f);
    // The served values do not mention MaxVisitors, so its default still applies after activation.
    EXPECT_EQ(CloudSettings::getMaxVisitors(), 8);
}

TEST_F(Sync, RunsOncePerProcess) {
    CloudSettings::sync(true);
    CloudSettings::sync(true);
    EXPECT_EQ(remote->fetchCount(), 1);
    // The queue is not drained here, so its size shows that the second call added no second step.
    EXPECT_EQ(MainThreadQueue::shared().size(), 1u);
}

TEST_F(Sync, FirstLaunchStepRunsOnTheMainThreadQueueAfterTheFetch) {
    remote->setMode(MemoryRemoteSettings::Mode::Hold);
    CloudSettings::sync(true);
    MainThreadQueue::shared().drain();
    EXPECT_FALSE(counterStored());  // nothing before the fetch has ended
    EXPECT_EQ(permissionRequests, 0);

    remote->serve({{"MaxVisitors", "3"}});
    ASSERT_TRUE(remote->completeHeld(true, /*onWorkerThread=*/true));
    EXPECT_EQ(CloudSettings::getMaxVisitors(), 3);  // activated on the worker
    EXPECT_FALSE(counterStored());                  // the step waits for the main thread
    EXPECT_EQ(MainThreadQueue::shared().drain(), 1u);
    EXPECT_EQ(PrefsCodec::GetLong("ask_for_notifications"), 2);
    EXPECT_EQ(permissionRequests, 1);
    // The hook saw 2 and not -1, so the counter was already stored when the request was made.
    EXPECT_EQ(counterWhenAsked, 2);
}

TEST_F(Sync, AFailedFetchActivatesNothingButTheFirstLaunchStepStillRuns) {
    LogCapture log;
    activate({{"MaxVisitors", "6"}});  // values activated earlier stay in effect
    remote->serve({{"MaxVisitors", "3"}});
    remote->setMode(MemoryRemoteSettings::Mode::Hold);
    CloudSettings::sync(true);
    ASSERT_TRUE(remote->completeHeld(false, /*onWorkerThread=*/true));
    EXPECT_EQ(MainThreadQueue::shared().drain(), 1u);
    EXPECT_EQ(CloudSettings::getMaxVisitors(), 6);
    EXPECT_EQ(PrefsCodec::GetLong("ask_for_notifications"), 2);
    EXPECT_EQ(permissionRequests, 1);
}

TEST_F(Sync, LaterLaunchesNeitherStoreTheCounterNorAsk) {
    remote->setMode(MemoryRemoteSettings::Mode::Fail);
    CloudSettings::sync(false);
    // The step is queued even after a failed fetch on a later launch; it just has nothing to store
    // or ask.
    EXPECT_EQ(MainThreadQueue::shared().drain(), 1u);
    EXPECT_FALSE(counterStored());
    EXPECT_EQ(permissionRequests, 0);
}

TEST_F(Sync, WithoutAnyServiceTheDefaultsApplyAndTheStepStillRuns) {
    tp.remoteSettings.reset();
    tp.install();
    CloudSettings::sync(true);
    EXPECT_EQ(MainThreadQueue::shared().drain(), 1u);
    EXPECT_EQ(PrefsCodec::GetLong("ask_for_notifications"), 2);
    EXPECT_EQ(CloudSettings::getVisitThreshold(), 50.0f);
}

TEST_F(Sync, WithoutAPermissionHookTheStepOnlyStoresTheCounter) {
    CloudSettings::setNotificationPermissionRequest(nullptr);
    LogCapture log;
    CloudSettings::sync(true);
    MainThreadQueue::shared().drain();
    EXPECT_EQ(PrefsCodec::GetLong("ask_for_notifications"), 2);
    EXPECT_TRUE(log.contains("permission"));
}

}  // namespace
}  // namespace pawvilla
