// The pixels per inch Windows gives a window or a monitor, for a program
// that declares itself per-monitor aware: 96 at 100 %, 144 at 150 %, 192 at
// 200 %. The functions that give them came with Windows 8.1 and 10; they
// are looked up when first needed, and where they are missing the screen's
// one DPI stands in (96 when even that is unknown).
#pragma once

#include <windows.h>

#include "platform/screen_rect.h"

// The DPI of the monitor the window is on (GetDpiForWindow).
int WindowDpi(HWND window);

// The DPI of the monitor holding the largest part of this area, or the
// nearest one (GetDpiForMonitor, effective DPI).
int MonitorDpi(const ScreenRect& area);

// A system metric at a DPI (GetSystemMetricsForDpi), or the system's own
// where Windows cannot scale it.
int SystemMetricAt(int index, int dpi);
