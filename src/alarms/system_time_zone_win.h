// The system's clock in UTC and its time zone with its daylight-saving
// rules, for the moments the alarms' wake timers and snoozes are kept in.
#pragma once

#include <windows.h>

#include <cstdint>

#include "alarms/next_alarm_moment.h"

class SystemTimeZone : public LocalTimeZone {
public:
    int64_t LocalSecondsAt(int64_t utcSeconds) const override;
};

// Now, in whole seconds since 1970 UTC.
int64_t NowUtcSeconds();

// A moment in whole seconds since 1970 as a FILETIME, and back.
FILETIME FileTimeOfSeconds(int64_t seconds);
int64_t SecondsOfFileTime(const FILETIME& time);
