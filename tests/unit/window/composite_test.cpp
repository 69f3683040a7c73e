#include "window/composite.h"

#include <gtest/gtest.h>

namespace {

TEST(ComposeFrameAndClock, PaintedPixelsCoverTheFrameAndTheKeyColourLetsItThrough) {
    Bitmap32 frame(3, 2, Rgba(10, 10, 10, 100));
    frame.At(2, 1) = Rgba(0, 0, 0, 0);
    Bitmap32 painted(3, 2, Rgba(255, 0, 255, 0));  // the key colour, alpha ignored
    painted.At(0, 0) = Rgba(255, 0, 254, 0);        // one channel off the key
    painted.At(1, 0) = Rgba(0, 0, 0, 17);
    painted.At(2, 1) = Rgba(1, 2, 3, 0);

    const Bitmap32 image = ComposeFrameAndClock(frame, painted);
    EXPECT_EQ(image.At(0, 0), Rgba(255, 0, 254, 255));
    EXPECT_EQ(image.At(1, 0), Rgba(0, 0, 0, 255));
    EXPECT_EQ(image.At(2, 0), Rgba(10, 10, 10, 100));
    EXPECT_EQ(image.At(0, 1), Rgba(10, 10, 10, 100));
    EXPECT_EQ(image.At(2, 1), Rgba(1, 2, 3, 255));
}

}  // namespace
