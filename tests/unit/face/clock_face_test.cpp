#include "face/clock_face.h"

#include <gtest/gtest.h>

#include "fake_text_rasterizer.h"

namespace {

TEST(ClockFace, DrawsThePanelOnlyWhenWhatItShowsChanges) {
    FakeTextRasterizer text;
    ClockFace face(text);
    int repaints = 0;
    face.Load(0, [&](const IntRect&) { ++repaints; });
    ClockSettings settings;
    settings.showDate = 1;
    settings.showAmPm = 1;
    const PanelDate date{24, "Thursday", "December", 5};

    face.RedrawInfoPanel(settings, date, true, 10);
    size_t rendered = text.rendered.size();
    int painted = repaints;
    EXPECT_GT(rendered, 0u);

    // Every run of a fifth second asks again with the same lines.
    face.RedrawInfoPanel(settings, date, false, 10);
    face.RedrawInfoPanel(settings, date, false, 11);
    EXPECT_EQ(text.rendered.size(), rendered);
    EXPECT_EQ(repaints, painted);

    // What the panel shows changes: the half of the day, the colour of
    // another skin family, the font at another pixels per inch.
    const auto redrawn = [&](const char* why) {
        EXPECT_GT(text.rendered.size(), rendered) << why;
        EXPECT_EQ(repaints, painted + 1) << why;
        rendered = text.rendered.size();
        painted = repaints;
    };
    face.RedrawInfoPanel(settings, date, false, 12);
    redrawn("PM");
    settings.skinIndex = 7;
    face.RedrawInfoPanel(settings, date, false, 12);
    redrawn("light skin");
    face.SetDisplayScale(DisplayScale(120));
    face.RedrawInfoPanel(settings, date, false, 12);
    redrawn("120 pixels per inch");
    face.RedrawInfoPanel(settings, {25, "Friday", "December", 6}, false, 12);
    redrawn("next day");
    // The first tick always draws, as it also shows the layer.
    face.RedrawInfoPanel(settings, {25, "Friday", "December", 6}, true, 12);
    redrawn("first tick");
}

}  // namespace
