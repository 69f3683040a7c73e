#include "alarms/system_time_zone_win.h"

namespace {

// FILETIME counts 100-nanosecond steps from 1601; this many seconds lie
// between that and 1970.
constexpr int64_t SecondsFrom1601To1970 = 11644473600;
constexpr int64_t StepsPerSecond = 10000000;

}  // namespace

int64_t SecondsOfFileTime(const FILETIME& time) {
    const int64_t steps = (static_cast<int64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return steps / StepsPerSecond - SecondsFrom1601To1970;
}

FILETIME FileTimeOfSeconds(int64_t seconds) {
    const auto steps = static_cast<uint64_t>((seconds + SecondsFrom1601To1970) * StepsPerSecond);
    return {static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
}

int64_t SystemTimeZone::LocalSecondsAt(int64_t utcSeconds) const {
    const FILETIME utcFile = FileTimeOfSeconds(utcSeconds);
    SYSTEMTIME utc{}, local{};
    FILETIME localFile{};
    if (!FileTimeToSystemTime(&utcFile, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) ||
        !SystemTimeToFileTime(&local, &localFile))
        return utcSeconds;  // no zone to be had: the alarm is taken as UTC
    return SecondsOfFileTime(localFile);
}

int64_t NowUtcSeconds() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return SecondsOfFileTime(now);
}
