/*
 * Checks how the device's stored purchases and the cloud record are merged, and when that merge
 * may run. Most tests fill the stored lists with own(), set the user, seed a document in the fake
 * cloud, call updateCloudSaves() and then run frames, because results are handled on later frames.
 * They then compare both sides and the fake's counts of reads and writes. Sign-in tests also
 * follow the user id into storage and analytics.
 */
#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "game/auth/SavedItems.h"
#include "game/data/GameState.h"
#include "game/data/MainThreadQueuePump.h"
#include "game/data/SceneNames.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "tests/auth/AuthFixture.h"

namespace pawvilla {
namespace {

using nlohmann::json;

// The stored form of the provider id "acct-1": a prefix, then the id without its hyphen. The same
// string names the document under users_saves/.
const char* kUser = "Pawvilla_acct1";

// Basket is on both sides and must appear once. The device's order comes first, and the cloud adds
// what is new, here Lamp.
TEST_F(AuthTest, DeviceAndCloudBothEndWithTheUnionDeviceEntriesFirst) {
    own({"Basket", "Sofa"});
    signedInAs(kUser);
    cloud->documents["users_saves/Pawvilla_acct1"] = {R"({"items":["Basket","Lamp"],"levels":[]})", 4};
    auth->updateCloudSaves();
    frames();

    const std::vector<std::string> all{"Basket", "Sofa", "Lamp"};
    EXPECT_EQ(stored("bought_items"), all);
    const json written = json::parse(cloudJson(kUser));
    EXPECT_EQ(written["items"], json(all));
    // The cloud record has no rooms and own() was given none, so this room comes from the device
    // without the test buying it.
    EXPECT_EQ(written["levels"], json::parse(R"(["TwoStoriedHouseScene"])"));
    // The record holds the provider's id, not the prefixed name used in the document path.
    EXPECT_EQ(written["UserIID"], "acct-1");
    // The fake raises the version by one for each accepted write, so 5 means exactly one write on
    // top of version 4.
    EXPECT_EQ(cloud->documents["users_saves/Pawvilla_acct1"].version, 5);
    // The record keeps its field order.
    EXPECT_EQ(cloudJson(kUser).find("\"UserIID\""), 1u);
    // Order is checked on the raw text, because a parsed json object sorts its keys and would hide
    // a change.
    EXPECT_LT(cloudJson(kUser).find("\"items\""), cloudJson(kUser).find("\"levels\""));
    EXPECT_LT(cloudJson(kUser).find("\"levels\""), cloudJson(kUser).find("\"expanded_levels\""));
    EXPECT_FALSE(auth->saves().needToSync());
}

// A second room, or one expanded room, is enough to count as returning. The third case has just
// the unexpanded first room and must keep its hints unseen and its tutorial notification planned.
TEST_F(AuthTest, AReturningPlayerWithMoreRoomsIsNotIntroducedToTheRoomShopAgain) {
    struct Case {
        const char* cloudLevels;
        const char* cloudExpanded;
        bool returning;
    };
    for (const Case c : {Case{R"(["TwoStoriedHouseScene","GardenScene"])", "[]", true},
                         Case{R"(["TwoStoriedHouseScene"])", R"(["TwoStoriedHouseScene"])", true},
                         Case{R"(["TwoStoriedHouseScene"])", "[]", false}}) {
        SCOPED_TRACE(c.cloudLevels + std::string(" ") + c.cloudExpanded);
        // Each case starts from a reset platform, so the fake cloud is set as both services again,
        // as the fixture's constructor did.
        tp.reset();
        platform().signIn = cloud;
        platform().cloud = cloud;
        signedInAs(kUser);
        // Planned beforehand so that its removal can be seen. Without it, the returning cases
        // would find no notification even if the merge removed nothing.
        NotificationPlanner::saveNotifications(
            {NotificationPlanner::getInteriorTutorialPush(tp.clock->now())});
        cloud->documents["users_saves/Pawvilla_acct1"] = {std::string(R"({"items":[],"levels":)") +
                                                              c.cloudLevels + R"(,"expanded_levels":)" +
                                                              c.cloudExpanded + "}",
                                                          1};
        auth->updateCloudSaves();
        frames();

        // True for the first case alone, the one whose cloud list names the garden.
        EXPECT_EQ(GameState::isLevelBought("GardenScene"),
                  std::string(c.cloudLevels).find("Garden") != std::string::npos);
        EXPECT_EQ(GameState::isHintShown("NewInteriors"), c.returning);
        EXPECT_EQ(GameState::isHintShown("HintInteriorShopExists"), c.returning);
        bool planned = false;
        for (const auto& n : NotificationPlanner::getSavedNotifications())
            planned = planned || n.type == NotificationType::InteriorTutorial;
        EXPECT_EQ(planned, !c.returning);
    }
}

TEST_F(AuthTest, AnAccountSignInStoresTheProviderIdWithOnlyLettersAndDigits) {
    EXPECT_EQ(AuthController::userIdFor("001234.ab-cd.56"), "Pawvilla_001234abcd56");
    cloud->nextSignIn = {SignInResult::Outcome::SignedIn, "001234.ab-cd.56", ""};
    std::vector<bool> results;
    auto listening = auth->onAuthResult().subscribe([&](bool ok) { results.push_back(ok); });
    auth->authWithAccount({"mika", "purr-purr-9"});
    frames();
    EXPECT_EQ(AuthController::getUserId(), "Pawvilla_001234abcd56");
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(tp.analytics->userId(), "Pawvilla_001234abcd56");
    // The sign-in reads the cloud at once, and the first merge writes the device's lists there.
    EXPECT_EQ(cloud->reads, 1);
    EXPECT_FALSE(cloudJson("Pawvilla_001234abcd56").empty());

    // A refused sign-in must report false and keep the earlier user id, so a mistyped password
    // does not sign the player out.
    cloud->nextSignIn = {SignInResult::Outcome::Failed, "", "wrong account name or password"};
    auth->authWithAccount({"mika", "wrong"});
    frames();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(auth->lastError(), "wrong account name or password");
    EXPECT_EQ(AuthController::getUserId(), "Pawvilla_001234abcd56");
}

TEST_F(AuthTest, SignedOutNothingReachesTheCloudAndAnalyticsGetsAnAnonymousId) {
    // Both purchases and the resume are moments that could start a sync. With no user id stored,
    // none of them may touch the cloud.
    GameState::addBoughtItem("Sofa");
    GameState::buyLevel("GardenScene");
    auth->onResume();
    frames();
    EXPECT_EQ(cloud->reads, 0);
    EXPECT_EQ(cloud->writes, 0);

    AuthController::updateUserId();
    frames();
    EXPECT_EQ(tp.analytics->userId(), "anon-7");
    EXPECT_EQ(AuthController::getUserId(), "");  // the anonymous id is never stored

    signedInAs(kUser);
    AuthController::updateUserId();
    EXPECT_EQ(tp.analytics->userId(), kUser);
    GameState::addBoughtItem("Lamp");
    frames();
    // The count was still 0 before this purchase, so one purchase while signed in makes one read.
    EXPECT_EQ(cloud->reads, 1);
}

// Two ways of having no answer: the read fails, or its completion stays in the fake's queue.
// Treating either as an empty cloud would overwrite Lamp with the device's list.
TEST_F(AuthTest, AFailedOrUnfinishedReadMergesNothingAndWritesNothing) {
    own({"Sofa"});
    signedInAs(kUser);
    cloud->documents["users_saves/Pawvilla_acct1"] = {R"({"items":["Lamp"]})", 2};
    cloud->failReads = true;
    auth->updateCloudSaves();
    frames();
    EXPECT_EQ(cloud->writes, 0);
    EXPECT_EQ(stored("bought_items"), std::vector<std::string>{"Sofa"});

    cloud->failReads = false;
    cloud->holdReads = true;
    auth->updateCloudSaves();
    frames(20);
    // The read is still waiting after 20 frames, and a read without a result must not mark a merge
    // as due.
    EXPECT_FALSE(auth->saves().needToSync());
    EXPECT_EQ(cloud->writes, 0);
    EXPECT_EQ(cloud->documents["users_saves/Pawvilla_acct1"].json, R"({"items":["Lamp"]})");
}

TEST_F(AuthTest, ReadsArrivingWhileTheLoaderRunsAreMergedAndWrittenOnlyOnceTheRoomIsOpen) {
    // The loader may still be reading the item catalogue, and the merge keeps only the goods it
    // knows: nothing reaches the cloud before the room opens.
    auto withPump = [](Scene& s) {
        s.root().createChild("MainThreadQueue").addComponent<MainThreadQueuePump>();
    };
    // The controller from the fixture's first scene is used again after this change of scene and
    // the next one.
    engine->openScene(withPump, SceneNames::loader);
    frames(2);
    ASSERT_EQ((*engine)->currentSceneName(), SceneNames::loader);
    own({"Basket", "Sofa"});
    signedInAs(kUser);
    cloud->documents["users_saves/Pawvilla_acct1"] = {R"({"items":["Lamp"],"levels":[]})", 4};
    auth->updateCloudSaves();
    // Enough frames for the read to finish and be handled. The merge must then wait, so neither
    // side changes yet.
    frames(20);
    EXPECT_EQ(cloud->reads, 1);
    EXPECT_EQ(cloud->writes, 0);
    EXPECT_EQ(stored("bought_items"), (std::vector<std::string>{"Basket", "Sofa"}));

    engine->openScene(withPump, "TwoStoriedHouseScene");
    frames();
    EXPECT_EQ(cloud->writes, 1);
    EXPECT_EQ(stored("bought_items"), (std::vector<std::string>{"Basket", "Sofa", "Lamp"}));
}

TEST_F(AuthTest, ACloudValueThatIsNoRecordMergesAsEmptyAndGetsTheDeviceLists) {
    // Covers text that is not JSON, a string in place of a list, a top-level array and a list with
    // a number in it. Lamp in the second value must not be picked up.
    for (const char* bad : {"not json at all", R"({"items":"Lamp"})", R"([1,2,3])", R"({"items":[7]})"}) {
        SCOPED_TRACE(bad);
        own({"Basket", "Sofa"});
        signedInAs(kUser);
        cloud->documents["users_saves/Pawvilla_acct1"] = {bad, 3};
        auth->updateCloudSaves();
        frames();
        EXPECT_EQ(stored("bought_items"), (std::vector<std::string>{"Basket", "Sofa"}));
        EXPECT_EQ(json::parse(cloudJson(kUser))["items"], json::parse(R"(["Basket","Sofa"])"));
    }
}

TEST_F(AuthTest, AStaleWriteReadsAgainAndKeepsTheOtherDevicesGoods) {
    own({"Basket"});
    signedInAs(kUser);
    cloud->documents["users_saves/Pawvilla_acct1"] = {R"({"items":["Sofa"]})", 1};
    cloud->holdReads = true;
    auth->updateCloudSaves();
    // Another computer writes between our read and our write.
    cloud->releaseHeld();
    cloud->documents["users_saves/Pawvilla_acct1"] = {R"({"items":["Sofa","Lamp"]})", 2};
    // Must be off before the frames run, or the second read would be held as well and the merge
    // would never finish.
    cloud->holdReads = false;
    // The write expects version 1, finds 2 and is refused. A new read brings Lamp, and the second
    // write is accepted as version 3.
    frames(6);
    EXPECT_EQ(stored("bought_items"), (std::vector<std::string>{"Basket", "Sofa", "Lamp"}));
    EXPECT_EQ(json::parse(cloudJson(kUser))["items"], json::parse(R"(["Basket","Sofa","Lamp"])"));
    EXPECT_EQ(cloud->documents["users_saves/Pawvilla_acct1"].version, 3);
    EXPECT_FALSE(auth->saves().busy());
}

TEST(SavedItemsRecord, ReadsWhatItWritesAndRefusesOtherShapes) {
    SavedItems r{std::string("u1"), {"A", "B"}, {"L"}, {}};
    auto back = SavedItems::parse(r.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->UserIID, r.UserIID);
    EXPECT_EQ(back->items, r.items);
    EXPECT_EQ(back->levels, r.levels);
    // A record without a user writes null, while a number in that field is refused below. Missing
    // fields are accepted, so an empty object still parses.
    EXPECT_EQ(SavedItems{}.toJson(), R"({"UserIID":null,"items":[],"levels":[],"expanded_levels":[]})");
    EXPECT_FALSE(SavedItems::parse(R"({"UserIID":5})"));
    EXPECT_TRUE(SavedItems::parse(R"({})"));
}

}  // namespace
}  // namespace pawvilla
