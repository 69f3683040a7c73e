/*
 * Feeds Tick made-up clock readings and checks which duties it calls and in what order.
 * RecordingDuties turns the calls into short strings, and Take empties that list so that a step
 * sees just the calls made since the last one. The second last run decides whether the gate opens
 * for a new reading, Start asks for the first tick block, and the shared BusyMark can make a run
 * do nothing at all.
 */
#include "app/tick.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// Numbers are logged without padding, so midnight reads "0:0". Milliseconds are left out of the
// strings; tests that care about them compare the stored angles.
class RecordingDuties : public TickDuties {
public:
    void UpdateTrayTooltip(uint16_t h, uint16_t m) override { log("hint " + hm(h, m)); }
    void CheckAlarms(const ClockReading& r) override {
        log("alarms " + hm(r.hour, r.minute) + ":" + std::to_string(r.second) + " d" +
            std::to_string(r.day) + " m" + std::to_string(r.month) + " w" + std::to_string(r.dayOfWeek));
    }
    void CheckChimes(uint16_t h, uint16_t m, uint16_t s) override {
        // Throws before logging, so a failed chime leaves no entry, while the tooltip and alarm
        // calls made before it do.
        if (throwInChimes) throw std::runtime_error("no sound device");
        log("chimes " + hm(h, m) + ":" + std::to_string(s));
    }
    void TurnHands(const HandAngles& a, bool red) override {
        angles = a;
        log(red ? "hands red" : "hands");
    }
    void RedrawInfoPanel() override { log("panel"); }
    void ShowHands(bool red) override { log(red ? "show red" : "show"); }
    void HideTaskbarButton() override { log("taskbar"); }
    void SetTimerInterval(unsigned ms) override { log("interval " + std::to_string(ms)); }
    void PlayClick() override { log("click"); }

    // Hands over the calls so far and leaves an empty list behind.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    HandAngles angles;
    bool throwInChimes = false;

private:
    static std::string hm(uint16_t h, uint16_t m) { return std::to_string(h) + ":" + std::to_string(m); }
    void log(std::string s) { calls.push_back(std::move(s)); }
};

// The default date is the 14th of December with day of the week 2, which the panel shows as
// Monday: the days count from Sunday as 1.
ClockReading at(uint16_t h, uint16_t m, uint16_t s, uint16_t ms = 0, uint8_t day = 14,
                uint8_t month = 12, uint8_t dayOfWeek = 2) {
    return {h, m, s, ms, day, month, dayOfWeek};
}

class TickTest : public testing::Test {
protected:
    // A tick past its first run, on the given reading.
    void settle(const ClockReading& reading) {
        // Running the reading marks its second as seen, so a test can then tell an open gate from
        // a shut one.
        tick.Run(reading, settings, duties);
        duties.Take();
    }
    // Tick is built from this mark, so it is declared first. Tests set its holder to imitate a
    // drag.
    BusyMark busy;
    Tick tick{busy};
    ClockSettings settings;
    RecordingDuties duties;
};

TEST_F(TickTest, FirstTickRunsDutiesInOrderThenTheFirstTickBlockOnce) {
    tick.Start();
    tick.Run(at(13, 30, 7, 47, 14, 12, 2), settings, duties);
    // The hands are turned and the panel drawn before "show", so the clock appears with the right
    // time already on it.
    EXPECT_THAT(duties.Take(),
                ElementsAre("hint 13:30", "alarms 13:30:7 d14 m12 w2", "chimes 13:30:7", "hands red",
                            "panel", "show red", "taskbar", "interval 60", "click"));
    EXPECT_EQ(tick.Panel().dayName, "Monday");
    EXPECT_EQ(tick.Panel().monthName, "December");
    EXPECT_FALSE(tick.FirstTickPending());

    tick.Run(at(13, 30, 8), settings, duties);
    EXPECT_THAT(duties.Take(), ElementsAre("hint 13:30", "alarms 13:30:8 d14 m12 w2",
                                           "chimes 13:30:8", "hands red"));
}

TEST_F(TickTest, FirstTickAtMidnightStillTurnsTheHandsAndShowsThePanel) {
    tick.Start();
    // A reading of zeros could be taken for a second already seen, if the last one started out as
    // zeros. The first tick must run its duties all the same.
    tick.Run(at(0, 0, 0), settings, duties);
    EXPECT_THAT(duties.Take(), ElementsAre("hint 0:0", "alarms 0:0:0 d14 m12 w2", "chimes 0:0:0", "hands red",
                                           "panel", "show red", "taskbar", "interval 60", "click"));
}

TEST_F(TickTest, FirstTickBlockAlsoRunsBehindAClosedGate) {
    settle(at(10, 0, 1));
    // Second 1 has already run, so the gate is shut and no tooltip, alarm, chime or hand call
    // comes. Start still brings the first tick block, with "show" instead of "show red" as the
    // second hand is off.
    tick.Start();
    settings.showSecondHand = 0;
    tick.Run(at(10, 0, 1, 500), settings, duties);
    EXPECT_THAT(duties.Take(), ElementsAre("show", "taskbar", "interval 60", "click"));
}

TEST_F(TickTest, GateOpensOnlyOnANewSecondWithSmoothMotionOff) {
    settle(at(10, 0, 1, 10));
    tick.Run(at(10, 0, 1, 900), settings, duties);
    EXPECT_TRUE(duties.Take().empty());

    // The second is 1 again and only the hour differs, so the gate must compare the whole time and
    // also open for an earlier one.
    tick.Run(at(9, 0, 1, 0), settings, duties);  // the clock set back
    EXPECT_EQ(duties.Take().front(), "hint 9:0");
    EXPECT_EQ(duties.angles.hour, HandAnglesAt(9, 0, 1, 0).hour);
}

TEST_F(TickTest, SmoothMotionRunsEveryTick) {
    settings.smoothMotion = 255;
    settle(at(10, 0, 1, 10));
    tick.Run(at(10, 0, 1, 70), settings, duties);
    // Tooltip, alarms, chimes and hands; second 1 is no fifth second, so the panel is not among
    // them.
    EXPECT_EQ(duties.Take().size(), 4u);
    EXPECT_EQ(duties.angles.second, HandAnglesAt(10, 0, 1, 70).second) << "turned to the run's millisecond";
}

TEST_F(TickTest, PanelRefreshesOnNewDayNewMonthAndEveryFifthSecond) {
    struct Case {
        ClockReading reading;
        bool refreshed;
    } cases[] = {
        {at(10, 0, 1), false},
        {at(10, 0, 5), true},
        {at(10, 0, 6), false},
        {at(10, 0, 7, 0, 15, 12, 3), true},  // new day
        {at(10, 0, 8, 0, 15, 1, 5), true},   // new month, same day number
        {at(10, 0, 9, 0, 15, 1, 5), false},
    };
    settle(at(10, 0, 0));
    // The rows build on each other, as each reading is judged against the date of the row before.
    // Seconds 7 and 8 are not multiples of five, so the refresh there comes from the date alone.
    for (const Case& c : cases) {
        tick.Run(c.reading, settings, duties);
        const auto calls = duties.Take();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "panel"), c.refreshed ? 1 : 0)
            << c.reading.second;
    }
}

TEST_F(TickTest, SmoothMotionRefreshesThePanelOnEveryTickOfAFifthSecond) {
    settings.smoothMotion = 255;
    settle(at(10, 0, 4));
    // The tick asks at each run of second 5; it is left to the clock face to skip a drawing whose
    // lines have not changed.
    for (uint16_t ms : {0, 60, 120}) {
        tick.Run(at(10, 0, 5, ms), settings, duties);
        const auto calls = duties.Take();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "panel"), 1) << ms;
    }
}

TEST_F(TickTest, TickDuringAHoldChangesNothing) {
    tick.Start();
    busy.holder = BusyHolder::Drag;
    tick.Run(at(11, 0, 0), settings, duties);
    EXPECT_TRUE(duties.calls.empty());
    EXPECT_TRUE(tick.FirstTickPending());
    // The run must leave a mark it did not set, or the drag would lose its hold.
    EXPECT_EQ(busy.holder, BusyHolder::Drag);
    // The skipped run took no reading: once the hold ends, that second runs.
    busy.holder = BusyHolder::None;
    tick.Run(at(11, 0, 0), settings, duties);
    EXPECT_EQ(duties.Take().front(), "hint 11:0");
}

TEST_F(TickTest, FailingDutyStillClearsTheBusyMark) {
    duties.throwInChimes = true;
    // The exception passes through Run to the caller, and the mark is released on the way. If it
    // stayed held, later ticks would be skipped as during a drag.
    EXPECT_THROW(tick.Run(at(11, 0, 0), settings, duties), std::runtime_error);
    EXPECT_FALSE(busy.Held());
    duties.throwInChimes = false;
    // Drops the tooltip and alarm calls logged before the throw, so the last check sees the new
    // run alone.
    duties.Take();
    tick.Run(at(11, 0, 1), settings, duties);
    EXPECT_FALSE(duties.Take().empty());
}

// Display off or session locked: the unseen duties keep every second, the
// hands and the panel wait; the first run after it paints the current time,
// in the same second too, with the panel whose texts changed meanwhile.
TEST_F(TickTest, NothingToPaintSkipsHandsAndPanelUntilTheClockIsSeenAgain) {
    settle(at(10, 0, 3));
    tick.SetNothingToPaint(true);
    tick.Run(at(10, 0, 4), settings, duties);
    tick.Run(at(10, 0, 5), settings, duties);  // the panel's texts are due here
    EXPECT_THAT(duties.Take(), ElementsAre("hint 10:0", "alarms 10:0:4 d14 m12 w2", "chimes 10:0:4", "hint 10:0",
                                           "alarms 10:0:5 d14 m12 w2", "chimes 10:0:5"));

    tick.SetNothingToPaint(false);
    tick.Run(at(10, 0, 6, 300), settings, duties);
    // The panel comes at second 6, which is no fifth second: the refresh that fell due in the dark
    // at second 5 was remembered.
    EXPECT_THAT(duties.Take(), ElementsAre("hint 10:0", "alarms 10:0:6 d14 m12 w2", "chimes 10:0:6", "hands red",
                                           "panel"));
    EXPECT_EQ(duties.angles.second, HandAnglesAt(10, 0, 6, 300).second) << "the hands at the time of the return";
    tick.Run(at(10, 0, 6, 900), settings, duties);
    EXPECT_TRUE(duties.Take().empty()) << "then once a second again";

    // Seen for a moment only, with no run between: still dark, the gate
    // stays shut in a second already run.
    tick.SetNothingToPaint(true);
    tick.SetNothingToPaint(false);
    tick.SetNothingToPaint(true);
    tick.Run(at(10, 0, 6, 920), settings, duties);
    EXPECT_TRUE(duties.Take().empty());
    // Seen again within a second already run: the gate opens for the picture.
    tick.SetNothingToPaint(false);
    tick.Run(at(10, 0, 6, 950), settings, duties);
    // No panel this time, as none of its texts fell due while the clock was dark.
    EXPECT_THAT(duties.Take(), ElementsAre("hint 10:0", "alarms 10:0:6 d14 m12 w2", "chimes 10:0:6", "hands red"));
}

TEST_F(TickTest, FirstTickPaintsEvenWithNothingToPaint) {
    tick.Start();
    // Set before the first run, yet the full first tick list is expected: the clock is about to be
    // shown and needs its picture.
    tick.SetNothingToPaint(true);
    tick.Run(at(0, 0, 0), settings, duties);
    EXPECT_THAT(duties.Take(), ElementsAre("hint 0:0", "alarms 0:0:0 d14 m12 w2", "chimes 0:0:0", "hands red",
                                           "panel", "show red", "taskbar", "interval 60", "click"));
}

TEST_F(TickTest, HandsGetTheAnglesOfTheSample) {
    settle(at(13, 30, 0));
    // Clockwise is negative. At 13:30 the hour hand stands at 1.5 hours, 1.5 x -30 = -45 degrees,
    // and the minute hand at 30 x -6 = -180.
    EXPECT_FLOAT_EQ(duties.angles.hour, -45.0f);
    EXPECT_FLOAT_EQ(duties.angles.minute, -180.0f);
}

}  // namespace
