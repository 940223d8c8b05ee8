/*
 * Checks the order in which an event calls its handlers and what happens when the list changes or
 * a handler throws during a raise. Removal takes effect at once, even in the middle of a raise,
 * while an addition waits for the next one. Tokens identify single handlers, and Subscriptions
 * ties a group of them to a scope.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Event;
using engine::EventToken;

TEST(EventTest, HandlersRunInSubscriptionOrderAndEmptyRaiseIsHarmless) {
    Event<int> e;
    e.Raise(1);  // nobody listening
    std::vector<std::string> calls;
    e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(EventTest, UnsubscribingDuringRaiseSkipsTheRemovedAndKeepsTheRest) {
    Event<> e;
    std::vector<int> calls;
    // Declared ahead of the handlers, which capture them by reference and read them only once
    // Raise runs, when both are assigned.
    EventToken second, self;
    e.Subscribe([&] {
        calls.push_back(1);
        e.Unsubscribe(second);  // a later handler goes away mid-raise
    });
    second = e.Subscribe([&] { calls.push_back(2); });
    self = e.Subscribe([&] {
        calls.push_back(3);
        e.Unsubscribe(self);  // and one removes itself
    });
    e.Subscribe([&] { calls.push_back(4); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));
}

TEST(EventTest, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
    Event<> e;
    int late = 0;
    bool added = false;
    e.Subscribe([&] {
        if (!added) {
            // The flag limits the additions to the first raise, so the second one runs exactly 100
            // late handlers.
            added = true;
            // Many additions force the storage to grow while this handler runs.
            for (int i = 0; i < 100; ++i) e.Subscribe([&] { ++late; });
        }
    });
    e.Raise();
    EXPECT_EQ(late, 0);
    e.Raise();
    EXPECT_EQ(late, 100);
}

TEST(EventTest, SubscriptionsResetRemovesAll) {
    Event<int> e;
    int n = 0;
    {
        // Leaving this block destroys subs and removes both handlers; the event is declared
        // outside and outlives it.
        engine::Subscriptions subs;
        subs.Add(e, [&](int) { ++n; });
        subs.Add(e, [&](int) { ++n; });
        e.Raise(0);
        EXPECT_EQ(n, 2);
    }
    e.Raise(0);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(e.Empty());
}

TEST(EventTest, ThrowingHandlerLeavesTheEventUsable) {
    Event<> e;
    int calls = 0;
    EventToken bad = e.Subscribe([] { throw 1; });
    e.Subscribe([&] { ++calls; });
    // The exception reaches the caller and cuts this raise short: the counting handler runs only
    // in the later raise, hence the final count of 1.
    EXPECT_THROW(e.Raise(), int);
    e.Unsubscribe(bad);
    EXPECT_EQ(e.HandlerCount(), 1u);
    e.Raise();
    EXPECT_EQ(calls, 1);
}
