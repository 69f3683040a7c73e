// A time zone with daylight saving for the tests of moments in UTC, and
// moments written as calendar text.
#pragma once

#include <cstdio>
#include <utility>
#include <vector>

#include "alarms/next_alarm_moment.h"

// Seconds of "YYYY-MM-DD hh:mm" on the calendar, as UTC or as a local reading.
inline int64_t at(const char* text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    std::sscanf(text, "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute);
    return DaysSinceEpoch(year, static_cast<uint32_t>(month), static_cast<uint32_t>(day)) * 86400 +
           hour * 3600 + minute * 60;
}

// A central European zone: one hour ahead of UTC, two in summer. Summer
// starts at 01:00 UTC on the last Sunday of March (the clock springs from
// 02:00 to 03:00) and ends at 01:00 UTC on the last Sunday of October (it
// falls back from 03:00 to 02:00).
class CentralEuropeanZone : public LocalTimeZone {
public:
    int64_t LocalSecondsAt(int64_t utc) const override {
        for (const auto& [start, end] : summers_)
            if (utc >= start && utc < end) return utc + 7200;
        return utc + 3600;
    }

private:
    std::vector<std::pair<int64_t, int64_t>> summers_{
        {at("2026-03-29 01:00"), at("2026-10-25 01:00")},
        {at("2027-03-28 01:00"), at("2027-10-31 01:00")},
    };
};
