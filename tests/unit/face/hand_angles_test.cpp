// Hand angles at times of day.
#include "face/hand_angles.h"

#include <gtest/gtest.h>

namespace {

// Angles are in degrees and run negative. At 9:59:59.999 only the second hand counts the
// milliseconds, 59.999 * 6 = 359.994, while the hour hand stays at 35999 / 120 = 299.99167. Noon
// is -360 rather than 0, yet 13:30 starts again at -45.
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

}  // namespace
