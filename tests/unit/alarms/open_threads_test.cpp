// OpenThreads: work runs elsewhere and the caller goes on at once, and the
// wait for it ends when the work does, at its bound, or when the program ends.
#include "alarms/open_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "fakes/fake_message_pump.h"
#include "fakes/real_time_pump.h"

namespace {

using namespace std::chrono_literals;

TEST(OpenThreads, StartReturnsBeforeTheWorkAndTheWaitEndsWithIt) {
    OpenThreads threads;
    std::promise<void> release;
    std::atomic<bool> done = false;
    threads.Start([gate = release.get_future().share(), &done] {
        gate.wait();
        std::this_thread::sleep_for(100ms);
        done = true;
    });
    EXPECT_FALSE(done) << "Start waited for the work";
    release.set_value();
    RealTimePump pump;
    EXPECT_TRUE(threads.WaitForAll(5000, pump));
    EXPECT_TRUE(done);
    EXPECT_GT(pump.dispatches, 1) << "no messages dispatched while waiting";
}

TEST(OpenThreads, WaitsForEveryWorkStarted) {
    OpenThreads threads;
    std::atomic<int> done = 0;
    for (auto delay : {150ms, 50ms, 100ms})
        threads.Start([delay, &done] {
            std::this_thread::sleep_for(delay);
            ++done;
        });
    RealTimePump pump;
    EXPECT_TRUE(threads.WaitForAll(5000, pump));
    EXPECT_EQ(done, 3);
}

// An open hanging on a network share must not hold the caller for longer
// than the bound, nor a program that is ending at all.
TEST(OpenThreads, GivesUpAtTheBoundOrWhenTheProgramEnds) {
    for (const bool ending : {false, true}) {
        OpenThreads threads;
        std::promise<void> release;
        threads.Start([gate = release.get_future().share()] { gate.wait(); });
        FakeMessagePump pump;
        pump.ending = ending;
        EXPECT_FALSE(threads.WaitForAll(200, pump));
        EXPECT_EQ(pump.now, ending ? 0u : 200u) << "ending " << ending;
        release.set_value();
        RealTimePump realTime;
        EXPECT_TRUE(threads.WaitForAll(5000, realTime));
    }
}

TEST(OpenThreads, NothingStartedNeedsNoWait) {
    OpenThreads threads;
    FakeMessagePump pump;
    EXPECT_TRUE(threads.WaitForAll(200, pump));
    EXPECT_EQ(pump.dispatches, 0);
}

}  // namespace
