// Where a press lands: the clock image (ClockImage) covers 286 by 449 pixels
// at (22, 19) of the clock window and passes its presses on with its own
// offset added back; the frame window's client coordinates equal the clock
// window's, the two standing at one place.
#pragma once

#include "window/drag.h"

struct RoutedPress {
    PressSource sender;
    int x;  // in the clock window's client coordinates
    int y;
    bool operator==(const RoutedPress&) const = default;
};

inline constexpr int ClockImageX = 22;
inline constexpr int ClockImageY = 19;
inline constexpr int ClockImageWidth = 286;
inline constexpr int ClockImageHeight = 449;

// md, mm4, mu4: the clock image's point in the clock window's coordinates.
constexpr RoutedPress FromClockImage(int imageX, int imageY) {
    return {PressSource::ClockImage, imageX + ClockImageX, imageY + ClockImageY};
}

// A press on the clock window's client area at (x, y).
constexpr RoutedPress RouteClockWindowPress(int x, int y) {
    const int imageX = x - ClockImageX;
    const int imageY = y - ClockImageY;
    if (imageX >= 0 && imageY >= 0 && imageX < ClockImageWidth && imageY < ClockImageHeight)
        return FromClockImage(imageX, imageY);
    return {PressSource::ClockWindow, x, y};
}

// A press on the frame window at (x, y) of its client area.
constexpr RoutedPress RouteFramePress(int x, int y) { return {PressSource::FrameWindow, x, y}; }
