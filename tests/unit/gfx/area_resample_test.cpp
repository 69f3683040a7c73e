// The area filter: exact averages, no shift, no fringe from transparent
// pixels, and uniform pictures staying uniform at in-between ratios.
#include "gfx/area_resample.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The alpha-weighted centre of a picture's ink, in continuous coordinates.
std::pair<double, double> inkCentre(const Bitmap32& picture) {
    double sum = 0, x = 0, y = 0;
    for (int row = 0; row < picture.Height(); ++row)
        for (int column = 0; column < picture.Width(); ++column) {
            const double a = picture.At(column, row).a;
            sum += a;
            x += a * (column + 0.5);
            y += a * (row + 0.5);
        }
    return {x / sum, y / sum};
}

TEST(ResampleByArea, HalvingAveragesEachTwoByTwoBlock) {
    Bitmap32 source(4, 2, Rgba(0, 0, 0));
    source.At(0, 0) = Rgba(200, 40, 0);
    source.At(1, 1) = Rgba(100, 0, 80);
    source.At(2, 0) = Rgba(255, 255, 255);
    source.At(3, 0) = Rgba(255, 255, 255);
    source.At(2, 1) = Rgba(255, 255, 255);
    source.At(3, 1) = Rgba(1, 1, 1);
    const Bitmap32 out = ResampleByArea(source, 0.5, 2, 1, PixelAlpha::Straight);
    EXPECT_EQ(out.At(0, 0), Rgba(75, 10, 20));
    EXPECT_EQ(out.At(1, 0), Rgba(192, 192, 192));
}

TEST(ResampleByArea, RatioOneGivesThePictureBack) {
    Bitmap32 source(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) source.At(x, y) = Rgba(x * 80, y * 90, 7, x == 1 ? 0 : 30 + 100 * y);
    EXPECT_EQ(ResampleByArea(source, 1.0, 3, 2, PixelAlpha::Straight), source);
    EXPECT_EQ(ResampleByArea(source, 1.0, 3, 2, PixelAlpha::Premultiplied), source);
}

// The ratios between the picture sets and the scales between them.
TEST(ResampleByArea, UniformPictureStaysUniformAtInBetweenRatios) {
    const Colour32 colour = Rgba(12, 200, 99, 255);
    for (double ratio : {120.0 / 144, 168.0 / 192, 144.0 / 192, 120.0 / 192, 0.3}) {
        const Bitmap32 source(37, 23, colour);
        const int width = static_cast<int>(std::ceil(37 * ratio)), height = static_cast<int>(std::ceil(23 * ratio));
        const Bitmap32 out = ResampleByArea(source, ratio, width, height, PixelAlpha::Straight);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) ASSERT_EQ(out.At(x, y), colour) << ratio << " at " << x << "," << y;
    }
}

TEST(ResampleByArea, InkKeepsItsPlaceTimesTheRatio) {
    // A soft-edged bar off the centre, as a hand is.
    Bitmap32 source(40, 60, Rgba(255, 255, 255, 0));
    for (int y = 11; y < 50; ++y) {
        source.At(16, y) = Rgba(255, 255, 255, 90);
        for (int x = 17; x < 21; ++x) source.At(x, y) = Rgba(255, 255, 255, 255);
        source.At(21, y) = Rgba(255, 255, 255, 40);
    }
    const auto [sx, sy] = inkCentre(source);
    for (double ratio : {0.5, 0.75, 120.0 / 144, 168.0 / 192}) {
        const Bitmap32 out = ResampleByArea(source, ratio, 40, 60, PixelAlpha::Straight);
        const auto [ox, oy] = inkCentre(out);
        EXPECT_NEAR(ox, sx * ratio, 0.02) << ratio;
        EXPECT_NEAR(oy, sy * ratio, 0.02) << ratio;
    }
}

TEST(ResampleByArea, TransparentColourNeverBleedsIntoStraightPixels) {
    // Opaque red beside transparent blue: the mix is half-covered red.
    Bitmap32 source(2, 1);
    source.At(0, 0) = Rgba(220, 0, 0, 255);
    source.At(1, 0) = Rgba(0, 0, 255, 0);
    EXPECT_EQ(ResampleByArea(source, 0.5, 1, 1, PixelAlpha::Straight).At(0, 0), Rgba(220, 0, 0, 128));
    // Premultiplied colours average as they are.
    source.At(1, 0) = Rgba(0, 0, 0, 0);
    source.At(0, 0) = Rgba(100, 50, 0, 100);
    EXPECT_EQ(ResampleByArea(source, 0.5, 1, 1, PixelAlpha::Premultiplied).At(0, 0), Rgba(50, 25, 0, 50));
}

TEST(ResampleByArea, AllTransparentAreaKeepsThePicturesOwnColour) {
    const Bitmap32 source(6, 6, Rgba(216, 34, 28, 0));
    const Bitmap32 out = ResampleByArea(source, 0.75, 5, 5, PixelAlpha::Straight);
    EXPECT_EQ(out.At(2, 2), Rgba(216, 34, 28, 0));
    EXPECT_EQ(out.At(4, 4), Rgba(216, 34, 28, 0));
}

TEST(ResampleByArea, PartlyCoveredLastColumnIsNotFaded) {
    // 3 source pixels at 5/6 make 2.5 output pixels; the third output pixel
    // reads half a pixel beyond the edge, which counts as the edge pixel.
    Bitmap32 source(3, 1, Rgba(40, 80, 120, 255));
    const Bitmap32 out = ResampleByArea(source, 5.0 / 6, 3, 1, PixelAlpha::Straight);
    EXPECT_EQ(out.At(2, 0), Rgba(40, 80, 120, 255));
}

// A face's edge against the see-through key: each shrunk pixel is the key
// or an opaque colour of the case alone, never a blend of the two.
TEST(ResampleKeyedByArea, EachPixelIsTheKeyOrTheOtherColoursAlone) {
    const Colour32 key = Rgba(255, 0, 255), grey = Rgba(100, 100, 100), white = Rgba(250, 250, 250);
    // Six pixels shrunk by 2/3 to four: each output pixel covers one and a half.
    const auto row = [&](int keys, Colour32 last) {
        Bitmap32 picture(6, 1, grey);
        for (int x = 0; x < keys; ++x) picture.At(x, 0) = key;
        picture.At(5, 0) = last;
        return picture;
    };
    const Bitmap32 edge = row(2, white);
    const Bitmap32 shrunk = ResampleKeyedByArea(edge, 2.0 / 3, 4, 1, key);
    EXPECT_EQ(shrunk.At(0, 0), key);                   // key alone
    EXPECT_EQ(shrunk.At(1, 0), grey);                  // one third key: the grey alone, opaque
    EXPECT_EQ(shrunk.At(2, 0), grey);
    EXPECT_EQ(shrunk.At(3, 0), Rgba(200, 200, 200));   // a third grey, two thirds white
    EXPECT_EQ(ResampleKeyedByArea(row(4, grey), 2.0 / 3, 4, 1, key).At(2, 0), key);  // two thirds key
    // Without the key kept apart the edge pixel would be a pink blend.
    EXPECT_NE(ResampleByArea(edge, 2.0 / 3, 4, 1, PixelAlpha::Straight).At(1, 0), grey);
}

}  // namespace
