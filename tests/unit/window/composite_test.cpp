/*
 * Lays a clock picture over a frame at an offset. Clock pixels of the key colour leave the frame's
 * pixel and alpha as they are, other clock pixels replace it fully opaque, and the result keeps
 * the frame's size.
 */
#include "window/composite.h"

#include <gtest/gtest.h>

namespace {

TEST(ComposeFrameAndClock, ClockPixelsCoverTheFrameAndTheKeyColourLetsItThrough) {
    Bitmap32 frame(4, 3, Rgba(10, 10, 10, 100));
    frame.At(3, 2) = Rgba(0, 0, 0, 0);
    Bitmap32 clock(3, 2, Rgba(255, 0, 255, 0));  // the key colour, alpha ignored
    clock.At(0, 0) = Rgba(255, 0, 254, 0);       // one channel off the key
    clock.At(1, 0) = Rgba(0, 0, 0, 17);
    // With the offset (1, 1) this lands on (3, 2), the frame's transparent pixel, and must come
    // out opaque there.
    clock.At(2, 1) = Rgba(1, 2, 3, 0);

    const Bitmap32 image = ComposeFrameAndClock(frame, clock, 1, 1);
    EXPECT_EQ(image.At(1, 1), Rgba(255, 0, 254, 255));
    EXPECT_EQ(image.At(2, 1), Rgba(0, 0, 0, 255));
    EXPECT_EQ(image.At(3, 1), Rgba(10, 10, 10, 100));
    EXPECT_EQ(image.At(1, 2), Rgba(10, 10, 10, 100));
    EXPECT_EQ(image.At(3, 2), Rgba(1, 2, 3, 255));
    for (int x = 0; x < 4; ++x) EXPECT_EQ(image.At(x, 0), Rgba(10, 10, 10, 100)) << "above the clock, x " << x;
    EXPECT_EQ(image.At(0, 1), Rgba(10, 10, 10, 100)) << "left of the clock";
}

TEST(ComposeFrameAndClock, WhatFallsOutsideTheFrameIsDropped) {
    const Bitmap32 frame(2, 2, Rgba(10, 10, 10, 100));
    const Bitmap32 clock(3, 3, Rgba(1, 2, 3, 0));
    // The 3 by 3 clock covers the whole frame at (-1, -1), just the pixel (1, 1) at (1, 1), and
    // nothing at (5, 0).
    for (const auto& [left, top] : {std::pair{-1, -1}, std::pair{1, 1}, std::pair{5, 0}}) {
        const Bitmap32 image = ComposeFrameAndClock(frame, clock, left, top);
        ASSERT_EQ(image.Width(), 2);
        ASSERT_EQ(image.Height(), 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) {
                const bool covered = x >= left && y >= top && x < left + 3 && y < top + 3;
                EXPECT_EQ(image.At(x, y), covered ? Rgba(1, 2, 3, 255) : Rgba(10, 10, 10, 100))
                    << left << "," << top << " at " << x << "," << y;
            }
    }
}

}  // namespace
