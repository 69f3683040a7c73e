#include "alarms/alarm_wake_win.h"

#include <optional>

#include "alarms/next_alarm_moment.h"

namespace {

// FILETIME counts 100-nanosecond steps from 1601; this many seconds lie
// between that and 1970.
constexpr int64_t SecondsFrom1601To1970 = 11644473600;
constexpr int64_t StepsPerSecond = 10000000;

// The message fades in and is raised for about ten seconds.
constexpr UINT DisplayOnMilliseconds = 10000;

int64_t secondsOfFileTime(const FILETIME& time) {
    const int64_t steps = (static_cast<int64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return steps / StepsPerSecond - SecondsFrom1601To1970;
}

FILETIME fileTimeOfSeconds(int64_t seconds) {
    const auto steps = static_cast<uint64_t>((seconds + SecondsFrom1601To1970) * StepsPerSecond);
    return {static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
}

// The system's time zone with its daylight-saving rules.
class SystemTimeZone : public LocalTimeZone {
public:
    int64_t LocalSecondsAt(int64_t utcSeconds) const override {
        const FILETIME utcFile = fileTimeOfSeconds(utcSeconds);
        SYSTEMTIME utc{}, local{};
        FILETIME localFile{};
        if (!FileTimeToSystemTime(&utcFile, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) ||
            !SystemTimeToFileTime(&local, &localFile))
            return utcSeconds;  // no zone to be had: the alarm is taken as UTC
        return secondsOfFileTime(localFile);
    }
};

int64_t nowUtc() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return secondsOfFileTime(now);
}

HANDLE createTimer() { return CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS); }

void setOrCancel(HANDLE timer, std::optional<int64_t> alarmMoment) {
    if (!timer) return;
    if (!alarmMoment) {
        CancelWaitableTimer(timer);
        return;
    }
    const FILETIME due = fileTimeOfSeconds(*alarmMoment - WakeLeadSeconds);
    LARGE_INTEGER dueTime{};
    dueTime.LowPart = due.dwLowDateTime;  // positive: an absolute UTC time
    dueTime.HighPart = static_cast<LONG>(due.dwHighDateTime);
    // Resume TRUE wakes the machine; where the power plan forbids it, the
    // call still succeeds (with ERROR_NOT_SUPPORTED as its last error) and
    // the timer merely signals.
    SetWaitableTimer(timer, &dueTime, 0, nullptr, nullptr, TRUE);
}

void CALLBACK endDisplayRequest(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    SetThreadExecutionState(ES_CONTINUOUS);  // the display's idle rules as before
}

}  // namespace

AlarmWake::AlarmWake() : recurrentTimer_(createTimer()), oneTimeTimer_(createTimer()) {}

AlarmWake::~AlarmWake() {
    CancelAll();
    if (recurrentTimer_) CloseHandle(recurrentTimer_);
    if (oneTimeTimer_) CloseHandle(oneTimeTimer_);
}

void AlarmWake::Schedule(const ClockSettings& settings) {
    const SystemTimeZone zone;
    const int64_t now = nowUtc();
    setOrCancel(recurrentTimer_, NextAlarmMoment(settings.Recurrent, now, zone));
    setOrCancel(oneTimeTimer_, NextAlarmMoment(settings.OneTime, now, zone));
}

void AlarmWake::CancelAll() {
    setOrCancel(recurrentTimer_, std::nullopt);
    setOrCancel(oneTimeTimer_, std::nullopt);
}

void AlarmWake::OnPowerBroadcast(WPARAM event) {
    // Every resume brings PBT_APMRESUMEAUTOMATIC; PBT_APMRESUMESUSPEND
    // follows only when a user's input woke the machine.
    if (event == PBT_APMRESUMEAUTOMATIC) wokenWithoutUser_ = true;
    if (event == PBT_APMRESUMESUSPEND) wokenWithoutUser_ = false;
}

void AlarmWake::AfterRing(bool seenOrHeard) {
    if (!wokenWithoutUser_ || !seenOrHeard) return;
    wokenWithoutUser_ = false;
    SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED);
    SetTimer(nullptr, 0, DisplayOnMilliseconds, endDisplayRequest);
}
