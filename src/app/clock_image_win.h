// Where the clock image sits in the main window and how it reaches the screen.
#pragma once

#include <windows.h>

#include "gfx/bitmap32.h"

inline constexpr COLORREF ColorKey = RGB(255, 0, 255);  // clFuchsia: see-through
inline constexpr int ClockImageLeft = 22;
inline constexpr int ClockImageTop = 19;

// Copies the composed image one to one to (left, top) of the device context.
void PaintClockImage(HDC dc, const Bitmap32& image, int left, int top);
