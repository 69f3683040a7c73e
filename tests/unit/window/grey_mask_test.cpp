// The grey-mask rule for every alpha, the frame pixel on either side of
// 240, and the premultiplication's rounding.
#include "window/grey_mask.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// For an alpha below 240 the expected grey is alpha times 255/240, which is 17/16 of it. That
// lands on an exact half when alpha is 8 past a multiple of 16: 8 gives 8.5, 24 gives 25.5.
TEST(GreyMask, EveryAlphaIsTheNearestGreyOrTheRulesOwnHalf) {
    // The exact halves, as the grey rule rounds them.
    const std::pair<int, int> halves[] = {{8, 8},     {24, 26},   {40, 42},   {56, 60},   {72, 76},
                                          {88, 93},   {104, 111}, {120, 128}, {136, 144}, {152, 161},
                                          {168, 178}, {184, 196}, {200, 213}, {216, 230}, {232, 247}};
    for (int a = 0; a < 256; ++a) {
        SCOPED_TRACE(a);
        int expected = 255;
        if (a < 240) {
            const double exact = a * 255.0 / 240.0;
            // lround takes halves away from zero and would give 9 for alpha 8, while the rule
            // gives 8. The table therefore overrides it at the halves, which follow neither
            // round-up nor round-to-even (88 gives 93).
            expected = static_cast<int>(std::lround(exact));
            for (const auto& [alpha, grey] : halves)
                if (alpha == a) expected = grey;
            // Guards the table itself: an entry more than half a step from the exact value fails
            // here, whatever GreyMaskFor returns.
            EXPECT_LE(std::abs(expected - exact), 0.5);
        }
        EXPECT_EQ(GreyMaskFor(static_cast<uint8_t>(a)), expected);
    }
}

TEST(GreyMask, RisesWithAlphaAndReachesOpaqueAt240) {
    for (int a = 1; a < 256; ++a) EXPECT_GE(GreyMaskFor(a), GreyMaskFor(a - 1)) << a;
    EXPECT_EQ(GreyMaskFor(225), 239);
    EXPECT_EQ(GreyMaskFor(226), 240);
    // 239 gives 253.94 and so 254; no alpha below 240 reaches 255.
    EXPECT_EQ(GreyMaskFor(239), 254);
}

struct PixelCase {
    uint8_t alpha;
    Colour32 file;  // the PNG's colour
    Colour32 frame;
};

class FramePixelCases : public testing::TestWithParam<PixelCase> {};

TEST_P(FramePixelCases, FollowTheMaskRule) {
    const PixelCase& c = GetParam();
    // The switch from premultiplied to plain colour depends on the mask, not on the file's alpha:
    // 230 is below 240, but its mask is 244 and the colour stays. Alpha 225 has mask 239, so 200
    // becomes 200 * 239 / 255 = 187.
    EXPECT_EQ(FramePixel(c.file.r, c.file.g, c.file.b, GreyMaskFor(c.alpha)), c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FramePixelCases,
    testing::Values(PixelCase{0, Rgba(200, 100, 50), Rgba(0, 0, 0, 0)},
                    PixelCase{120, Rgba(200, 100, 50), Rgba(100, 50, 25, 128)},
                    PixelCase{230, Rgba(200, 100, 50), Rgba(200, 100, 50, 244)},  // not premultiplied
                    PixelCase{225, Rgba(200, 100, 50), Rgba(187, 94, 47, 239)},   // premultiplied
                    PixelCase{240, Rgba(200, 100, 50), Rgba(200, 100, 50, 255)},
                    PixelCase{255, Rgba(1, 2, 3), Rgba(1, 2, 3, 255)},
                    PixelCase{1, Rgba(255, 255, 255), Rgba(1, 1, 1, 1)}));

TEST(Premultiply, RoundsToNearestForEveryChannelAndMask) {
    for (int m = 0; m < 256; ++m)
        for (int c = 0; c < 256; ++c) {
            const double exact = c * m / 255.0;
            const int got = PremultiplyChannel(static_cast<uint8_t>(c), static_cast<uint8_t>(m));
            // The bound can be strict because 255 is odd, so c * m / 255 never falls on a half and
            // only one whole number is nearest. ASSERT ends the test at the first miss.
            ASSERT_LT(std::abs(got - exact), 0.5) << c << " " << m;
        }
}

}  // namespace
