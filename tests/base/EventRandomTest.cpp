/*
 * Checks two small building blocks: Event, whose handlers live as long as their Subscription, and
 * the seeded generator Random. The event tests record calls in a list and compare its exact order,
 * including when handlers change the subscriptions during a raise. The random tests use fixed
 * seeds, so even the statistical one gives the same result on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Random.h"

namespace pawvilla {
namespace {

TEST(Event, SubscriptionUnsubscribesWhenItGoesAway) {
    Event<int> changed;
    std::vector<std::string> calls;
    Subscription kept = changed.subscribe([&](int v) { calls.push_back("kept " + std::to_string(v)); });
    {
        Subscription scoped =
            changed.subscribe([&](int v) { calls.push_back("scoped " + std::to_string(v)); });
        changed(1);
    }
    changed(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept 1", "scoped 1", "kept 2"}));
    EXPECT_EQ(changed.size(), 1u);

    // Moving a subscription hands over the duty; the moved-from one unsubscribes nothing.
    Subscription moved = std::move(kept);
    kept.reset();
    changed(3);
    EXPECT_EQ(calls.back(), "kept 3");
    // The last recorded call must still be "kept 3" after the next raise, which shows that this
    // reset, unlike the one on the moved-from object, really unsubscribed.
    moved.reset();
    changed(4);
    EXPECT_EQ(calls.back(), "kept 3");
    EXPECT_EQ(changed.size(), 0u);
}

TEST(Event, HandlersMayUnsubscribeAndSubscribeWhileItIsRaised) {
    Event<> raised;
    std::vector<std::string> calls;
    // Declared ahead of the handlers that capture them by reference, and after the event, so they
    // are destroyed before it.
    Subscription first, second, third, late;
    first = raised.subscribe([&] {
        calls.push_back("first");
        // The lines below still use this lambda's captures, so the event has to keep a running
        // handler alive after its subscription is gone.
        first.reset();  // itself
        third.reset();  // one that has not run yet in this raise
        late = raised.subscribe([&] { calls.push_back("late"); });
    });
    second = raised.subscribe([&] { calls.push_back("second"); });
    third = raised.subscribe([&] { calls.push_back("third"); });

    // A handler removed during a raise is skipped if its turn has not come, and one added during
    // it waits for the next raise: "third" never runs and "late" first runs in the second round.
    raised();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    raised();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "late"}));
}

TEST(Random, ShuffleIsAPermutation) {
    Random random(42);
    // Sizes 0 and 1 leave nothing to swap and must pass through unharmed.
    for (size_t n : {0u, 1u, 2u, 7u, 100u}) {
        std::vector<int> list(n);
        std::iota(list.begin(), list.end(), 0);
        random.shuffle(list);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(n);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(sorted, expected) << n;
    }
}

TEST(Random, SameSeedSameSequence) {
    auto shuffled = [](uint64_t seed) {
        Random r(seed);
        std::vector<int> list(30);
        std::iota(list.begin(), list.end(), 0);
        r.shuffle(list);
        std::vector<int> draws;
        // Drawing after the shuffle also compares the state the shuffle left the generator in.
        for (int i = 0; i < 5; ++i) draws.push_back(r.range(0, 1000));
        list.insert(list.end(), draws.begin(), draws.end());
        return list;
    };
    EXPECT_EQ(shuffled(7), shuffled(7));
    EXPECT_NE(shuffled(7), shuffled(8));

    Random a(99), b(5);
    // Reseeding must replace the state completely, leaving no trace of the first seed 5.
    b.seed(99);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1 << 30), b.range(0, 1 << 30));
}

TEST(Random, ShuffleDrawsEveryOrderAlike) {
    // 3 elements have 6 orders; a swap range off by one would miss some (never leaving an element
    // in place) or favour others.
    Random random(2026);
    std::map<std::vector<int>, int> seen;
    const int rounds = 6000;
    for (int i = 0; i < rounds; ++i) {
        std::vector<int> list{0, 1, 2};
        random.shuffle(list);
        ++seen[list];
    }
    // An order that never came up has no entry in the map, so the loop below could not notice it.
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // Each order is expected 6000 / 6 = 1000 times with a standard deviation of about 29, so
        // the margin of 150 is some five deviations wide.
        EXPECT_GT(count, 850) << order[0] << order[1] << order[2];
        EXPECT_LT(count, 1150) << order[0] << order[1] << order[2];
    }
}

TEST(Random, RangesStayInBounds) {
    Random random(3);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is exclusive for integers, so -2 to 3 yields five values; the float
        // overload is allowed to reach its upper bound.
        int v = random.range(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
        sawMin |= v == -2;
        sawMaxMinusOne |= v == 2;
        float f = random.range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
        double d = random.value();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(random.range(5, 5), 5);
    // An empty or reversed range returns its first argument instead of failing.
    EXPECT_EQ(random.range(5, 2), 5);
    EXPECT_EQ(random.range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace pawvilla
