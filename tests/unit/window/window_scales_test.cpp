// The settings page and the alarm message scale their own places (they lie
// below the window layer); here they are held to the display geometry's
// table at every tested scale, so the two cannot drift apart.
#include <gtest/gtest.h>

#include "alarms/alarm_message.h"
#include "settings/settings_page_layout.h"
#include "window/display_geometry.h"

namespace {

// These are the Windows display scales of 100, 125, 150, 175, 200 and 250 percent.
constexpr int testedDpis[] = {96, 120, 144, 168, 192, 240};

TEST(WindowScales, SettingsPageControlsLieWhereTheGeometryPutsThem) {
    for (const int dpi : testedDpis) {
        const DisplayScale scale(dpi);
        const DisplayGeometry g = GeometryAt(scale);
        // Walks the enum by number, so its values have to run from 0 to PageSwitchCount - 1
        // without gaps; the button and edit loops rely on the same.
        for (int i = 0; i < PageSwitchCount; ++i) {
            const PageRect place = SwitchPlace(static_cast<PageSwitch>(i));
            // Both sides start from the same unscaled rectangle, so this compares the two ways of
            // scaling and rounding, not whether the rectangle itself is well placed.
            EXPECT_EQ(PagePlaceAt(place, scale), g.PagePlace(place)) << dpi << " switch " << i;
        }
        for (int i = 0; i < PageButtonCount; ++i) {
            const PageRect place = ButtonAt(static_cast<PageButton>(i)).place;
            EXPECT_EQ(PagePlaceAt(place, scale), g.PagePlace(place)) << dpi << " button " << i;
        }
        for (int i = 0; i < PageEditCount; ++i) {
            const PageRect place = EditAt(static_cast<PageEdit>(i)).place;
            EXPECT_EQ(PagePlaceAt(place, scale), g.PagePlace(place)) << dpi << " edit " << i;
        }
        EXPECT_EQ(scale.Pixels(PageEditFontPixels), g.pageEditFontPixels) << dpi;
        EXPECT_EQ(scale.Pixels(PageWidth), g.pageWidth) << dpi;
        EXPECT_EQ(scale.Pixels(PageHeight), g.pageHeight) << dpi;
    }
}

TEST(WindowScales, AlarmMessageHasTheGeometrysSizeTimeBoxFontAndPlace) {
    // A 1280 by 1024 monitor away from the origin, so a place worked out from the screen's origin
    // or from the size alone would not match.
    const ScreenRect monitor{-1280, 100, 0, 1124};
    for (const int dpi : testedDpis) {
        const DisplayScale scale(dpi);
        const DisplayGeometry g = GeometryAt(scale);
        const MessageLayout layout = AlarmMessageLayout(scale);
        EXPECT_EQ(layout.width, g.messageWidth) << dpi;
        EXPECT_EQ(layout.height, g.messageHeight) << dpi;
        EXPECT_EQ(layout.time, g.messageTime) << dpi;
        EXPECT_EQ(layout.fontPixels, g.messageFontPixels) << dpi;
        const MessagePlace place = AlarmMessagePlace(monitor, scale);
        // The insets run from the monitor's right and bottom edges to the message's left and top
        // edges, not to its nearer sides.
        EXPECT_EQ(monitor.right - place.Left, g.messageRightInset) << dpi;
        EXPECT_EQ(monitor.bottom - place.Top, g.messageBottomInset) << dpi;
    }
}

}  // namespace
