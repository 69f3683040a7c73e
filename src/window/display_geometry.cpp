// The 96-DPI facts and their scaled table.
#include "window/display_geometry.h"

#include "alarms/alarm_message.h"
#include "settings/clock_settings.h"
#include "window/clock_image_place.h"
#include "window/frame_file_size.h"

namespace {

constexpr std::string_view normalFrameFile = "orm.pro";
constexpr std::string_view doubleFrameFile = "orm2x.pro";

// A picture of the given 96-DPI size at its 96-DPI place.
IntRect pictureAt(const DisplayScale& scale, int left, int top, int width, int height) {
    const int l = scale.Pixels(left), t = scale.Pixels(top);
    return {l, t, l + scale.Pixels(width), t + scale.Pixels(height)};
}

}  // namespace

PageRect DisplayGeometry::PagePlace(PageRect units) const { return PagePlaceAt(units, scale); }

DisplayGeometry GeometryAt(DisplayScale scale) {
    DisplayGeometry g;
    static_cast<SceneGeometry&>(g) = SceneGeometryAt(scale);
    g.windowWidth = scale.Pixels(InitialWindowWidth);
    g.windowHeight = scale.Pixels(InitialWindowHeight);
    g.clockImage = pictureAt(scale, ClockImageLeft, ClockImageTop, ClockImageWidth, ClockImageHeight);
    // The message window and the page own their facts; here they are only gathered.
    const MessageLayout message = AlarmMessageLayout(scale);
    g.messageWidth = message.width;
    g.messageHeight = message.height;
    g.messageTime = message.time;
    g.messageFontPixels = message.fontPixels;
    // Where AlarmMessagePlace puts the window on a screen of no size.
    const MessagePlace origin = AlarmMessagePlace(ScreenRect{}, scale);
    g.messageRightInset = -origin.left;
    g.messageBottomInset = -origin.top;
    g.pageWidth = scale.Pixels(PageWidth);
    g.pageHeight = scale.Pixels(PageHeight);
    g.pageEditFontPixels = scale.Pixels(PageEditFontPixels);
    return g;
}

FrameChoice FrameFileFor(DisplayScale scale) {
    if (scale.Dpi() == DisplayScale::BaseDpi) return {normalFrameFile, ExpectedFrameFileSize, 1.0};
    return {doubleFrameFile, ExpectedDoubleFrameFileSize, scale.Dpi() / double(AssetSetDpi(AssetSet::Double))};
}
