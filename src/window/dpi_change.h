// What the clock does when Windows says the DPI of its window changed: it
// was moved onto a monitor of another scale, or the user chose another
// scale. Windows suggests a rectangle for the window at the new DPI; the
// clock takes its place, but its own size at the new scale, so the two
// windows always have exactly the size the display geometry gives.
#pragma once

#include "gfx/display_scale.h"
#include "platform/screen_rect.h"

struct DpiChangePlan {
    DisplayScale scale;     // the window's scale from now on
    ScreenRect window;      // where the clock window and the frame window go
    bool redraw = false;    // the clock image and the frame picture are drawn again at `scale`
    bool operator==(const DpiChangePlan&) const = default;
};

// newDpi as WM_DPICHANGED gives it (0, never sent by Windows, counts as 96);
// suggested is the rectangle it proposes.
DpiChangePlan PlanDpiChange(DisplayScale current, int newDpi, const ScreenRect& suggested);
