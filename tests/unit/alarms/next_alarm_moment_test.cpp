/*
 * Checks the arithmetic behind an alarm's next ring in three layers: days since 1970, a local
 * reading turned into UTC, and NextAlarmMoment for recurrent and one-time alarms. Tables give
 * times as text; `at` turns them into seconds, and shown turns a result back into text, so a
 * failure can be read as a date. Expected moments are in UTC while the alarms are set in local
 * time. The hard cases lie around 29 March and 25 October 2026, when the zone changes its clocks.
 */
#include "alarms/next_alarm_moment.h"

#include "fakes/central_european_zone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

const CentralEuropeanZone zone;

// "YYYY-MM-DD hh:mm" of a moment in UTC, or "none".
std::string shown(std::optional<int64_t> moment) {
    if (!moment) return "none";
    // Expects a moment from 1970 on, since division rounds toward zero and an earlier one would
    // leave a negative rest. 90000 gives day 1 and rest 3600, shown as 1970-01-02 01:00.
    const int64_t days = *moment / 86400, rest = *moment % 86400;
    // Counts up while the next year's first day is not past the wanted day. Day 20801 stops at
    // 2026.
    int year = 1970;
    while (DaysSinceEpoch(year + 1, 1, 1) <= days) ++year;
    // The same search by month; the bound of 12 keeps it from asking for a month 13.
    uint32_t month = 1;
    while (month < 12 && DaysSinceEpoch(year, month + 1, 1) <= days) ++month;
    // Days count from 1: 1 December 2026 is day 20788, so day 20801 is the 14th.
    const auto day = static_cast<int>(days - DaysSinceEpoch(year, month, 1) + 1);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02d %02d:%02d", year, month, day, static_cast<int>(rest / 3600),
                  static_cast<int>(rest % 3600 / 60));
    return text;
}

TEST(DaysSinceEpoch, AgreesWithKnownDates) {
    EXPECT_EQ(DaysSinceEpoch(1970, 1, 1), 0);
    // Days before 1970 count downward from zero.
    EXPECT_EQ(DaysSinceEpoch(1969, 12, 31), -1);
    EXPECT_EQ(DaysSinceEpoch(2000, 3, 1), 11017);
    EXPECT_EQ(DaysSinceEpoch(2026, 12, 14), 20801);  // a Monday
    EXPECT_EQ(DaysSinceEpoch(2100, 3, 1) - DaysSinceEpoch(2100, 2, 28), 1);  // no 29 February
    // 2000 is divisible by 400, so it keeps its 29 February, unlike 2100.
    EXPECT_EQ(DaysSinceEpoch(2000, 3, 1) - DaysSinceEpoch(2000, 2, 28), 2);
}

TEST(UtcOfLocal, DaylightSavingSkipsOneHourAndRepeatsAnother) {
    struct Case {
        const char* local;
        const char* utc;  // "none": the clock never shows it
    } cases[] = {
        {"2026-12-14 07:30", "2026-12-14 06:30"},  // winter
        {"2026-07-01 07:30", "2026-07-01 05:30"},  // summer
        {"2026-03-29 01:59", "2026-03-29 00:59"},  // just before the spring
        {"2026-03-29 02:00", "none"},              // sprung over
        {"2026-03-29 02:30", "none"},
        {"2026-03-29 03:00", "2026-03-29 01:00"},  // first reading after the spring
        {"2026-10-25 01:59", "2026-10-24 23:59"},
        {"2026-10-25 02:00", "2026-10-25 00:00"},  // shown twice: the first time
        {"2026-10-25 02:30", "2026-10-25 00:30"},
        {"2026-10-25 03:00", "2026-10-25 02:00"},  // after the fall, once
    };
    // Here `at` only turns the local reading into a number; UtcOfLocal takes the zone's offset
    // off. 07:30 becomes 06:30 in winter, one hour less, and 05:30 in summer, two hours less.
    for (const Case& c : cases) EXPECT_EQ(shown(UtcOfLocal(at(c.local), zone)), c.utc) << c.local;
}

RecurrentAlarm recurrent(std::initializer_list<int> weekdays, uint8_t hour, uint8_t minute) {
    RecurrentAlarm alarm;
    alarm.enabled = 1;
    alarm.hour = hour;
    alarm.minute = minute;
    // Sets only the listed days and relies on a new alarm having none chosen, which the "no
    // weekday chosen" case needs.
    for (const int weekday : weekdays) alarm.dayFlags[static_cast<size_t>(weekday)] = 1;
    return alarm;
}

// Indexes into dayFlags, where the week starts on Sunday.
constexpr int Sunday = 0, Monday = 1, Wednesday = 3, Friday = 5;

template <typename Alarm>
struct MomentCase {
    const char* what;
    Alarm alarm;
    const char* nowUtc;
    const char* expectedUtc;
};

// The alarm type must be named at the call, because it cannot be deduced from nested braces.
template <typename Alarm>
void expectMoments(std::initializer_list<MomentCase<Alarm>> cases) {
    for (const MomentCase<Alarm>& c : cases)
        EXPECT_EQ(shown(NextAlarmMoment(c.alarm, at(c.nowUtc), zone)), c.expectedUtc) << c.what;
}

TEST(NextAlarmMoment, RecurrentAlarmOnItsNextChosenWeekday) {
    RecurrentAlarm off = recurrent({Monday}, 7, 30);
    // Differs from the first case in this flag alone, so the flag must be what gives "none".
    off.enabled = 0;
    // The next moment lies strictly after now: at 06:30 sharp the answer is a week on. Weekdays go
    // by the local date, so 23:10 UTC on Saturday is already Sunday 00:10 there. A skipped reading
    // is not moved to a nearby time but waits for the next chosen day, and a repeated one counts
    // only the first time: at 00:45 UTC on 25 October the second 02:30 is still ahead, yet the
    // answer is 1 November.
    expectMoments<RecurrentAlarm>({
        // 2026-12-14 is a Monday; the zone is one hour ahead in winter.
        {"today, still ahead", recurrent({Monday}, 7, 30), "2026-12-14 06:00", "2026-12-14 06:30"},
        {"today, a second before", recurrent({Monday}, 7, 30), "2026-12-14 06:29", "2026-12-14 06:30"},
        {"today, ringing now", recurrent({Monday}, 7, 30), "2026-12-14 06:30", "2026-12-21 06:30"},
        {"today, passed", recurrent({Monday}, 7, 30), "2026-12-14 07:00", "2026-12-21 06:30"},
        {"the next chosen day", recurrent({Monday, Wednesday}, 7, 30), "2026-12-14 07:00", "2026-12-16 06:30"},
        {"tomorrow by local date", recurrent({Sunday}, 7, 30), "2026-12-19 22:59", "2026-12-20 06:30"},
        {"already tomorrow locally", recurrent({Sunday}, 0, 30), "2026-12-19 23:10", "2026-12-19 23:30"},
        {"across the year end", recurrent({Friday}, 8, 0), "2026-12-31 12:00", "2027-01-01 07:00"},
        {"summer time", recurrent({Monday}, 7, 30), "2026-07-01 12:00", "2026-07-06 05:30"},
        {"sprung over: a week later", recurrent({Sunday}, 2, 30), "2026-03-28 12:00", "2026-04-05 00:30"},
        {"first reading after the spring", recurrent({Sunday}, 3, 0), "2026-03-28 12:00", "2026-03-29 01:00"},
        {"shown twice: the first", recurrent({Sunday}, 2, 30), "2026-10-24 12:00", "2026-10-25 00:30"},
        {"shown twice, first passed", recurrent({Sunday}, 2, 30), "2026-10-25 00:45", "2026-11-01 01:30"},
        {"no weekday chosen", recurrent({}, 7, 30), "2026-12-14 06:00", "none"},
        {"switched off", off, "2026-12-14 06:00", "none"},
    });
}

// The alarm holds no year, which is why a date that has passed comes round again. Values go in
// unchecked, so that impossible dates can be tested.
OneTimeAlarm oneTime(uint8_t month, uint8_t day, uint8_t hour, uint8_t minute) {
    OneTimeAlarm alarm;
    alarm.enabled = 1;
    alarm.month = month;
    alarm.day = day;
    alarm.hour = hour;
    alarm.minute = minute;
    return alarm;
}

TEST(NextAlarmMoment, OneTimeAlarmOnItsNextDateInThisOrALaterYear) {
    OneTimeAlarm off = oneTime(12, 14, 7, 30);
    off.enabled = 0;
    // The search has to reach eight years ahead, from 2096 to 2104, because 2100 has no 29
    // February. It must also come to an end, or 31 April would never return. A date whose reading
    // is skipped waits a full year: 02:30 on 29 March is missing in 2026 but exists in 2027, as
    // 00:30 UTC.
    expectMoments<OneTimeAlarm>({
        {"this year", oneTime(12, 31, 23, 59), "2026-12-31 12:00", "2026-12-31 22:59"},
        {"new year's midnight", oneTime(1, 1, 0, 0), "2026-12-31 12:00", "2026-12-31 23:00"},
        {"passed: next year", oneTime(12, 14, 7, 30), "2026-12-14 07:00", "2027-12-14 06:30"},
        {"passed early in the year", oneTime(1, 2, 7, 30), "2027-01-03 00:00", "2028-01-02 06:30"},
        {"29 February waits for a leap year", oneTime(2, 29, 7, 30), "2026-12-14 06:00", "2028-02-29 06:30"},
        {"2100 is not a leap year", oneTime(2, 29, 7, 30), "2096-03-01 00:00", "2104-02-29 06:30"},
        {"31 April never comes", oneTime(4, 31, 7, 30), "2026-12-14 06:00", "none"},
        {"30 February never comes", oneTime(2, 30, 7, 30), "2026-12-14 06:00", "none"},
        {"month 0", oneTime(0, 14, 7, 30), "2026-12-14 06:00", "none"},
        {"day 0", oneTime(12, 0, 7, 30), "2026-12-14 06:00", "none"},
        {"month 13", oneTime(13, 1, 7, 30), "2026-12-14 06:00", "none"},
        {"sprung over: next year", oneTime(3, 29, 2, 30), "2026-01-01 00:00", "2027-03-29 00:30"},
        {"shown twice: the first", oneTime(10, 25, 2, 30), "2026-01-01 00:00", "2026-10-25 00:30"},
        {"switched off", off, "2026-12-14 06:00", "none"},
    });
}

}  // namespace
