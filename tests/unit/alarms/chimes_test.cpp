/*
 * Feeds scripted clock readings to CheckChimes and compares the sounds started with an expected
 * list. A script is a list of Steps, built by through, repeat and hourBeeps and joined with +.
 * ChimeTable plays it with one ChimeMarks kept for the whole case, because the marks are what
 * stops repeated runs in the same second from sounding twice. The tests after the table check the
 * clip chosen for an hour, and make starts fail to see when a new attempt is made.
 */
#include "alarms/chimes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes/recording_sounds.h"

namespace {

constexpr int SecondsPerDay = 24 * 3600;

// Seconds since midnight: at(13, 0, 6) is 46806.
constexpr int at(int hour, int minute, int second) { return (hour * 60 + minute) * 60 + second; }

// One or more runs of the tick's per-second block with the same reading, or
// (with runs 0) HourBeeps switched on the settings page.
struct Step {
    int time = 0;
    int runs = 1;
    // Empty leaves the option as it is. A value is applied before the step's own runs and stays in
    // force for the steps after it.
    std::optional<uint8_t> hourBeeps;
};
using Steps = std::vector<Step>;

// Takes the left script by value, so appending to it leaves the caller's script alone.
Steps operator+(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every second from one time to another, both included, across midnight if
// need be; smooth motion gives about 16 runs in each.
Steps through(int from, int to, int runs = 1) {
    Steps steps;
    // The loop has no condition of its own and ends only on reaching `to`, which must lie within 0
    // to 86399. From 23:59:58 to 00:00:06 the remainder wraps 86399 to 0 and gives nine steps.
    for (int t = from;; t = (t + 1) % SecondsPerDay) {
        steps.push_back({t, runs, std::nullopt});
        if (t == to) return steps;
    }
}

// With 0 runs the time never reaches CheckChimes; the step only changes the setting.
Steps hourBeeps(bool on) { return {{0, 0, uint8_t(on)}}; }

Steps repeat(int time, int runs) { return {{time, runs, std::nullopt}}; }

constexpr int Smooth = 16;

struct ChimeCase {
    std::string name;
    bool hourBeeps;
    bool tellHours;
    Steps steps;
    // In the order they must start.
    std::vector<SoundId> sounds;
};

// GoogleTest finds this by overload and shows the case's name in a failure instead of its raw
// bytes.
void PrintTo(const ChimeCase& c, std::ostream* out) { *out << c.name; }

using enum SoundId;

// The cases turn on two seconds of minute 0: the beep belongs to second 0 and the spoken hour to
// second 2. A script that begins at 15:00:01 therefore misses the beep but still speaks Hour15. A
// script that jumps from second 1 to second 9 beeps but does not speak.
const ChimeCase Cases[] = {
    {"BeepAtOneOClock", true, false, through(at(12, 59, 58), at(13, 0, 6)), {HourBeep}},
    {"NothingAtHalfPast", true, true, through(at(13, 29, 58), at(13, 30, 6)), {}},
    {"BeepAtMidnight", true, false, through(at(23, 59, 58), at(0, 0, 6)), {HourBeep}},
    {"ThirteenSpeaksItsOwnClip", false, true, through(at(12, 59, 58), at(13, 0, 6)), {Hour13}},
    {"MidnightSpeaksHour0", false, true, through(at(23, 59, 58), at(0, 0, 6)), {Hour0}},
    {"NoonSpeaksTwelve", false, true, through(at(11, 59, 58), at(12, 0, 6)), {Hour12}},
    {"BothOptionsOffStaySilent", false, false, through(at(12, 59, 58), at(13, 0, 6)), {}},
    {"OncePerHourSecondBySecond", true, true, through(at(12, 59, 58), at(14, 0, 6)),
     {HourBeep, Hour13, HourBeep, Hour14}},
    {"OncePerHourWithSmoothMotion", true, true, through(at(12, 59, 58), at(14, 0, 6), Smooth),
     {HourBeep, Hour13, HourBeep, Hour14}},
    {"FirstRunOneSecondPastTheHour", true, true, through(at(15, 0, 1), at(15, 0, 6)), {Hour15}},
    // A drag through the whole of minute 0 catches nothing up; the next hour sounds.
    {"DraggedThroughTheFullHour", true, true,
     through(at(14, 59, 59), at(14, 59, 59)) + through(at(15, 1, 0), at(15, 1, 0)) +
         through(at(15, 59, 59), at(16, 0, 6)),
     {HourBeep, Hour16}},
    // No run in second 2: that hour goes unspoken, and the runs after it still
    // re-arm both marks for the next hour.
    {"MissedSecondTwoStillBeepsNextHour", true, true,
     through(at(14, 59, 59), at(15, 0, 1)) + through(at(15, 0, 9), at(15, 0, 9)) +
         through(at(15, 59, 59), at(16, 0, 6)),
     {HourBeep, HourBeep, Hour16}},
    {"MissedSecondFiveStillSpeaksNextHour", true, true,
     through(at(14, 59, 59), at(15, 0, 4)) + through(at(15, 0, 30), at(15, 0, 30)) +
         through(at(15, 59, 59), at(16, 0, 6)),
     {HourBeep, Hour15, HourBeep, Hour16}},
    {"HourBeepsOffAfterTheBeepAndOnBeforeNextHour", true, false,
     through(at(14, 59, 59), at(15, 0, 0)) + hourBeeps(false) + through(at(15, 0, 1), at(15, 0, 3)) +
         through(at(15, 30, 0), at(15, 30, 0)) + hourBeeps(true) +
         through(at(15, 59, 59), at(16, 0, 6)),
     {HourBeep, HourBeep}},
    {"HourBeepsOffAndOnWithinTheBeepSecond", true, false,
     repeat(at(15, 0, 0), 3) + hourBeeps(false) + repeat(at(15, 0, 0), 3) + hourBeeps(true) +
         through(at(15, 0, 0), at(15, 0, 3), Smooth),
     {HourBeep}},
};

class ChimeTable : public testing::TestWithParam<ChimeCase> {};

TEST_P(ChimeTable, StartsTheRightSoundsOnce) {
    const ChimeCase& c = GetParam();
    ClockSettings settings;
    settings.hourBeeps = c.hourBeeps;
    settings.tellHours = c.tellHours;
    ChimeMarks marks;
    RecordingSounds players;
    for (const Step& step : c.steps) {
        // Must come before the runs, since CheckChimes reads the option on each of them.
        if (step.hourBeeps) settings.hourBeeps = *step.hourBeeps;
        // 46806 splits into hour 13, minute 780 % 60 = 0 and second 6.
        const auto hour = uint16_t(step.time / 3600), minute = uint16_t(step.time / 60 % 60),
                   second = uint16_t(step.time % 60);
        for (int run = 0; run < step.runs; ++run)
            CheckChimes(hour, minute, second, settings, marks, players);
    }
    // Comparing whole lists catches a missing, an extra and a misplaced sound alike.
    EXPECT_EQ(players.started, c.sounds);
}

// The case's name becomes part of the test's name, so a new case needs a unique one made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Chimes, ChimeTable, testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

// Midnight is Hour0 and the afternoon goes on to Hour23, with no twelve-hour names.
TEST(SpokenHourSound, FollowsTheTwentyFourHourDay) {
    for (uint16_t hour = 0; hour < 24; ++hour)
        EXPECT_EQ(SoundOf(SpokenHourSound(hour)).name, "Hour" + std::to_string(hour));
}

void runSecond(uint16_t hour, uint16_t second, const ClockSettings& settings, ChimeMarks& marks,
               SoundStarter& players) {
    for (int run = 0; run < Smooth; ++run) CheckChimes(hour, 0, second, settings, marks, players);
}

TEST(CheckChimes, FailedStartIsTriedAgainWithinItsSecondOnly) {
    // Left at the defaults: the expected sounds below depend on both the beep and the spoken hour
    // being on in new settings.
    ClockSettings settings;
    ChimeMarks marks;
    RecordingSounds players;

    players.failuresLeft = 3;
    runSecond(13, 0, settings, marks, players);
    // Three failed attempts and the one that worked. The other 12 of the 16 runs try nothing,
    // because the beep now counts as done.
    EXPECT_EQ(players.attempts, std::vector<SoundId>(4, HourBeep));
    EXPECT_EQ(players.started, std::vector<SoundId>{HourBeep});

    // More failures than there are runs, so no start in second 2 can succeed.
    players.failuresLeft = 1000;
    runSecond(13, 2, settings, marks, players);
    EXPECT_FALSE(marks.spokenHourFired);
    // 4 earlier attempts plus one for each of the 16 runs, 20 in all.
    EXPECT_EQ(players.attempts.size(), 4u + Smooth);
    runSecond(13, 3, settings, marks, players);
    // Still 20: once second 2 is over, the spoken hour is given up although it never sounded.
    EXPECT_EQ(players.attempts.size(), 4u + Smooth);
}

TEST(CheckChimes, FailingBeepEveryHourLeavesTheSpokenHour) {
    ClockSettings settings;
    ChimeMarks marks;
    RecordingSounds players;
    for (uint16_t hour : {13, 14}) {
        players.failuresLeft = Smooth;  // the whole beep second fails
        runSecond(hour, 0, settings, marks, players);
        // The 16 failures are used up by now, so a beep tried again in this second would succeed
        // and appear in the list below.
        runSecond(hour, 1, settings, marks, players);
        runSecond(hour, 2, settings, marks, players);
    }
    EXPECT_EQ(players.started, (std::vector<SoundId>{Hour13, Hour14}));
}

}  // namespace
