// Built-in pictures at a display scale: as stored at 96 DPI and where a set
// is drawn, shrunk frame by frame from the next larger set in between, and
// refused when missing or of another size.
#include "platform/built_in_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/embedded_assets.h"
#include "gfx/area_resample.h"
#include "gfx/png_decode.h"

namespace {

// The mean difference per channel, colour weighted by alpha, between a
// picture and a reference of the same size.
double meanDifference(const Bitmap32& a, const Bitmap32& b) {
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Colour32 p = a.At(x, y), q = b.At(x, y);
            sum += std::abs(p.r * p.a - q.r * q.a) / 255.0 + std::abs(p.g * p.a - q.g * q.a) / 255.0 +
                   std::abs(p.b * p.a - q.b * q.a) / 255.0 + std::abs(p.a - q.a);
        }
    return sum / (4.0 * a.Width() * a.Height());
}

Bitmap32 frameOf(const Bitmap32& strip, int index, int width) {
    Bitmap32 frame(width, strip.Height());
    for (int y = 0; y < strip.Height(); ++y)
        for (int x = 0; x < width; ++x) frame.At(x, y) = strip.At(index * width + x, y);
    return frame;
}

TEST(BuiltInPicture, IsTheStoredPictureWhereItsSetIsDrawn) {
    EXPECT_EQ(BuiltInPictureAt("message/alarm.png", 200, 150, DisplayScale(96)),
              DecodePng(FindAsset("message/alarm.png")));
    EXPECT_EQ(BuiltInPictureAt("message/alarm.png", 200, 150, DisplayScale(192)),
              DecodePng(FindAsset("message/2x/alarm.png")));
    EXPECT_EQ(BuiltInPictureAt("page/ok.png", 93, 31, DisplayScale(144), 4),
              DecodePng(FindAsset("page/1.5x/ok.png")));
}

// The "OK" strip: four states of 93 by 31. At 125 % a state is 116 by 39;
// the 1.5x strip (4 x 140) shrunk whole would be 467 wide, and its states
// would straddle their neighbours.
TEST(BuiltInPicture, InBetweenScalesShrinkEachFrameToItsScaledSize) {
    const auto strip = BuiltInPictureAt("page/ok.png", 93, 31, DisplayScale(120), 4);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->Width(), 4 * 116);
    EXPECT_EQ(strip->Height(), 39);
    const auto normal = DecodePng(FindAsset("page/ok.png"));
    ASSERT_TRUE(normal);
    for (int i = 0; i < 4; ++i) {
        // Brought down to 96 DPI, each state looks like the 1x picture of that state.
        const Bitmap32 down = ResampleByArea(frameOf(*strip, i, 116), 93.0 / 116, 93, 31, PixelAlpha::Straight);
        const double own = meanDifference(down, frameOf(*normal, i, 93));
        EXPECT_LT(own, 8.0) << "state " << i;
        if (i > 0) {
            EXPECT_GT(meanDifference(down, frameOf(*normal, i - 1, 93)), own) << "state " << i;
        }
    }
}

TEST(BuiltInPicture, IsNothingWhenMissingOrOfAnotherSize) {
    EXPECT_FALSE(BuiltInPictureAt("page/none.png", 24, 24, DisplayScale(96)));
    EXPECT_FALSE(BuiltInPictureAt("message/alarm.png", 201, 150, DisplayScale(96)));
    EXPECT_FALSE(BuiltInPictureAt("message/alarm.png", 200, 151, DisplayScale(120)));
    EXPECT_FALSE(BuiltInPictureAt("page/play.png", 24, 24, DisplayScale(192), 3));
}

}  // namespace
