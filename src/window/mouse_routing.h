// Where a press lands: the clock image passes its presses on with its own
// offset added back; the frame window's client coordinates equal the clock
// window's, the two standing at one place. `image` is where the clock image
// lies in the clock window at the display's scale.
#pragma once

#include "window/clock_image_place.h"
#include "window/drag.h"

struct RoutedPress {
    PressSource source;
    int x;  // in the clock window's client coordinates
    int y;
    bool operator==(const RoutedPress&) const = default;
};

// A point of the clock image in the clock window's coordinates.
constexpr RoutedPress FromClockImage(int imageX, int imageY, const IntRect& image = NormalClockImage) {
    return {PressSource::ClockImage, imageX + image.left, imageY + image.top};
}

// A press on the clock window's client area at (x, y).
constexpr RoutedPress RouteClockWindowPress(int x, int y, const IntRect& image = NormalClockImage) {
    const int imageX = x - image.left;
    const int imageY = y - image.top;
    if (imageX >= 0 && imageY >= 0 && imageX < image.Width() && imageY < image.Height())
        return FromClockImage(imageX, imageY, image);
    return {PressSource::ClockWindow, x, y};
}

// A press on the frame window at (x, y) of its client area.
constexpr RoutedPress RouteFramePress(int x, int y) { return {PressSource::FrameWindow, x, y}; }

// A right press opens the menu at the pointer, without the drag. Off the
// clock face (the see-through border, the frame window), or while the
// settings page or the alarm message is open, both windows come to the
// front first. Returns where on the screen the menu opens.
inline ScreenPoint RaiseAndPlaceMenu(FadeAndDragHost& windows, const RoutedPress& press, bool pageOrAlarmVisible) {
    if (press.source != PressSource::ClockImage || pageOrAlarmVisible) {
        windows.BringFrameToFront();
        windows.BringClockToFront();
    }
    const ScreenPoint clock = windows.ClockPlace();
    return {clock.x + press.x, clock.y + press.y};
}
