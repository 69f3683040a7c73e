// The real clock scene through the compositor: every repaint equal to a
// full composition, and a second's repaint kept small.
#include <gtest/gtest.h>

#include <random>

#include "built_in_pictures.h"
#include "face/clock_scene.h"
#include "face/hand_angles.h"
#include "face/info_panel.h"
#include "fake_text_rasterizer.h"
#include "gfx/reference_compositor.h"

namespace {

int differingPixels(const Bitmap32& a, const Bitmap32& b) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) count += a.At(x, y) == b.At(x, y) ? 0 : 1;
    return count;
}

// The real scene driven as the program drives it, every skin, random times
// (whole seconds and smooth-motion steps), panel redraws and a hidden or
// shown second hand; the repainted image must equal a full composition.
TEST(SceneCompositor, IncrementalRepaintsEqualTheFullReference) {
    std::mt19937 random(449);
    std::uniform_int_distribution<int> secondOfDay(0, 86399);
    std::uniform_int_distribution<int> millisecond(0, 999);
    FakeTextRasterizer text;
    ClockSettings settings;
    ClockScene scene(BuiltInPictures());
    scene.BuildScene(0);
    ASSERT_EQ(differingPixels(scene.ClockImage().Output(), ComposeReference(scene.ClockImage())), 0);

    int t = secondOfDay(random);
    for (uint8_t skin = 0; skin < SkinCount; ++skin) {
        settings.skinIndex = skin;
        scene.ApplySkin(skin);
        for (int step = 0; step < 4; ++step) {
            // Mostly the next second or the next 60 ms, sometimes a jump.
            t = step == 2 ? secondOfDay(random) : (t + 1) % 86400;
            const bool showRed = (skin + step) % 4 != 0;
            scene.TurnHands(HandAnglesAt(t / 3600, t / 60 % 60, t % 60, millisecond(random)), showRed);
            if (skin == 0 && step == 0) scene.ShowHands(true);
            scene.SetVisible(SecondShadowLayer, showRed);
            scene.SetVisible(SecondHandLayer, showRed);
            if (step % 2 == 0) {
                settings.showAmPm = step % 4 == 0;
                settings.recurrent.enabled = 1;
                const PanelDate date{static_cast<uint8_t>(1 + t % 28), step % 3 ? "Sunday" : "Tuesday", "October",
                                     static_cast<uint8_t>(step % 3 ? 1 : 3)};
                scene.RedrawInfoPanel(settings, date, skin == 0 && step == 0, t / 3600, text,
                                PanelFont(96 + 24 * (step % 3)));
            } else {
                scene.ComposeChanges();
            }
            ASSERT_EQ(differingPixels(scene.ClockImage().Output(), ComposeReference(scene.ClockImage())), 0)
                << "skin " << int(skin) << " step " << step;
        }
    }
}

// A tick of one second moves the hands a little: the repaint covers their
// old and new places, far less than the whole image.
TEST(SceneCompositor, ASecondRepaintsOnlyAroundTheHands) {
    ClockScene scene(BuiltInPictures());
    scene.BuildScene(1);
    scene.TurnHands(HandAnglesAt(10, 8, 30, 0), true);
    scene.ShowHands(true);

    scene.TurnHands(HandAnglesAt(10, 8, 31, 0), true);
    long long area = 0;
    for (const IntRect& r : scene.ClockImage().LastDirtyRects()) area += r.Area();
    EXPECT_GT(area, 0);
    EXPECT_LT(area, ClockWidth * ClockHeight / 3);
}

}  // namespace
