// Where the clock image sits in the main window, and the colour around it.
#pragma once

#include <windows.h>

inline constexpr COLORREF ColorKey = RGB(255, 0, 255);  // clFuchsia: see-through
inline constexpr int ClockImageLeft = 22;
inline constexpr int ClockImageTop = 19;
