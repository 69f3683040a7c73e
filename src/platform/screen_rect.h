// A rectangle on the virtual screen, in screen pixels: a monitor or a window.
#pragma once

#include <cstdint>

struct ScreenRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;  // the first column outside
    int32_t bottom = 0;  // the first row outside

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const ScreenRect&) const = default;
};
