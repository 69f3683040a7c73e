// The time is read when a screen reader asks, from the clock the tick
// reads, so it is the minute the hands show.
#include "app/clock_access_win.h"

#include <oleacc.h>

#include "platform/local_clock_win.h"
#include "platform/wide_text_win.h"
#include "settings/clock_settings.h"

LRESULT ClockAccess::Answer(HWND window, WPARAM wParam, LPARAM lParam) {
    window_ = window;
    return object_.Answer(window, *this, wParam, lParam);
}

AccessibleItem ClockAccess::AccessibleItemOf(int) const {
    const ClockReading now = ReadLocalClock();
    AccessibleItem item;
    item.name = L"Orlimo";
    item.value = Widen(TwoNumbersText(static_cast<uint8_t>(now.hour), static_cast<uint8_t>(now.minute)));
    item.role = ROLE_SYSTEM_CLOCK;
    item.state = STATE_SYSTEM_READONLY | (IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE);
    GetWindowRect(window_, &item.screen);
    return item;
}

int ClockAccess::AccessibleFocus() const { return GetFocus() == window_ ? 0 : -1; }
