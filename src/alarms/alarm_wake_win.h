// Waking the computer for the alarms: one waitable timer per alarm that
// resumes Windows from sleep a minute before the alarm's next moment or its
// snooze, whichever comes first, and the display turned on while a ring
// after such a wake is seen or heard.
// A power plan that disallows wake timers simply does not wake.
#pragma once

#include <windows.h>

#include "alarms/alarm_snoozes.h"
#include "platform/owned_handle_win.h"
#include "settings/clock_settings.h"

class AlarmWake {
public:
    AlarmWake();
    // Cancels both timers: a clock that has ended wakes nothing.
    ~AlarmWake();
    AlarmWake(const AlarmWake&) = delete;
    AlarmWake& operator=(const AlarmWake&) = delete;

    // Each alarm's timer set for its next moment or snooze, or cancelled
    // when it has neither.
    void Schedule(const ClockSettings& settings, const AlarmSnoozes& snoozes);
    void CancelAll();

    // WM_POWERBROADCAST: the system resumed by itself (a timer) or because
    // the user is there.
    void OnPowerBroadcast(WPARAM event);
    // A ring has happened; with something to see or hear after a timer's
    // wake, the display comes on for the length of the message's fade.
    void AfterRing(bool seenOrHeard);

private:
    KernelHandle recurrentTimer_;
    KernelHandle oneTimeTimer_;
    bool wokenWithoutUser_ = false;
};
