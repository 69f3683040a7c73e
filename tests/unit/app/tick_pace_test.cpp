#include "app/tick_pace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "app/tick.h"

namespace {

ClockReading atMillisecond(uint16_t millisecond) { return {10, 20, 30, millisecond, 14, 12, 2}; }

struct DelayCase {
    const char* name;
    uint16_t millisecond;
    TickPace pace;
    unsigned delay;
};

class NextTickDelayTest : public testing::TestWithParam<DelayCase> {};

TEST_P(NextTickDelayTest, FollowsThePaceAndTheReading) {
    EXPECT_EQ(NextTickDelay(atMillisecond(GetParam().millisecond), GetParam().pace), GetParam().delay);
}

// A delay the pace alone decides is the same at every reading, so it needs none.
TEST_P(NextTickDelayTest, IsKnownWithoutAReadingExactlyWhenThePaceDecides) {
    const TickPace pace = GetParam().pace;
    if (const auto paced = PacedTickDelay(pace)) {
        for (uint16_t millisecond : {0, 10, 500, 999})
            EXPECT_EQ(NextTickDelay(atMillisecond(millisecond), pace), *paced);
    } else {
        EXPECT_NE(NextTickDelay(atMillisecond(10), pace), NextTickDelay(atMillisecond(500), pace));
    }
}

constexpr TickPace Off{};
constexpr TickPace Smooth{.smoothMotion = true};
constexpr TickPace Dark{.nothingToPaint = true};
constexpr TickPace SmoothDark{.smoothMotion = true, .nothingToPaint = true};
constexpr TickPace FirstOff{.firstTickPending = true};
constexpr TickPace FirstSmooth{.smoothMotion = true, .firstTickPending = true};
constexpr TickPace HeldOff{.held = true};

INSTANTIATE_TEST_SUITE_P(
    Cases, NextTickDelayTest,
    testing::Values(
        // Smooth motion off: just after the next turn, from the reading.
        DelayCase{"OnTime", 10, Off, 1000}, DelayCase{"AtTheTurn", 0, Off, 1010},
        DelayCase{"Late", 400, Off, 610}, DelayCase{"VeryLate", 999, Off, 11},
        // A run that came early, still in the second it saw last: the rest of it.
        DelayCase{"EarlyInTheOldSecond", 996, Off, 14},
        // Smooth motion on: the steady cadence, whatever the reading.
        DelayCase{"Smooth", 10, Smooth, TickInterval}, DelayCase{"SmoothLate", 700, Smooth, TickInterval},
        // Nothing to paint: once a second, smooth motion or not.
        DelayCase{"Dark", 300, Dark, 710}, DelayCase{"SmoothDark", 300, SmoothDark, 710},
        // The first tick keeps its interval; a held run is tried again soon.
        DelayCase{"FirstTick", 500, FirstOff, FirstTickInterval},
        DelayCase{"FirstTickSmooth", 500, FirstSmooth, FirstTickInterval},
        DelayCase{"HeldByADrag", 500, HeldOff, TickInterval},
        // A reading out of range (not from a real clock) still gives a delay.
        DelayCase{"OutOfRange", 1500, Off, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// What the simulated minute looks for: each second the gate opened for,
// and where in its second each run happened.
class GateLog : public TickDuties {
public:
    void UpdateTrayTooltip(uint16_t, uint16_t) override {}
    void CheckAlarms(const ClockReading& r) override {
        const int second = r.hour * 3600 + r.minute * 60 + r.second;
        if (opened[second]++ == 0) openedAt[second] = r.millisecond;
    }
    void CheckChimes(uint16_t, uint16_t, uint16_t) override {}
    void TurnHands(const HandAngles&, bool) override {}
    void RedrawInfoPanel() override {}
    void ShowHands(bool) override {}
    void HideTaskbarButton() override {}
    void SetTimerInterval(unsigned) override {}
    void PlayClick() override {}

    // By the second of the day: how often the gate opened in it, and the
    // millisecond of the first run that opened it.
    std::map<int, int> opened;
    std::map<int, int> openedAt;
};

// The tick on a simulated wall clock, driven by a simulated timer: every
// run reads the clock, runs the tick, takes a little time for its work and
// re-arms the timer as the clock window does. The timer fires late or a
// little early against the wall clock by a fixed pattern.
class SimulatedClock {
public:
    explicit SimulatedClock(int64_t wallAtStart) : offset_(wallAtStart) { tick_.Start(); }

    // Runs until the wall clock reaches `wallEnd` (ms since midnight).
    // before(wall) may change the settings or the clock before each run.
    void RunUntil(int64_t wallEnd, const std::function<void(int64_t)>& before = {}) {
        while (wall() < wallEnd) {
            if (before) before(wall());
            const ClockReading reading = readingAt(wall());
            tick_.Run(reading, settings_, log_);
            runs_[wall() / 1000]++;
            real_ += WorkMilliseconds;
            Arm();
        }
    }

    // As the clock window re-arms the timer, at a run's end or when the
    // pace changes: the next run is due NextTickDelay after now.
    void Arm() {
        const TickPace pace{.smoothMotion = settings_.smoothMotion == 255,
                            .nothingToPaint = tick_.NothingToPaint(),
                            .firstTickPending = tick_.FirstTickPending()};
        const unsigned delay = NextTickDelay(readingAt(wall()), pace);
        // Late by up to 40 ms, now and then 4 ms early against the wall clock.
        const int64_t lateness = static_cast<int64_t>((firings_++ * 37) % 45) - 4;
        real_ += std::max<int64_t>(delay + lateness, 10);
    }

    void SetWall(int64_t wall) { offset_ = wall - real_; }
    int64_t wall() const { return real_ + offset_; }

    ClockSettings settings_;
    GateLog log_;
    std::map<int64_t, int> runs_;  // second of the day: runs in it

private:
    static constexpr int64_t WorkMilliseconds = 3;
    static ClockReading readingAt(int64_t wall) {
        return {static_cast<uint16_t>(wall / 3'600'000 % 24), static_cast<uint16_t>(wall / 60'000 % 60),
                static_cast<uint16_t>(wall / 1000 % 60), static_cast<uint16_t>(wall % 1000), 14, 12, 2};
    }

    BusyMark busy_;
    Tick tick_{busy_};
    int64_t real_ = 0;
    int64_t offset_;
    int64_t firings_ = 0;
};

constexpr int64_t At10 = 10 * 3'600'000;  // 10:00:00.000, in ms of the day
constexpr int Second10 = 10 * 3600;       // the same, in seconds
// How far past its turn a second's first run may come: the timer's
// lateness in the simulation and a run's work.
constexpr int Lateness = 40 + 3;

TEST(SimulatedMinute, EverySecondOpensTheGateOnceJustAfterItTurns) {
    SimulatedClock clock(At10 + 59'437);  // started at 10:00:59.437
    clock.RunUntil(At10 + 121'000);
    for (int second = Second10 + 60; second < Second10 + 120; ++second) {
        EXPECT_EQ(clock.log_.opened[second], 1) << second;
        EXPECT_LE(clock.log_.openedAt[second], int{PastTheSecond} + Lateness) << second;
        // One run a second, two when the timer fired before the turn.
        EXPECT_LE(clock.runs_[second], 2) << second;
    }
}

TEST(SimulatedMinute, SmoothMotionSwitchedOnAndOffKeepsEverySecond) {
    SimulatedClock clock(At10 + 59'900);
    bool switchedOn = false;
    bool switchedOff = false;
    clock.RunUntil(At10 + 121'000, [&](int64_t wall) {
        // As the settings page's switch does: the record changes, the timer is re-armed at once.
        if (!switchedOn && wall >= At10 + 80'000) {
            clock.settings_.smoothMotion = 255;
            switchedOn = true;
        }
        if (!switchedOff && wall >= At10 + 100'500) {
            clock.settings_.smoothMotion = 0;
            switchedOff = true;
        }
    });
    for (int second = Second10 + 60; second < Second10 + 120; ++second)
        EXPECT_GE(clock.log_.opened[second], 1) << second;
    for (int second : {65, 75, 105, 115}) {
        EXPECT_EQ(clock.log_.opened[Second10 + second], 1) << second;
        EXPECT_LE(clock.log_.openedAt[Second10 + second], int{PastTheSecond} + Lateness) << second;
    }
    // With smooth motion on, every run opens the gate: many a second.
    for (int second : {85, 95}) EXPECT_GE(clock.log_.opened[Second10 + second], 10) << second;
}

// The clock set forward and back between two runs: the run after the jump
// reads the new time and the one after it comes just after a turn of the
// new time; no second after the jump is missed.
TEST(SimulatedMinute, TheNextRunsFollowAClockSetForwardOrBack) {
    for (const int64_t jump : {int64_t{3'600'000 + 12'345}, int64_t{-300'000 - 456}}) {
        SCOPED_TRACE(jump);
        SimulatedClock clock(At10 + 59'437);
        bool jumped = false;
        int64_t jumpedTo = 0;
        clock.RunUntil(At10 + 120'000 + (jump > 0 ? jump : 0), [&](int64_t wall) {
            if (!jumped && wall >= At10 + 70'000) {
                clock.SetWall(wall + jump);
                jumped = true;
                jumpedTo = clock.wall();
            }
        });
        const int from = static_cast<int>(jumpedTo / 1000);
        EXPECT_EQ(clock.log_.opened[from], 1) << "the run after the jump reads the new time";
        for (int second = from + 1; second < from + 30; ++second) {
            EXPECT_EQ(clock.log_.opened[second], 1) << second;
            EXPECT_LE(clock.log_.openedAt[second], int{PastTheSecond} + Lateness) << second;
        }
    }
}

}  // namespace
