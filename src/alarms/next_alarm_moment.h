// When an alarm can next ring, as a moment in UTC, so that a timer can wake
// the computer ahead of it. Local wall time comes from a time zone the
// caller supplies, so daylight saving can be faked in the tests.
#pragma once

#include <cstdint>
#include <optional>

#include "settings/clock_settings.h"

// Moments are whole seconds since 1970-01-01 00:00 UTC. A local wall-clock
// reading is counted the same way on the local calendar, as if it were UTC.
class LocalTimeZone {
public:
    virtual ~LocalTimeZone() = default;
    // The local wall-clock reading at a UTC moment.
    virtual int64_t LocalSecondsAt(int64_t utcSeconds) const = 0;
};

// The UTC moment at which the local clock first shows this reading; none
// when the clock springs past it (daylight saving starts). A reading the
// clock shows twice (daylight saving ends) gives the first time.
std::optional<int64_t> UtcOfLocal(int64_t localSeconds, const LocalTimeZone& zone);

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t DaysSinceEpoch(int32_t year, uint32_t month, uint32_t day);

// The first moment after now at which the alarm can ring (its minute's
// second 0); none when it is off or can never ring: no weekday chosen, a
// month or day of 0, or a date the calendar never produces (31 April).
std::optional<int64_t> NextAlarmMoment(const RecurrentAlarm& alarm, int64_t nowUtc, const LocalTimeZone& zone);
std::optional<int64_t> NextAlarmMoment(const OneTimeAlarm& alarm, int64_t nowUtc, const LocalTimeZone& zone);

// A wake timer is due this long before the alarm's moment, so the tick runs
// again before the alarm's firing seconds.
inline constexpr int64_t WakeLeadSeconds = 60;
