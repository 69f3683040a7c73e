// Which monitor the clock belongs to and where it goes on it: a clock left
// on a second monitor starts there again, a place on no monitor is pulled
// onto the nearest one, and the corners are those of the clock's monitor.
// Monitors are listed primary first; where two serve equally, the first wins.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/screen_rect.h"
#include "window/fade_and_drag_host.h"

// The saved place, pulled back so the window ends at the right or bottom
// edge (screenEnd) when it would reach past it.
constexpr int32_t StartEdge(int32_t saved, int32_t windowSize, int32_t screenEnd) {
    // Compared without adding: a stored place near the 32-bit limit must not overflow.
    return saved > screenEnd - windowSize ? screenEnd - windowSize : saved;
}

// Whether a monitor lies at this point (a place left of or above the
// primary monitor is kept only then).
bool OnAMonitor(std::span<const ScreenRect> monitors, ScreenPoint point);

// The monitor holding the largest part of the window, or the nearest one
// when the window lies on none. monitors is not empty.
std::size_t MonitorOfWindow(std::span<const ScreenRect> monitors, const ScreenRect& window);

// The window moved onto a monitor by the start-up rule: back from the
// monitor's right and bottom edges, then in from its left and top edges.
ScreenPoint PullOntoMonitor(const ScreenRect& monitor, ScreenPoint place, int32_t width, int32_t height);

// Where the clock starts: the saved place when every corner of the window
// lies on a monitor, else the saved place pulled onto the monitor of the
// window there. With one monitor this is the plain pull-back at its right
// and bottom edges.
ScreenPoint StartPlace(std::span<const ScreenRect> monitors, ScreenPoint saved, int32_t width, int32_t height);

// After the monitors changed: the window's new place on the nearest monitor
// when it lies on none any more, else none.
std::optional<ScreenPoint> PlaceAfterMonitorChange(std::span<const ScreenRect> monitors, const ScreenRect& window);
