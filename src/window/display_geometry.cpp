// The 96-DPI facts and their scaled table.
#include "window/display_geometry.h"

#include <cmath>

#include "alarms/alarm_message.h"
#include "face/info_panel.h"
#include "settings/clock_settings.h"
#include "window/clock_image_place.h"
#include "window/frame_file_size.h"

namespace {

// Facts that the scene, the alarm message window and the settings page keep
// privately today; the unit tests hold them to those owners' values until
// the owners read them from here.
constexpr PointF handAxis{ClockWidth / 2.0f - 1, ClockHeight / 2.0f};  // (142, 224.5)
// Each shadow's axis lies this far right of and below the hands' axis.
constexpr std::array<PointF, RotatingLayerCount> axisOffsets{{
    {3, 2}, {0, 0}, {3, 3}, {0, 0}, {4, 4}, {0, 0},
}};
// Pivots in the 96-DPI pictures: hour and minute hands of the light set on
// their pictures' bottom edge, the rest above a tail.
constexpr std::array<std::array<PointF, RotatingLayerCount>, 2> pivots{{
    {{{11, 110}, {11, 110}, {8, 146}, {8, 146}, {5, 136}, {5, 136}}},
    {{{10, 96}, {10, 96}, {15, 132}, {15, 132}, {10, 136}, {10, 136}}},
}};
constexpr int panelWidth = 200, panelHeight = 100;
constexpr int panelLeft = (ClockWidth - panelWidth) / 2, panelTop = ClockHeight / 2 + 40;
constexpr int capSize = 32;
constexpr int capLeft = ClockWidth / 2 - capSize / 2 - 1, capTop = ClockHeight / 2 - capSize / 2 + 1;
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
    g.scale = scale;
    g.pictures = ChooseAssetSet(scale);
    g.windowWidth = scale.Pixels(InitialWindowWidth);
    g.windowHeight = scale.Pixels(InitialWindowHeight);
    g.clockImage = pictureAt(scale, ClockImageLeft, ClockImageTop, ClockImageWidth, ClockImageHeight);
    g.panel = pictureAt(scale, panelLeft, panelTop, panelWidth, panelHeight);
    g.panelFontPixels = scale.Pixels(PanelFont(DisplayScale::BaseDpi).emPixels);
    // The art tools draw the cap's knob for the cap's rounded place in their
    // set; a shrunk set's cap goes where that place shrinks to, which keeps
    // the knob within half a pixel of the axis.
    const DisplayScale drawn(AssetSetDpi(g.pictures.set));
    const auto shrunk = [&](int units) {
        return static_cast<int>(std::floor(drawn.Pixels(units) * g.pictures.shrink + 0.5));
    };
    g.cap = {shrunk(capLeft), shrunk(capTop), shrunk(capLeft) + scale.Pixels(capSize),
             shrunk(capTop) + scale.Pixels(capSize)};
    for (int i = 0; i < RotatingLayerCount; ++i) {
        g.handPositions[i] = scale.Exact({handAxis.x + axisOffsets[i].x, handAxis.y + axisOffsets[i].y});
        for (int set = 0; set < 2; ++set) g.handPivots[set][i] = scale.Exact(pivots[set][i]);
    }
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
