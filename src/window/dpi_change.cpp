#include "window/dpi_change.h"

#include "window/display_geometry.h"

DpiChangePlan PlanDpiChange(DisplayScale current, int newDpi, const ScreenRect& suggested) {
    const DisplayScale scale(newDpi);
    const DisplayGeometry geometry = GeometryAt(scale);
    // Windows scales the old size by the ratio of the DPIs, which may miss
    // the geometry's rounding by a pixel; the place is what it chose for the
    // window on the new monitor.
    return {scale,
            {suggested.left, suggested.top, suggested.left + geometry.windowWidth, suggested.top + geometry.windowHeight},
            scale != current};
}
