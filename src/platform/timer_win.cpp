/*
 * Keeps the interval and the switch in the object and restarts the system timer from them. Setting
 * a timer again with the same window and id replaces the old one, so a change begins a new full
 * period.
 */
#include "platform/timer_win.h"

#include "platform/system_function_win.h"

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) SetTimer(window_, id_, interval_, nullptr);
    else KillTimer(window_, id_);
}

void Timer::SetInterval(unsigned milliseconds) {
    // While the timer is off the interval is only stored, and SetEnabled(true) picks it up later.
    interval_ = milliseconds;
    if (enabled_) SetTimer(window_, id_, interval_, nullptr);  // restarts with the new interval
}

void Timer::SetCoalescableInterval(unsigned milliseconds) {
    using SetCoalescable = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC, ULONG);
    // Looked up once per process; where it is null, the plain SetTimer below does the work.
    static const auto setCoalescable = SystemFunction<SetCoalescable>(L"user32.dll", "SetCoalescableTimer");
    interval_ = milliseconds;
    if (!enabled_) return;
    if (setCoalescable) setCoalescable(window_, id_, interval_, nullptr, TIMERV_DEFAULT_COALESCING);
    else SetTimer(window_, id_, interval_, nullptr);
}
