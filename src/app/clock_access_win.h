// The clock window as a screen reader meets it: a clock named "Orlimo"
// whose value is the time (hh:mm), so a user who cannot see the dial can
// ask for the time.
#pragma once

#include "platform/accessible_object_win.h"

class ClockAccess : private AccessibleContent {
public:
    // WM_GETOBJECT's answer for the clock window.
    LRESULT Answer(HWND window, WPARAM wParam, LPARAM lParam);

private:
    AccessibleItem AccessibleItemOf(int child) const override;
    int AccessibleFocus() const override;
    bool DoAccessibleAction(int) override { return false; }

    HWND window_ = nullptr;
    AccessibleObjectOwner object_;
};
