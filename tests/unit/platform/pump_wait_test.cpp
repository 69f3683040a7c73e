#include "platform/pump_wait.h"

#include <gtest/gtest.h>

namespace {

// A monotonic clock that the test moves; each wait advances it by a step.
class FakePump : public MessagePump {
public:
    void DispatchPending() override { ++dispatches; }
    uint64_t MonotonicMilliseconds() override { return now; }
    void WaitForMessage(uint64_t milliseconds) override {
        ++waits;
        longestWait = std::max(longestWait, milliseconds);
        now += std::min<uint64_t>(milliseconds, step);
    }
    uint64_t now = 0;
    uint64_t step = 3;
    int dispatches = 0;
    int waits = 0;
    uint64_t longestWait = 0;
};

TEST(PumpWait, ZeroDispatchesOnceAndReturns) {
    FakePump pump;
    PumpWait(0, pump);
    EXPECT_EQ(pump.dispatches, 1);
    EXPECT_EQ(pump.waits, 0);
}

TEST(PumpWait, LastsItsLengthAndNeverWaitsPastIt) {
    FakePump pump;
    pump.now = 1000;
    PumpWait(10, pump);
    EXPECT_EQ(pump.now, 1010u);
    EXPECT_EQ(pump.longestWait, 10u);
    EXPECT_EQ(pump.dispatches, pump.waits + 1);
}

TEST(PumpWait, AcrossMidnightLastsItsFullLength) {
    // Begun at 23:59:59.995 of a day: the monotonic count simply goes on.
    FakePump pump;
    const uint64_t justBeforeMidnight = (24ull * 3600 * 1000) - 5;
    pump.now = justBeforeMidnight;
    pump.step = 1;
    PumpWait(10, pump);
    EXPECT_EQ(pump.now, justBeforeMidnight + 10);
}

}  // namespace
