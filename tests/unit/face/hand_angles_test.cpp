// Hand angles at times of day, and turning the hands as one repaint that
// skips a hidden second hand.
#include "face/hand_angles.h"

#include <gtest/gtest.h>

#include "built_in_pictures.h"

namespace {

struct AngleRow {
    uint16_t hour, minute, second, millisecond;
    float hourAngle, minuteAngle, secondAngle;
};

TEST(HandAngles, OfTimesOfDay) {
    const AngleRow rows[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {12, 0, 0, 0, -360, 0, 0},
        {13, 30, 0, 0, -45, -180, 0},
        {9, 59, 59, 999, -299.99167f, -359.9f, -359.994f},
        {10, 8, 30, 0, -304.25f, -51, -180},
        {23, 0, 0, 47, -330, 0, -0.282f},
    };
    for (const auto& r : rows) {
        const HandAngles a = HandAnglesAt(r.hour, r.minute, r.second, r.millisecond);
        SCOPED_TRACE(testing::Message() << r.hour << ":" << r.minute << ":" << r.second << "." << r.millisecond);
        EXPECT_NEAR(a.hour, r.hourAngle, 1e-3);
        EXPECT_NEAR(a.minute, r.minuteAngle, 1e-3);
        EXPECT_NEAR(a.second, r.secondAngle, 1e-3);
    }
}

TEST(HandAngles, TurningIsOneRepaintAndSparesAHiddenSecondHand) {
    ClockScene scene(BuiltInPictures());
    scene.BuildScene(0);
    const uint64_t repaints = scene.ClockImage().RepaintCount();
    TurnHands(scene, HandAnglesAt(1, 2, 3, 0), false);
    EXPECT_EQ(scene.LayerAt(HourShadowLayer).angle, scene.LayerAt(HourHandLayer).angle);
    EXPECT_EQ(scene.LayerAt(MinuteHandLayer).angle, -12.3f);
    EXPECT_EQ(scene.LayerAt(SecondHandLayer).angle, 0);
    EXPECT_EQ(scene.LayerAt(SecondShadowLayer).angle, 0);
    // The hands are still hidden: angles change, nothing needs painting.
    EXPECT_EQ(scene.ClockImage().RepaintCount(), repaints);

    scene.SetVisible(MinuteHandLayer, true);
    TurnHands(scene, HandAnglesAt(1, 2, 4, 0), true);
    EXPECT_EQ(scene.LayerAt(SecondHandLayer).angle, -24);
    EXPECT_EQ(scene.ClockImage().RepaintCount(), repaints + 1);
}

}  // namespace
