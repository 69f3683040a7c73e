// The 96-DPI facts and their scaled table.
#include "window/display_geometry.h"

#include "alarms/alarm_message.h"
#include "settings/clock_settings.h"
#include "window/clock_image_place.h"
#include "window/frame_file_size.h"

namespace {

// Facts that the alarm message window and the settings page keep privately
// today; the unit tests hold them to those owners' values until the owners
// read them from here.
constexpr int messageWidth = 200, messageHeight = 150;  // the message picture's size
constexpr IntRect messageTime{64, 56, 64 + 81, 56 + 22};
constexpr int messageFontPixels = 19;
constexpr int pageEditFontPixels = 15;  // bold "MS Sans Serif" of 11 points at 96 DPI

constexpr std::string_view normalFrameFile = "orm.pro";
constexpr std::string_view doubleFrameFile = "orm2x.pro";

// A picture of the given 96-DPI size at its 96-DPI place.
IntRect pictureAt(const DisplayScale& scale, int left, int top, int width, int height) {
    const int l = scale.Pixels(left), t = scale.Pixels(top);
    return {l, t, l + scale.Pixels(width), t + scale.Pixels(height)};
}

}  // namespace

PageRect DisplayGeometry::PagePlace(PageRect units) const {
    const IntRect edges =
        scale.Pixels(IntRect{units.left, units.top, units.left + units.width, units.top + units.height});
    return {edges.left, edges.top, edges.Width(), edges.Height()};
}

DisplayGeometry GeometryAt(DisplayScale scale) {
    DisplayGeometry g;
    static_cast<SceneGeometry&>(g) = SceneGeometryAt(scale);
    g.windowWidth = scale.Pixels(InitialWindowWidth);
    g.windowHeight = scale.Pixels(InitialWindowHeight);
    g.clockImage = pictureAt(scale, ClockImageLeft, ClockImageTop, ClockImageWidth, ClockImageHeight);
    g.messageWidth = scale.Pixels(messageWidth);
    g.messageHeight = scale.Pixels(messageHeight);
    g.messageTime = scale.Pixels(messageTime);
    g.messageFontPixels = scale.Pixels(messageFontPixels);
    // AlarmMessagePlace owns the insets: where it puts the window on a screen of no size.
    const MessagePlace origin = AlarmMessagePlace(ScreenRect{});
    g.messageRightInset = scale.Pixels(-origin.Left);
    g.messageBottomInset = scale.Pixels(-origin.Top);
    g.pageWidth = scale.Pixels(PageWidth);
    g.pageHeight = scale.Pixels(PageHeight);
    g.pageEditFontPixels = scale.Pixels(pageEditFontPixels);
    return g;
}

FrameChoice FrameFileFor(DisplayScale scale) {
    if (scale.Dpi() == DisplayScale::BaseDpi) return {normalFrameFile, ExpectedFrameFileSize, 1.0};
    return {doubleFrameFile, ExpectedDoubleFrameFileSize, scale.Dpi() / double(AssetSetDpi(AssetSet::Double))};
}
