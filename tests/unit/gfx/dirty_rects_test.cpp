/*
 * Random rectangles are merged, split into disjoint pieces and painted onto a grid of per-pixel
 * counts, which is held against the grids of the input and of the merged boxes. A second test pins
 * down when two boxes join. The grid has no bounds check, so rectangles must stay within the
 * square.
 */
#include "gfx/dirty_rects.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr int Side = 40;

// Right and bottom are exclusive, so an edge equal to Side is still in range.
std::vector<int> coverCount(const std::vector<IntRect>& rects) {
    std::vector<int> count(Side * Side, 0);
    for (const IntRect& r : rects)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) ++count[static_cast<size_t>(y * Side + x)];
    return count;
}

TEST(DirtyRects, DisjointPiecesCoverExactlyTheUnionOnce) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, Side);
    for (int round = 0; round < 200; ++round) {
        std::vector<IntRect> rects;
        for (int i = 0, n = 1 + round % 6; i < n; ++i) {
            int l = coordinate(random), r = coordinate(random), t = coordinate(random), b = coordinate(random);
            rects.push_back({std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)});
        }
        const auto merged = MergeNearby(rects);
        const auto pieces = MakeDisjoint(merged);
        const auto wanted = coverCount(rects);
        const auto mergedCover = coverCount(merged);
        const auto got = coverCount(pieces);
        for (size_t k = 0; k < got.size(); ++k) {
            ASSERT_EQ(got[k], wanted[k] > 0 || mergedCover[k] > 0 ? 1 : 0) << "round " << round;
            ASSERT_TRUE(wanted[k] == 0 || got[k] == 1);
        }
    }
}

// The first pair's box holds 23 x 102 = 2346 pixels against 4000 for the two apart; the second's
// holds 29400 against 2380.
TEST(DirtyRects, MergesOnlyWhenTheBoxWastesNothing) {
    // A hand and its shadow a few pixels off: one box.
    EXPECT_EQ(MergeNearby({{10, 10, 30, 110}, {13, 12, 33, 112}}).size(), 1u);
    // A vertical and a horizontal hand crossing at the centre: kept apart.
    EXPECT_EQ(MergeNearby({{140, 20, 146, 230}, {140, 220, 280, 228}}).size(), 2u);
}

}  // namespace
