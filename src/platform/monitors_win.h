// The monitors as Windows lists them, primary first, and a window's place
// on the virtual screen.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/screen_rect.h"

// Never empty: with no monitor reported, the primary screen's size stands in.
std::vector<ScreenRect> Monitors();

ScreenRect WindowBounds(HWND window);
