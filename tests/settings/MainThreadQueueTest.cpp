/*
 * Checks a queue that takes actions from several threads and runs them on the thread that calls
 * drain. Actions wait until that call, run in the order they were added, and drain returns how
 * many it processed, including those that threw. Each test builds its own queue, so no action
 * carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/data/MainThreadQueue.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

TEST(MainThreadQueue, ActionsFromManyThreadsAllRunOnTheDrainingThreadInTheirOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 8;
    constexpr int kEach = 500;
    const auto mainId = std::this_thread::get_id();
    std::map<int, std::vector<int>> seen;  // touched only by the draining thread
    std::atomic<int> offThread{0};
    std::atomic<bool> producing{true};

    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // t and i are copied because the action may run after the loop has moved on.
                queue.EnqueueAction([&, t, i] {
                    if (std::this_thread::get_id() != mainId) ++offThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
    // Drain while the producers are still adding, the way frames run during a fetch.
    std::thread stopper([&] {
        // Joining on a separate thread leaves this one free to drain. The flag falls only after
        // the last producer has finished, so nothing is added later.
        for (auto& p : producers) p.join();
        producing = false;
    });
    size_t ran = 0;
    while (producing) ran += queue.drain();
    stopper.join();
    // Picks up actions that were added after the loop's last drain, which brings the total to 8 *
    // 500 = 4000.
    ran += queue.drain();

    EXPECT_EQ(ran, size_t(kThreads * kEach));
    EXPECT_EQ(offThread, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kEach)) << t;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    EXPECT_EQ(queue.size(), 0u);
}

TEST(MainThreadQueue, AnActionQueuedByARunningActionRunsInTheSameDrain) {
    MainThreadQueue queue;
    std::vector<std::string> order;
    queue.EnqueueAction([&] {
        order.push_back("first");
        // Would deadlock if the lock were held while an action runs.
        queue.EnqueueAction([&] { order.push_back("queued by first"); });
    });
    queue.EnqueueAction([&] { order.push_back("second"); });
    // Two actions are queued here and one by the first action; that one goes to the back, behind
    // "second".
    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "queued by first"}));
    EXPECT_EQ(queue.drain(), 0u);
}

TEST(MainThreadQueue, AFailingActionIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    MainThreadQueue queue;
    int ran = 0;
    queue.EnqueueAction([&] { ++ran; });
    queue.EnqueueAction([] { throw std::runtime_error("bad served value"); });
    queue.EnqueueAction([&] { ++ran; });
    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.contains("bad served value"));
}

TEST(MainThreadQueue, NothingRunsBeforeTheDrainAndClearDropsActions) {
    MainThreadQueue queue;
    int ran = 0;
    queue.EnqueueAction([&] { ++ran; });
    queue.EnqueueAction(nullptr);  // ignored
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(queue.size(), 1u);
    queue.clear();
    EXPECT_EQ(queue.drain(), 0u);
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace pawvilla
