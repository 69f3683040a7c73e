#include "alarms/alarm_wake_win.h"

#include <optional>

#include "alarms/alarm_snoozes.h"
#include "alarms/next_alarm_moment.h"
#include "alarms/system_time_zone_win.h"

namespace {

// The message fades in and is raised for about ten seconds.
constexpr UINT DisplayOnMilliseconds = 10000;

HANDLE createTimer() { return CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS); }

void setOrCancel(HANDLE timer, std::optional<int64_t> dueMoment) {
    if (!timer) return;
    if (!dueMoment) {
        CancelWaitableTimer(timer);
        return;
    }
    const FILETIME due = FileTimeOfSeconds(*dueMoment);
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

AlarmWake::~AlarmWake() { CancelAll(); }

void AlarmWake::Schedule(const ClockSettings& settings, const AlarmSnoozes& snoozes) {
    const SystemTimeZone zone;
    const int64_t now = NowUtcSeconds();
    setOrCancel(recurrentTimer_.Get(),
                WakeDue(NextAlarmMoment(settings.recurrent, now, zone), snoozes.RingsAt(AlarmKind::Recurrent)));
    setOrCancel(oneTimeTimer_.Get(),
                WakeDue(NextAlarmMoment(settings.oneTime, now, zone), snoozes.RingsAt(AlarmKind::OneTime)));
}

void AlarmWake::CancelAll() {
    setOrCancel(recurrentTimer_.Get(), std::nullopt);
    setOrCancel(oneTimeTimer_.Get(), std::nullopt);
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
