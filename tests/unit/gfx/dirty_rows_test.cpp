// DirtyRows: spans grow and clip as pixels are added, and the rectangles
// made from them cover exactly what was added, row by row.
#include "gfx/dirty_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr int Side = 60;

// The spans go into one row in the order listed; right ends are exclusive.
struct GrowCase {
    std::vector<RowSpan> added;
    RowSpan expected;
};

// A gap between spans is swallowed: {-7, 3} clips to {0, 3} and {55, 90} to {55, 60}, and together
// they make the whole row, {0, 60}.
TEST(DirtyRows, ARowsSpanGrowsToHoldWhatIsAddedClippedToTheImage) {
    const GrowCase cases[] = {
        {{{10, 20}}, {10, 20}},
        {{{10, 20}, {30, 40}}, {10, 40}},
        {{{30, 40}, {12, 14}, {35, 36}}, {12, 40}},
        {{{-7, 3}, {55, 90}}, {0, Side}},
        {{{30, 30}, {70, 80}, {20, 25}}, {20, 25}},  // empty and outside add nothing
    };
    for (const GrowCase& c : cases) {
        DirtyRows rows(Side, Side);
        for (const RowSpan& s : c.added) rows.Add(7, s);
        EXPECT_EQ(rows.Row(7), c.expected);
        EXPECT_EQ(rows.Top(), 7);
        EXPECT_EQ(rows.Bottom(), 8);
        EXPECT_EQ(rows.Box(), (IntRect{c.expected.left, 7, c.expected.right, 8}));
    }
}

// Random rectangles and footprints: the rectangles made are disjoint and
// cover exactly each row's span from its leftmost to its rightmost added
// pixel; Clear forgets everything.
TEST(DirtyRows, RectsCoverEachRowFromItsFirstToItsLastAddedPixel) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-10, Side + 10);
    // One object serves all rounds, so anything Clear left behind would show up as extra coverage
    // in the next round.
    DirtyRows rows(Side, Side);
    for (int round = 0; round < 50; ++round) {
        rows.Clear();
        EXPECT_TRUE(rows.Empty());
        std::vector<RowSpan> expected(Side);
        // A plain model of what a row should hold: clip first, drop what is empty, then widen.
        // Widening by an empty span would stretch the row to pixels nobody added.
        const auto note = [&](int y, int left, int right) {
            left = std::max(left, 0);
            right = std::min(right, Side);
            if (y < 0 || y >= Side || left >= right) return;
            RowSpan& e = expected[static_cast<size_t>(y)];
            e = e.Empty() ? RowSpan{left, right} : RowSpan{std::min(e.left, left), std::max(e.right, right)};
        };
        for (int n = 0; n < 6; ++n) {
            // The corners are not sorted, so the rectangle may be inverted; the model then notes
            // nothing, and Add must add nothing either.
            const IntRect r{coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
            rows.Add(r);
            for (int y = r.top; y < r.bottom && r.left < r.right; ++y) note(y, r.left, r.right);
            Footprint f;
            f.top = coordinate(random);
            // Row i of the footprint is i pixels wide, so its first row is empty, and a top near
            // either limit puts some rows outside the image.
            for (int i = 0; i < 9; ++i) {
                const int left = coordinate(random);
                f.rows.push_back({left, left + i});
                note(f.top + i, left, left + i);
            }
            rows.Add(f);
        }
        std::vector<RowSpan> covered(Side);
        for (const IntRect& r : rows.Rects())
            for (int y = r.top; y < r.bottom; ++y) {
                // At most one rectangle may touch a row, which also proves the rectangles
                // disjoint.
                ASSERT_TRUE(covered[static_cast<size_t>(y)].Empty()) << "row " << y << " twice";
                covered[static_cast<size_t>(y)] = {r.left, r.right};
            }
        for (int y = 0; y < Side; ++y) {
            ASSERT_EQ(covered[static_cast<size_t>(y)], expected[static_cast<size_t>(y)]) << "row " << y;
            const RowSpan e = expected[static_cast<size_t>(y)];
            // An empty row need only report itself empty; its exact ends are left open.
            if (e.Empty())
                ASSERT_TRUE(rows.Row(y).Empty()) << "row " << y;
            else
                ASSERT_EQ(rows.Row(y), e) << "row " << y;
        }
    }
}

}  // namespace
