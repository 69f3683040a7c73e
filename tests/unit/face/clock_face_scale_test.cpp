// The clock face at a display scale: built at it, rebuilt on a change of
// scale with everything it showed, and back at 96 DPI the same image.
#include "face/clock_face.h"

#include <gtest/gtest.h>

#include "face/hand_angles.h"
#include "fake_text_rasterizer.h"

namespace {

struct ShownClock {
    FakeTextRasterizer text;
    ClockFace face{text};
    std::vector<IntRect> repaints;
    ClockSettings settings;

    explicit ShownClock(DisplayScale scale) {
        face.SetDisplayScale(scale);
        face.Load(7, [this](const IntRect& r) { repaints.push_back(r); });
        settings.skinIndex = 7;
        settings.showDate = 1;
        settings.showAmPm = 1;
        face.TurnHands(HandAnglesAt(10, 8, 30, 0), true);
        face.RedrawInfoPanel(settings, {24, "Thursday", "December", 5}, true, 10);
        face.ShowHands(true);
    }
};

TEST(ClockFaceAtAScale, IsBuiltAtTheScaleWithTheScaledFont) {
    for (int dpi : {96, 120, 144, 192}) {
        SCOPED_TRACE(dpi);
        const DisplayScale scale(dpi);
        ShownClock clock(scale);
        const Bitmap32* image = clock.face.Image();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Width(), scale.Pixels(ClockWidth));
        EXPECT_EQ(image->Height(), scale.Pixels(ClockHeight));
        ASSERT_FALSE(clock.text.measured.empty());
        EXPECT_EQ(clock.text.measured.back().emPixels, PanelFontAt(scale).emPixels);
    }
    // The panel's em: today's 19 pixels at 96 DPI, s times that elsewhere.
    EXPECT_EQ(PanelFontAt(DisplayScale(96)).emPixels, 19);
    EXPECT_EQ(PanelFontAt(DisplayScale(144)).emPixels, 29);
    EXPECT_EQ(PanelFontAt(DisplayScale(192)).emPixels, 38);
}

TEST(ClockFaceAtAScale, ANewScaleKeepsWhatIsShownAndRepaintsTheWholeImageOnce) {
    ShownClock scaled(DisplayScale(144));
    ShownClock normal(DisplayScale(96));
    const Bitmap32 before = *normal.face.Image();

    normal.repaints.clear();
    normal.face.SetDisplayScale(DisplayScale(144));
    ASSERT_EQ(normal.repaints.size(), 1u);
    EXPECT_EQ(normal.repaints[0], (IntRect{0, 0, 429, 674}));
    // The same as a clock built at 144 DPI: skin, hands, panel and its font.
    EXPECT_EQ(*normal.face.Image(), *scaled.face.Image());
    EXPECT_EQ(normal.face.Scale(), DisplayScale(144));

    // Nothing to do for the same scale; back at 96 DPI the very same pixels.
    normal.repaints.clear();
    normal.face.SetDisplayScale(DisplayScale(144));
    EXPECT_TRUE(normal.repaints.empty());
    normal.face.SetDisplayScale(DisplayScale(96));
    EXPECT_EQ(*normal.face.Image(), before);

    // The panel is not drawn again while its lines and font stay.
    const size_t rendered = normal.text.rendered.size();
    normal.face.RedrawInfoPanel(normal.settings, {24, "Thursday", "December", 5}, false, 10);
    EXPECT_EQ(normal.text.rendered.size(), rendered);
}

TEST(ClockFaceAtAScale, HiddenSecondHandAndPanelStayHidden) {
    FakeTextRasterizer text;
    ClockFace face(text);
    face.Load(0, [](const IntRect&) {});
    const Bitmap32 before = *face.Image();  // before the first tick: face and cap only
    face.SetDisplayScale(DisplayScale(192));
    face.SetDisplayScale(DisplayScale(96));
    EXPECT_EQ(*face.Image(), before);
    EXPECT_TRUE(text.rendered.empty());
}

}  // namespace
