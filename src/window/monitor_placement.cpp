/*
 * Chooses a monitor for the clock window and a place on it, using nothing but rectangles. A window
 * is matched to a monitor by shared area first and by distance when it touches none. StartPlace
 * and PlaceAfterMonitorChange first test whether the present place may stay, and otherwise pull it
 * onto the matched monitor. Both need at least one monitor in the list for that second step.
 */
#include "window/monitor_placement.h"

#include <algorithm>

namespace {

// Length shared along one axis: 0 to 1920 and 1800 to 2100 share 120. The subtraction is done in
// 64 bits, since far-apart 32-bit places could overflow.
int64_t overlap(int32_t firstStart, int32_t firstEnd, int32_t secondStart, int32_t secondEnd) {
    return std::max<int64_t>(0, int64_t{std::min(firstEnd, secondEnd)} - std::max(firstStart, secondStart));
}

// Each overlap is held at 0 or more; otherwise two negative ones, for a window apart on both axes,
// would multiply into a positive area.
int64_t sharedArea(const ScreenRect& a, const ScreenRect& b) {
    return overlap(a.left, a.right, b.left, b.right) * overlap(a.top, a.bottom, b.top, b.bottom);
}

// The gap along one axis, 0 when the two ranges meet or overlap.
int64_t gap(int32_t firstStart, int32_t firstEnd, int32_t secondStart, int32_t secondEnd) {
    return std::max<int64_t>({0, int64_t{secondStart} - firstEnd, int64_t{firstStart} - secondEnd});
}

// Squared distance between the two rectangles' nearest points.
int64_t squaredDistance(const ScreenRect& a, const ScreenRect& b) {
    const int64_t dx = gap(a.left, a.right, b.left, b.right);
    const int64_t dy = gap(a.top, a.bottom, b.top, b.bottom);
    return dx * dx + dy * dy;
}

// The right and bottom edges are outside, so a point on the border between two adjoining monitors
// belongs to just one.
bool contains(const ScreenRect& monitor, int64_t x, int64_t y) {
    return x >= monitor.left && x < monitor.right && y >= monitor.top && y < monitor.bottom;
}

bool onAMonitor(std::span<const ScreenRect> monitors, int64_t x, int64_t y) {
    return std::any_of(monitors.begin(), monitors.end(),
                       [&](const ScreenRect& monitor) { return contains(monitor, x, y); });
}

ScreenRect windowAt(ScreenPoint place, int32_t width, int32_t height) {
    // Clamped so a damaged stored place cannot overflow the far edges.
    const auto end = [](int32_t start, int32_t size) {
        return static_cast<int32_t>(std::min<int64_t>(int64_t{start} + size, INT32_MAX));
    };
    return {place.x, place.y, end(place.x, width), end(place.y, height)};
}

}  // namespace

bool OnAMonitor(std::span<const ScreenRect> monitors, ScreenPoint point) {
    return onAMonitor(monitors, point.x, point.y);
}

std::size_t MonitorOfWindow(std::span<const ScreenRect> monitors, const ScreenRect& window) {
    std::size_t best = 0;
    int64_t bestArea = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const int64_t area = sharedArea(monitors[i], window);
        // Strictly greater, so the earlier monitor keeps a tie.
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    if (bestArea > 0) return best;
    // No monitor shares any area, so best is still 0 and the search can start at 1.
    for (std::size_t i = 1; i < monitors.size(); ++i)
        if (squaredDistance(monitors[i], window) < squaredDistance(monitors[best], window)) best = i;
    return best;
}

ScreenPoint PullOntoMonitor(const ScreenRect& monitor, ScreenPoint place, int32_t width, int32_t height) {
    // The far edge is applied first and the near edge last, so the near edge wins when the window
    // does not fit: width 1000 on a monitor from 0 to 800 gives -200, then 0.
    return {std::max(StartEdge(place.x, width, monitor.right), monitor.left),
            std::max(StartEdge(place.y, height, monitor.bottom), monitor.top)};
}

ScreenPoint StartPlace(std::span<const ScreenRect> monitors, ScreenPoint saved, int32_t width, int32_t height) {
    const ScreenRect window = windowAt(saved, width, height);
    // The last pixel inside the window, as its right and bottom are exclusive: a window ending at
    // 1920 is tested at 1919.
    const int64_t lastX = int64_t{window.right} - 1, lastY = int64_t{window.bottom} - 1;
    // The corners may lie on different monitors, so a window spanning two is left where it was
    // saved.
    if (onAMonitor(monitors, window.left, window.top) && onAMonitor(monitors, lastX, window.top) &&
        onAMonitor(monitors, window.left, lastY) && onAMonitor(monitors, lastX, lastY))
        return saved;
    return PullOntoMonitor(monitors[MonitorOfWindow(monitors, window)], saved, width, height);
}

std::optional<ScreenPoint> PlaceAfterMonitorChange(std::span<const ScreenRect> monitors, const ScreenRect& window) {
    // Looser than the start-up test: a single shared pixel is enough to leave the window alone.
    if (std::any_of(monitors.begin(), monitors.end(),
                    [&](const ScreenRect& monitor) { return sharedArea(monitor, window) > 0; }))
        return std::nullopt;
    return PullOntoMonitor(monitors[MonitorOfWindow(monitors, window)], {window.left, window.top}, window.Width(),
                           window.Height());
}
