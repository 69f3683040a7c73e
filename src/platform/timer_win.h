// A window timer with an interval and an enabled switch, ticking on the
// user-interface thread as WM_TIMER messages to its window.
#pragma once

#include <windows.h>

class Timer {
public:
    Timer(UINT_PTR id, unsigned interval) : id_(id), interval_(interval) {}

    void Attach(HWND window) { window_ = window; }
    UINT_PTR Id() const { return id_; }
    unsigned Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    void SetInterval(unsigned milliseconds);
    // As SetInterval, but the system may put the timer off by its usual
    // tolerance to fire it together with others, where Windows can
    // (SetCoalescableTimer, Windows 8 and later).
    void SetCoalescableInterval(unsigned milliseconds);

private:
    HWND window_ = nullptr;
    UINT_PTR id_;
    unsigned interval_;
    bool enabled_ = false;
};
