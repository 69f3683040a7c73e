#include "alarms/next_alarm_moment.h"

#include <array>

namespace {

constexpr int64_t SecondsPerDay = 86400;

int64_t floorDivide(int64_t value, int64_t divisor) {
    return value / divisor - (value % divisor != 0 && (value < 0) != (divisor < 0) ? 1 : 0);
}

bool isLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

uint32_t daysInMonth(int32_t year, uint32_t month) {
    constexpr std::array<uint32_t, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// The year of a day counted from 1970-01-01: estimated, then corrected.
int32_t yearOfDay(int64_t day) {
    auto year = static_cast<int32_t>(1970 + floorDivide(day * 400, 146097));
    while (DaysSinceEpoch(year, 1, 1) > day) --year;
    while (DaysSinceEpoch(year + 1, 1, 1) <= day) ++year;
    return year;
}

// 0 for Sunday to 6 for Saturday; 1970-01-01 was a Thursday.
uint32_t weekdayOfDay(int64_t day) { return static_cast<uint32_t>(day + 4 - floorDivide(day + 4, 7) * 7); }

bool validTime(uint8_t hour, uint8_t minute) { return hour < 24 && minute < 60; }

int64_t secondsOfDay(uint8_t hour, uint8_t minute) { return hour * 3600 + minute * 60; }

// The alarm's moment on a local day, when that day has it and it is still ahead.
std::optional<int64_t> aheadOn(int64_t localDay, uint8_t hour, uint8_t minute, int64_t nowUtc,
                               const LocalTimeZone& zone) {
    const auto utc = UtcOfLocal(localDay * SecondsPerDay + secondsOfDay(hour, minute), zone);
    if (utc && *utc > nowUtc) return utc;
    return std::nullopt;
}

}  // namespace

int64_t DaysSinceEpoch(int32_t year, uint32_t month, uint32_t day) {
    // Counted in years that start on 1 March, so the leap day ends a year.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    const int64_t era = floorDivide(y, 400);
    const int64_t yearOfEra = y - era * 400;
    const int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
    const int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::optional<int64_t> UtcOfLocal(int64_t localSeconds, const LocalTimeZone& zone) {
    // A zone's offset changes at most once within a day on either side of
    // the reading, so one of these offsets is the reading's, when it has one.
    std::optional<int64_t> first;
    for (const int64_t probe : {localSeconds - SecondsPerDay, localSeconds, localSeconds + SecondsPerDay}) {
        const int64_t offset = zone.LocalSecondsAt(probe) - probe;
        const int64_t utc = localSeconds - offset;
        if (zone.LocalSecondsAt(utc) == localSeconds && (!first || utc < *first)) first = utc;
    }
    return first;
}

std::optional<int64_t> NextAlarmMoment(const RecurrentAlarm& alarm, int64_t nowUtc, const LocalTimeZone& zone) {
    if (alarm.enabled == 0 || !validTime(alarm.hour, alarm.minute)) return std::nullopt;
    const int64_t today = floorDivide(zone.LocalSecondsAt(nowUtc), SecondsPerDay);
    // Two weeks: a chosen weekday whose alarm time daylight saving skips
    // rings a week later.
    for (int64_t day = today; day < today + 15; ++day) {
        if (alarm.dayFlags[weekdayOfDay(day)] == 0) continue;
        if (const auto moment = aheadOn(day, alarm.hour, alarm.minute, nowUtc, zone)) return moment;
    }
    return std::nullopt;
}

std::optional<int64_t> NextAlarmMoment(const OneTimeAlarm& alarm, int64_t nowUtc, const LocalTimeZone& zone) {
    if (alarm.enabled == 0 || !validTime(alarm.hour, alarm.minute)) return std::nullopt;
    if (alarm.month < 1 || alarm.month > 12 || alarm.day < 1) return std::nullopt;
    const int32_t thisYear = yearOfDay(floorDivide(zone.LocalSecondsAt(nowUtc), SecondsPerDay));
    // Nine years hold a 29 February even across a century without one.
    for (int32_t year = thisYear; year <= thisYear + 9; ++year) {
        if (alarm.day > daysInMonth(year, alarm.month)) continue;
        const int64_t day = DaysSinceEpoch(year, alarm.month, alarm.day);
        if (const auto moment = aheadOn(day, alarm.hour, alarm.minute, nowUtc, zone)) return moment;
    }
    return std::nullopt;
}
