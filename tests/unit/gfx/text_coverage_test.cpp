// Text coverage: the block average, the colour laid over through it, and
// clipping at the target's edges.
#include "gfx/text_coverage.h"

#include <gtest/gtest.h>

namespace {

GreyMask mask(int width, int height, int left, int top, uint8_t value) {
    GreyMask m;
    m.width = width;
    m.height = height;
    m.left = left;
    m.top = top;
    m.values.assign(static_cast<size_t>(width) * height, value);
    return m;
}

struct DownsampleCase {
    GreyMask large;
    int left, top, width, height;
    std::vector<uint8_t> coverage;
};

TEST(TextCoverage, EachSixteenBySixteenBlockIsAveraged) {
    const DownsampleCase cases[] = {
        // One full block.
        {mask(16, 16, 0, 0, 255), 0, 0, 1, 1, {255}},
        // Half a block, in either direction.
        {mask(8, 16, 0, 0, 255), 0, 0, 1, 1, {128}},
        {mask(16, 8, 0, 0, 255), 0, 0, 1, 1, {128}},
        // Blocks stay aligned to the text's origin: a mask starting 8 large
        // pixels before it covers half of pixel -1 and half of pixel 0.
        {mask(16, 16, -8, 0, 255), -1, 0, 2, 1, {128, 128}},
        // Grey ink averages too.
        {mask(32, 16, 0, 16, 100), 0, 1, 2, 1, {100, 100}},
        {mask(1, 1, 0, 0, 255), 0, 0, 1, 1, {1}},
    };
    for (const auto& c : cases) {
        const GreyMask small = DownsampleCoverage(c.large);
        EXPECT_EQ(small.left, c.left);
        EXPECT_EQ(small.top, c.top);
        EXPECT_EQ(small.width, c.width);
        EXPECT_EQ(small.height, c.height);
        EXPECT_EQ(small.values, c.coverage);
    }
}

TEST(TextCoverage, OverATransparentPixelTakesTheInkWithItsCoverage) {
    const Colour32 blankWhite = Rgba(255, 255, 255, 0);
    EXPECT_EQ(Over(blankWhite, Rgba(192, 16, 16, 77)), Rgba(192, 16, 16, 77));
    EXPECT_EQ(Over(blankWhite, Rgba(128, 128, 128, 255)), Rgba(128, 128, 128, 255));
    // Ink over ink: alpha adds up, colour is the weighted mix.
    EXPECT_EQ(Over(Rgba(0, 0, 0, 255), Rgba(255, 255, 255, 128)), Rgba(128, 128, 128, 255));
    EXPECT_EQ(Over(Rgba(0, 0, 200, 128), Rgba(200, 0, 0, 128)), Rgba(134, 0, 66, 192));
}

TEST(TextCoverage, CoverageIsClippedByTheTargetsEdges) {
    Bitmap32 target(4, 2, Rgba(255, 255, 255, 0));
    DrawCoverage(target, mask(3, 3, 0, 0, 255), -1, -1, Rgba(10, 20, 30));
    EXPECT_EQ(target.At(0, 0), Rgba(10, 20, 30));
    EXPECT_EQ(target.At(1, 1), Rgba(10, 20, 30));
    EXPECT_EQ(target.At(2, 0), Rgba(255, 255, 255, 0));
}

}  // namespace
