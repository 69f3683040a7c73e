#include "platform/timer_win.h"

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) SetTimer(window_, id_, interval_, nullptr);
    else KillTimer(window_, id_);
}

void Timer::SetInterval(unsigned milliseconds) {
    interval_ = milliseconds;
    if (enabled_) SetTimer(window_, id_, interval_, nullptr);  // restarts with the new interval
}
