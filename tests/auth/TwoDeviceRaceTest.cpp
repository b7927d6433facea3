// Two computers signed in to one account buy at the same moment, over and over, against the real
// service on loopback: every round, both purchases end up in the cloud and on both computers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "game/auth/AuthController.h"
#include "game/auth/CloudSaves.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/MainThreadQueue.h"
#include "game/data/PrefsCodec.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/GoodsRegistration.h"
#include "game/goods/ItemWithCells.h"
#include "hosts/cloud/CloudService.h"
#include "hosts/cloud/SqliteCloudStorage.h"
#include "platform/Platform.h"
#include "platform/cloud/ServiceCloud.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TempDir.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

using nlohmann::json;

// One simulated computer: its own game state, store and cloud session. Members are destroyed in
// reverse order, so the saves go before the cloud and platform.
struct Device {
    GameContext context;
    Platform platform;
    std::shared_ptr<ServiceCloud> cloud;
    std::unique_ptr<CloudSaves> saves;
};

// Runs `f` as the device: its game state and its platform.
template <class F>
void as(Device& d, F f) {
    // The context is tied to this scope, but the platform stays installed until the next call
    // replaces it. Code that depends on a device must therefore run inside as().
    GameContextScope scope(d.context);
    installPlatform(d.platform);
    f();
}

TEST(TwoDeviceRace, TwoComputersBuyingAtOnceKeepEveryItem) {
    ASSERT_TRUE(cloud::initCredentials());
    TempDir dir;
    auto storage = std::make_shared<cloud::SqliteCloudStorage>(dir.file("cloud.db"));
    cloud::ServiceOptions options;
    options.passwordCost = cloud::PasswordCost::minimal();
    // Atomic, so the log callback can count from any thread the service calls it on.
    std::atomic<int> staleWrites{0};
    options.log = [&](const std::string& line) {
        // 412 is the HTTP status for a failed precondition, here a write whose version is out of
        // date. The spaces keep it from matching digits inside a longer number.
        if (line.rfind("PUT ", 0) == 0 && line.find(" 412 ") != std::string::npos) ++staleWrites;
    };
    cloud::CloudService service(storage, options);
    std::string why;
    // Port 0 lets the system pick a free one, so the real number is asked for after the start.
    ASSERT_TRUE(service.start("127.0.0.1", 0, &why)) << why;
    const std::string url = "http://127.0.0.1:" + std::to_string(service.port());

    TestEngine engine(std::filesystem::path(PAWVILLA_SOURCE_DIR) / "tests/goods/fixtures");
    registerGoodsComponents(engine->componentRegistry());
    Device devices[2];
    std::vector<std::string> catalogue;
    for (int i = 0; i < 2; ++i) {
        Device& d = devices[i];
        // Each device gets its own session file, so the two sign in separately although the
        // account is the same.
        d.cloud = std::make_shared<ServiceCloud>(
            ServiceCloud::Options{url, dir.file("session" + std::to_string(i)), ""});
        d.platform.store = std::make_shared<MemoryKeyValueStore>();
        d.platform.clock = engine.clock;
        d.platform.signIn = d.cloud;
        d.platform.cloud = d.cloud;
        as(d, [&] {
            GoodsCatalogue::reset();
            d.saves = std::make_unique<CloudSaves>();
            // Makes a purchase start a sync on this device. The hook keeps a reference to the
            // device, so the array must stay in place while purchases are made.
            goodsHooks().updateCloudCopy = [&d] { d.saves->updateCloudSaves(); };
            if (catalogue.empty())
                for (const auto& item : GameState::getAllItems()) catalogue.push_back(item->id);
            // Both sign in to one account, as a player on two computers.
            std::promise<SignInResult> signedIn;
            d.cloud->signInWithAccount({"racer", "two-computers"},
                                       [&](SignInResult r) { signedIn.set_value(r); });
            // Blocks this thread until the answer comes, so the callback must not depend on the
            // main-thread queue, which nobody drains here.
            const SignInResult r = signedIn.get_future().get();
            ASSERT_EQ(r.outcome, SignInResult::Outcome::SignedIn) << r.error;
            AuthController::setUserId(AuthController::userIdFor(r.userId));
        });
    }
    // The pairs chosen below need two different items, and the formula divides by the count less
    // one.
    ASSERT_GE(catalogue.size(), 3u);
    std::string saveId;
    as(devices[0], [&] { saveId = AuthController::getUserId(); });
    const std::string path = "users_saves/" + saveId;

    // Plays the main loop of both computers in turn on this thread: run the queued completions,
    // then let the saves take their next step. It ends with the first pass in which neither is
    // busy, or returns false once ten seconds have passed.
    auto settle = [&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            bool busy = false;
            for (Device& d : devices)
                as(d, [&] {
                    MainThreadQueue::shared().drain();
                    d.saves->update();
                    busy = busy || d.saves->busy();
                });
            if (!busy) return true;
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::yield();
        }
    };
    auto owned = [&](Device& d) {
        std::vector<std::string> out;
        as(d, [&] { out = PrefsCodec::GetStringArray("bought_items"); });
        // Each device lists its own purchase first, so the orders differ and the lists are sorted
        // before comparing.
        std::sort(out.begin(), out.end());
        return out;
    };

    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const size_t n = catalogue.size();
        // The second index is 1 to n - 1 places after the first, so the two never coincide. With
        // three items, round 4 takes index 1 and then (4 + 1 + 1) % 3 = 0. The pairs repeat after
        // n * (n - 1) rounds, six for three items.
        std::vector<std::string> bought{
            catalogue[size_t(round) % n],
            catalogue[(size_t(round) + 1 + size_t(round / int(n)) % (n - 1)) % n]};
        // A fresh start for the round: nothing owned anywhere.
        for (Device& d : devices) as(d, [] { PrefsCodec::SetStringArray("bought_items", {}); });
        // Written straight to the storage with its current version, so it is accepted. The version
        // keeps rising from round to round.
        ASSERT_TRUE(storage->writeDocument(path, "{}", storage->readDocument(path).version));

        // Both buy at the same moment: both reads are on their way before either merges.
        as(devices[0], [&] { GameState::addBoughtItem(bought[0]); });
        as(devices[1], [&] { GameState::addBoughtItem(bought[1]); });
        ASSERT_TRUE(settle()) << "the two computers did not settle";

        std::sort(bought.begin(), bought.end());
        // Read from the storage and not through a device, so a mistake in the client cannot hide a
        // lost item.
        const json cloudCopy = json::parse(*storage->readDocument(path).json);
        std::vector<std::string> inCloud = cloudCopy["items"];
        std::sort(inCloud.begin(), inCloud.end());
        // A plain last-writer-wins save would leave one item here.
        ASSERT_EQ(inCloud, bought);
        // The next start of each brings the other's purchase home.
        for (Device& d : devices) as(d, [&] { d.saves->updateCloudSaves(); });
        ASSERT_TRUE(settle());
        for (Device& d : devices) ASSERT_EQ(owned(d), bought);
    }
    // The race was real: writes were refused as stale and merged again.
    EXPECT_GT(staleWrites.load(), 0);
    std::cout << "stale writes merged again: " << staleWrites.load() << " in 200 rounds\n";
    for (Device& d : devices) d.cloud.reset();
    // Replaces the last device's platform, which would otherwise stay installed after the test.
    installPlatform(Platform{});
}

}  // namespace
}  // namespace pawvilla
