// The 96-DPI facts and their scaled table.
#include "window/display_geometry.h"

#include "settings/clock_settings.h"
#include "window/clock_image_place.h"
#include "window/frame_file_size.h"

namespace {

constexpr std::string_view normalFrameFile = "orm.pro";
constexpr std::string_view doubleFrameFile = "orm2x.pro";

// A picture of the given 96-DPI size at its 96-DPI place.
IntRect pictureAt(const DisplayScale& scale, int left, int top, int width, int height) {
    // The right and bottom edges come from the scaled size, not from a scaled edge, so rounding
    // cannot make the picture's size depend on its place.
    const int l = scale.Pixels(left), t = scale.Pixels(top);
    return {l, t, l + scale.Pixels(width), t + scale.Pixels(height)};
}

}  // namespace

DisplayGeometry GeometryAt(DisplayScale scale) {
    DisplayGeometry g;
    // Assigns only the inherited part; the fields this struct adds are filled in below.
    static_cast<SceneGeometry&>(g) = SceneGeometryAt(scale);
    g.windowWidth = scale.Pixels(InitialWindowWidth);
    g.windowHeight = scale.Pixels(InitialWindowHeight);
    g.clockImage = pictureAt(scale, ClockImageLeft, ClockImageTop, ClockImageWidth, ClockImageHeight);
    return g;
}

FrameChoice FrameFileFor(DisplayScale scale) {
    if (scale.Dpi() == DisplayScale::BaseDpi) return {normalFrameFile, ExpectedFrameFileSize, 1.0};
    // At 144 DPI the factor is 144 / 192 = 0.75, at 240 DPI 1.25. The double() keeps the fraction,
    // which integer division would cut to 0 below 2x.
    return {doubleFrameFile, ExpectedDoubleFrameFileSize, scale.Dpi() / double(AssetSetDpi(AssetSet::Double))};
}
