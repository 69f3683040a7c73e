// Waiting for the busy mark: through a drag's hold, never inside the tick's
// own run, and never once the program is ending.
#include "platform/busy_mark.h"

#include <gtest/gtest.h>

#include "fakes/fake_message_pump.h"

namespace {

TEST(WaitForBusyMark, WaitsUntilADragLetsGo) {
    BusyMark busy;
    busy.holder = BusyHolder::Drag;
    FakeMessagePump pump;
    pump.onDispatch = [&] {
        if (pump.dispatches == 5) busy.Clear();
    };
    EXPECT_TRUE(WaitForBusyMark(busy, pump));
    EXPECT_FALSE(busy.Held());
}

TEST(WaitForBusyMark, GivesUpInsideTheTickAndOnceTheProgramIsEnding) {
    BusyMark busy;
    FakeMessagePump pump;
    busy.holder = BusyHolder::Tick;
    EXPECT_FALSE(WaitForBusyMark(busy, pump));

    // A close request came while a press waited for a drag: the release will
    // never be dispatched, so the wait must end.
    busy.holder = BusyHolder::Drag;
    pump.ending = true;
    EXPECT_FALSE(WaitForBusyMark(busy, pump));
    EXPECT_EQ(busy.holder, BusyHolder::Drag);
}

}  // namespace
