// The four corner commands: both windows flush with two edges of the
// monitor the clock is on. No margin, nothing saved.
#pragma once

#include <cstdint>

#include "platform/screen_rect.h"
#include "window/fade_and_drag_host.h"

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

constexpr ScreenPoint CornerPlace(Corner corner, const ScreenRect& monitor, int32_t width, int32_t height) {
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool bottom = corner == Corner::BottomLeft || corner == Corner::BottomRight;
    return {right ? monitor.right - width : monitor.left, bottom ? monitor.bottom - height : monitor.top};
}
