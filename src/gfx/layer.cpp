// A layer's derived data: the premultiplied, padded copy and its ink boxes
// from the bitmap; the mapping, reach, footprint and cover from its place.
#include "gfx/layer.h"

#include <algorithm>

#include "gfx/pixel_ops.h"

namespace {

// Along row y, the columns x at which start + perRow * y + step * x lies in
// [low, high): a run from first to last, both moving by perRow from one row
// to the next.
struct ColumnRange {
    double first;
    double last;
    double perRow;
};

// With a step of zero the value is the same along a row, so the range is a
// whole row or nothing; as it moves linearly with y, the rows with all of
// it are one run, to which [top, bottom) is narrowed.
void narrowToRowsInside(int32_t start, int32_t perRow, int32_t step, int32_t low, int32_t high, int& top,
                        int& bottom) {
    if (step != 0) return;
    const auto inside = [&](int y) {
        const int64_t value = start + static_cast<int64_t>(perRow) * y;
        return value >= low && value < high;
    };
    while (top < bottom && !inside(top)) ++top;
    while (bottom > top && !inside(bottom - 1)) --bottom;
}

// The range at row `top`, in doubles.
ColumnRange columnRangeFrom(int top, int32_t start, int32_t perRow, int32_t step, int32_t low, int32_t high) {
    if (step == 0) return {-1e9, 1e9, 0};
    const double inverse = 1.0 / step;
    double first = (low - static_cast<double>(start)) * inverse;
    double last = (high - static_cast<double>(start)) * inverse;
    if (step < 0) std::swap(first, last);
    const double shift = -static_cast<double>(perRow) * inverse;
    return {first + shift * top, last + shift * top, shift};
}

// The smallest whole number not below a value of magnitude under 2^24:
// truncation of the positive offset - value is its floor, in one
// conversion.
int ceilOf(double value) {
    constexpr int offset = 1 << 24;
    return offset - static_cast<int>(offset - value);
}

// Marks in `f` the pixels of rows [top, bottom) whose bilinear taps can
// reach `box`, by widening each row's span to hold them.
void addRotatedBox(Footprint& f, const SampleMapping& m, const IntRect& box, int left, int right, int top,
                   int bottom) {
    // A sample can touch the box only while its left tap column lies in
    // [box.left - 1, box.right - 1], and so for rows.
    const int32_t uLow = (box.left - 1) * FixedOne, uHigh = box.right * FixedOne;
    const int32_t vLow = (box.top - 1) * FixedOne, vHigh = box.bottom * FixedOne;
    narrowToRowsInside(m.u0, m.dudy, m.dudx, uLow, uHigh, top, bottom);
    narrowToRowsInside(m.v0, m.dvdy, m.dvdx, vLow, vHigh, top, bottom);
    ColumnRange byU = columnRangeFrom(top, m.u0, m.dudy, m.dudx, uLow, uHigh);
    ColumnRange byV = columnRangeFrom(top, m.v0, m.dvdy, m.dvdx, vLow, vHigh);
    // A bound that is not a whole column lies at least 1 / |step| from one,
    // far more than the doubles' error, even after a thousand rows' steps;
    // one that is whole marks a pixel whose sample sits exactly on a
    // transparent tap. Rounding outwards by this much therefore keeps every
    // pixel that touches the box.
    constexpr double doubt = 1e-7;
    for (int y = top; y < bottom; ++y, byU.first += byU.perRow, byU.last += byU.perRow, byV.first += byV.perRow,
             byV.last += byV.perRow) {
        const double first = std::max({static_cast<double>(left), byU.first, byV.first});
        const double last = std::min({static_cast<double>(right), byU.last, byV.last});
        if (!(first < last)) continue;
        // u and v are linear along the row, so the pixels that touch the box
        // form one run. An extra pixel of doubt at either end does no harm:
        // its taps are transparent and leave the pixel as it is.
        const int x0 = std::max(left, ceilOf(first - doubt));
        const int x1 = std::min(right, ceilOf(last + doubt));
        if (x0 >= x1) continue;
        RowSpan& row = f.rows[static_cast<size_t>(y - f.top)];
        row = row.Empty() ? RowSpan{x0, x1} : RowSpan{std::min(row.left, x0), std::max(row.right, x1)};
    }
}

// Splits the ink's rows into at most two runs, each with the box of its
// pixels, so that the boxes (grown by the bilinear filter's pixel) hold the
// least area: a small search over where the runs change.
std::vector<IntRect> splitInk(const Bitmap32& bitmap, const IntRect& ink) {
    if (ink.Empty()) return {};
    const int n = ink.Height();
    std::vector<RowSpan> extent(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        const Colour32* row = bitmap.Row(ink.top + r);
        RowSpan& e = extent[static_cast<size_t>(r)];
        for (int x = ink.left; x < ink.right; ++x)
            if (row[x].a != 0) e = e.Empty() ? RowSpan{x, x + 1} : RowSpan{e.left, x + 1};
    }
    const auto boxOf = [&](int a, int b) {  // rows [a, b) of the ink
        IntRect box;
        for (int r = a; r < b; ++r) {
            const RowSpan e = extent[static_cast<size_t>(r)];
            if (!e.Empty()) box = Union(box, {e.left, ink.top + r, e.right, ink.top + r + 1});
        }
        return box;
    };
    // The area of a box grown by the filter's pixel.
    const auto cost = [](const IntRect& box) {
        return box.Empty() ? 0LL : static_cast<long long>(box.Width() + 1) * (box.Height() + 1);
    };
    // Two runs already fit a shaft and its tail; more add little.
    constexpr int Runs = 2;
    // best[k][b]: the least cost of rows [0, b) in k + 1 runs, from[k][b] where the last run starts.
    std::vector<std::vector<long long>> best(Runs, std::vector<long long>(static_cast<size_t>(n) + 1));
    std::vector<std::vector<int>> from(Runs, std::vector<int>(static_cast<size_t>(n) + 1, 0));
    for (int b = 0; b <= n; ++b) best[0][static_cast<size_t>(b)] = cost(boxOf(0, b));
    for (int k = 1; k < Runs; ++k)
        for (int b = 0; b <= n; ++b) {
            best[k][static_cast<size_t>(b)] = best[k - 1][static_cast<size_t>(b)];
            from[k][static_cast<size_t>(b)] = b;
            IntRect last;  // rows [a, b), grown upwards one row at a time
            for (int a = b - 1; a >= 0; --a) {
                const RowSpan e = extent[static_cast<size_t>(a)];
                if (!e.Empty()) last = Union(last, {e.left, ink.top + a, e.right, ink.top + a + 1});
                const long long c = best[k - 1][static_cast<size_t>(a)] + cost(last);
                if (c < best[k][static_cast<size_t>(b)]) {
                    best[k][static_cast<size_t>(b)] = c;
                    from[k][static_cast<size_t>(b)] = a;
                }
            }
        }
    std::vector<IntRect> boxes;
    int b = n;
    for (int k = Runs - 1; k >= 0; --k) {
        const int a = k == 0 ? 0 : from[k][static_cast<size_t>(b)];
        const IntRect box = boxOf(a, b);
        if (!box.Empty()) boxes.push_back(box);
        b = a;
    }
    return boxes;
}

std::vector<RowSpan> longestSolidRuns(const Bitmap32& bitmap) {
    std::vector<RowSpan> runs(static_cast<size_t>(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        RowSpan& best = runs[static_cast<size_t>(y)];
        for (int x = 0; x < bitmap.Width();) {
            int end = x;
            while (end < bitmap.Width() && bitmap.At(end, y).a == 255) ++end;
            if (end - x > best.right - best.left) best = {x, end};
            x = end + 1;
        }
    }
    return runs;
}

Footprint boxFootprint(const IntRect& box) {
    Footprint f;
    f.top = box.top;
    f.rows.assign(static_cast<size_t>(box.Empty() ? 0 : box.Height()), RowSpan{box.left, box.right});
    return f;
}

}  // namespace

void Layer::PrepareBitmap() {
    opaque = bitmap.Opaque();
    ink = opaque ? bitmap.Bounds() : IntRect{};
    inkBoxes.clear();
    solidRuns = longestSolidRuns(bitmap);
    premultiplied = {};
    colourless = false;
    alphaQuads = {};
    // An opaque picture is its own premultiplied copy, and one in place is
    // never sampled between pixels: the face, the size of the whole image,
    // is drawn from its bitmap alone.
    if (opaque && kind == LayerKind::Upright) return;

    constexpr int pad = PremultipliedPadding;
    premultiplied = Bitmap32(bitmap.Width() + 2 * pad, bitmap.Height() + 2 * pad);
    colourless = true;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Colour32 p = bitmap.At(x, y);
            const Colour32 q = Premultiply(p);
            premultiplied.At(x + pad, y + pad) = q;
            if (p.a != 0) ink = Union(ink, {x, y, x + 1, y + 1});
            if (q.b != 0 || q.g != 0 || q.r != 0) colourless = false;
        }
    inkBoxes = splitInk(bitmap, ink);
    // Only a turning shadow is sampled by its alpha alone.
    if (!colourless || kind != LayerKind::Turned) return;
    const int width = premultiplied.Width(), height = premultiplied.Height();
    const auto alphaAt = [&](int x, int y) -> uint32_t {
        return x < width && y < height ? premultiplied.At(x, y).a : 0;
    };
    alphaQuads.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            alphaQuads[static_cast<size_t>(y) * width + x] =
                alphaAt(x, y) | alphaAt(x, y + 1) << 8 | alphaAt(x + 1, y) << 16 | alphaAt(x + 1, y + 1) << 24;
}

void Layer::Place() {
    if (kind == LayerKind::Upright) {
        reach = ink.Empty() ? IntRect{} : IntRect{left + ink.left, top + ink.top, left + ink.right, top + ink.bottom};
        footprint = boxFootprint(reach);
        cover.top = top;
        cover.rows.resize(solidRuns.size());
        for (size_t y = 0; y < solidRuns.size(); ++y) cover.rows[y] = {left + solidRuns[y].left, left + solidRuns[y].right};
        return;
    }
    const Rotation turn(pivot, position, angle);
    mapping = turn.Mapping();
    reach = turn.Bounds(ink);
    footprint.top = reach.top;
    footprint.rows.assign(static_cast<size_t>(std::max(reach.Height(), 0)), RowSpan{});
    for (const IntRect& box : inkBoxes) {
        const IntRect rows = Intersect(turn.Bounds(box), reach);
        addRotatedBox(footprint, mapping, box, reach.left, reach.right, rows.top, rows.bottom);
    }
    cover = {};
}
