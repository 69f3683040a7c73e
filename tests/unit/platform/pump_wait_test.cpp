// PumpWait: how long it lasts, how often it lets messages through, and
// that the time of day does not matter to it.
#include "platform/pump_wait.h"

#include <gtest/gtest.h>

#include "fakes/fake_message_pump.h"

namespace {

TEST(PumpWait, ZeroDispatchesOnceAndReturns) {
    FakeMessagePump pump;
    PumpWait(0, pump);
    EXPECT_EQ(pump.dispatches, 1);
    EXPECT_EQ(pump.waits, 0);
}

TEST(PumpWait, LastsItsLengthAndNeverWaitsPastIt) {
    FakeMessagePump pump;
    pump.now = 1000;
    PumpWait(10, pump);
    EXPECT_EQ(pump.now, 1010u);
    EXPECT_EQ(pump.longestWait, 10u);
    EXPECT_EQ(pump.dispatches, pump.waits + 1);
}

TEST(PumpWait, AcrossMidnightLastsItsFullLength) {
    // Begun at 23:59:59.995 of a day: the monotonic count simply goes on.
    FakeMessagePump pump;
    const uint64_t justBeforeMidnight = (24ull * 3600 * 1000) - 5;
    pump.now = justBeforeMidnight;
    pump.step = 1;
    PumpWait(10, pump);
    EXPECT_EQ(pump.now, justBeforeMidnight + 10);
}

}  // namespace
