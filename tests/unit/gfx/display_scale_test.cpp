// The scale rule and the choice of picture set.
#include "gfx/display_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayScale, AtNinetySixDpiEveryValueIsUnchanged) {
    const DisplayScale normal;
    for (int units : {-2500, -1, 0, 1, 19, 22, 143, 449, 2500}) EXPECT_EQ(normal.Pixels(units), units);
    EXPECT_EQ(normal.Exact({142.0f, 224.5f}), (PointF{142.0f, 224.5f}));
    // A DPI of zero or less counts as 96. Used as it stands, 0 would shrink everything to nothing
    // and -144 would mirror it.
    EXPECT_EQ(DisplayScale(0), normal);
    EXPECT_EQ(DisplayScale(-144), normal);
}

TEST(DisplayScale, RoundsHalfUpFromTheCoordinate) {
    struct Case {
        int dpi, units, pixels;
    };
    // Halves go up, towards positive infinity, not away from zero: 2 units at 120 DPI are 2.5 and
    // give 3, while -2 units are -2.5 and give -2. At 144 DPI, -3 units are -4.5 and give -4.
    for (const Case c : {Case{120, 1, 1}, {120, 2, 3}, {120, 22, 28}, {120, 334, 418}, {120, -2, -2}, {120, -1, -1},
                         {144, 1, 2}, {144, 19, 29}, {144, 449, 674}, {144, -1, -1}, {144, -3, -4},
                         {168, 4, 7}, {192, 19, 38}, {192, -5, -10}}) {
        EXPECT_EQ(DisplayScale(c.dpi).Pixels(c.units), c.pixels) << c.dpi << " dpi, " << c.units;
    }
}

TEST(DisplayScale, RectanglesThatMeetStillMeet) {
    // Scaled edge by edge: a neighbour's left edge is this one's right edge
    // at every scale; scaling sizes instead would open gaps of a pixel.
    const IntRect left{59, 145, 81, 167}, right{81, 145, 103, 167};
    for (int dpi : {96, 120, 144, 168, 192}) {
        const DisplayScale scale(dpi);
        EXPECT_EQ(scale.Pixels(left).right, scale.Pixels(right).left) << dpi;
        // At 120 DPI the edges 59, 81 and 103 become 74, 101 and 129, so the widths 27 and 28 add
        // up to the 55 of the whole. Scaling the width 22 by itself would give 28 twice, 56 in
        // all.
        EXPECT_EQ(scale.Pixels(left).Width() + scale.Pixels(right).Width(), scale.Pixels(IntRect{59, 145, 103, 167}).Width());
    }
}

TEST(DisplayScale, ExactPointsAreNotRounded) {
    // These products have exact binary fractions, so the floats can be compared without a
    // tolerance.
    EXPECT_EQ(DisplayScale(120).Exact({142.0f, 224.5f}), (PointF{177.5f, 280.625f}));
    EXPECT_EQ(DisplayScale(144).Exact({11.0f, 96.0f}), (PointF{16.5f, 144.0f}));
}

TEST(ChooseAssetSet, NearestLargerSetShrunkNeverEnlargedUpToDouble) {
    struct Case {
        int dpi;
        AssetSet set;
        double shrink;
    };
    for (const Case c : {Case{96, AssetSet::Normal, 1.0}, {72, AssetSet::Normal, 0.75},
                         {97, AssetSet::OneAndHalf, 97.0 / 144}, {120, AssetSet::OneAndHalf, 120.0 / 144},
                         {144, AssetSet::OneAndHalf, 1.0}, {145, AssetSet::Double, 145.0 / 192},
                         {168, AssetSet::Double, 168.0 / 192}, {192, AssetSet::Double, 1.0},
                         // Beyond the largest set there is nothing to shrink.
                         {240, AssetSet::Double, 1.25}}) {
        // One DPI above a set's own is enough to pass it over: 97 takes the pictures drawn for 144
        // and shrinks them by 97 / 144.
        const AssetChoice choice = ChooseAssetSet(DisplayScale(c.dpi));
        EXPECT_EQ(choice.set, c.set) << c.dpi;
        EXPECT_DOUBLE_EQ(choice.shrink, c.shrink) << c.dpi;
        EXPECT_EQ(choice.Resampled(), c.shrink != 1.0) << c.dpi;
    }
}

TEST(ScaledAssetName, PutsTheSetsFolderAfterTheKind) {
    EXPECT_EQ(ScaledAssetName("face/skin0.png", AssetSet::Normal), "face/skin0.png");
    EXPECT_EQ(ScaledAssetName("face/skin0.png", AssetSet::Double), "face/2x/skin0.png");
    // The set's folder goes behind the first part of the path, not in front of the file name, so a
    // deeper folder such as dark stays below it.
    EXPECT_EQ(ScaledAssetName("hands/dark/cap.png", AssetSet::OneAndHalf), "hands/1.5x/dark/cap.png");
    EXPECT_EQ(ScaledAssetName("page/ok.png", AssetSet::OneAndHalf), "page/1.5x/ok.png");
}

}  // namespace
