// The four corner commands: both windows flush with two screen edges, on
// the screen size read at start-up. No margin, nothing saved.
#pragma once

#include <cstdint>

#include "window/clock_windows.h"

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

constexpr ScreenPoint CornerPlace(Corner corner, int32_t screenWidth, int32_t screenHeight,
                                  int32_t width, int32_t height) {
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool bottom = corner == Corner::BottomLeft || corner == Corner::BottomRight;
    return {right ? screenWidth - width : 0, bottom ? screenHeight - height : 0};
}
