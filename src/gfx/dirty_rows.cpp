// DirtyRows: spans grown row by row, and turned into disjoint rectangles
// (and their box) only when a repaint is reported.
#include "gfx/dirty_rows.h"

#include <algorithm>

// An empty row is kept as {width, 0}: a span joins it by plain min and max.
DirtyRows::DirtyRows(int width, int height)
    : width_(std::max(width, 0)), rows_(static_cast<size_t>(std::max(height, 0)), RowSpan{width_, 0}), top_(height),
      bottom_(0) {}

void DirtyRows::Clear() {
    std::fill(rows_.begin() + std::min(top_, bottom_), rows_.begin() + bottom_, RowSpan{width_, 0});
    top_ = static_cast<int>(rows_.size());
    bottom_ = 0;
}

void DirtyRows::Add(int y, RowSpan span) {
    if (y < 0 || y >= static_cast<int>(rows_.size())) return;
    span = {std::max(span.left, 0), std::min(span.right, width_)};
    if (span.Empty()) return;
    RowSpan& row = rows_[static_cast<size_t>(y)];
    row = {std::min(row.left, span.left), std::max(row.right, span.right)};
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y + 1);
}

void DirtyRows::Add(const IntRect& rect) {
    if (rect.Empty()) return;
    for (int y = rect.top; y < rect.bottom; ++y) Add(y, {rect.left, rect.right});
}

void DirtyRows::Add(const Footprint& footprint) {
    const int top = std::max(footprint.top, 0);
    const int bottom = std::min(footprint.Bottom(), static_cast<int>(rows_.size()));
    // The tick adds a dozen footprints of a hundred rows each: kept to a
    // tight loop of comparisons.
    const RowSpan* from = footprint.rows.data() - footprint.top;
    bool any = false;
    for (int y = top; y < bottom; ++y) {
        const RowSpan span{std::max(from[y].left, 0), std::min(from[y].right, width_)};
        if (span.Empty()) continue;
        RowSpan& row = rows_[static_cast<size_t>(y)];
        row = {std::min(row.left, span.left), std::max(row.right, span.right)};
        any = true;
    }
    if (!any) return;
    top_ = std::min(top_, top);
    bottom_ = std::max(bottom_, bottom);
}

std::vector<IntRect> DirtyRows::Rects() const {
    std::vector<IntRect> rects;
    IntRect open;  // the rectangle still growing downwards
    for (int y = top_; y < bottom_; ++y) {
        const RowSpan row = rows_[static_cast<size_t>(y)];
        if (!open.Empty() && row.left == open.left && row.right == open.right && open.bottom == y) {
            open.bottom = y + 1;
            continue;
        }
        if (!open.Empty()) rects.push_back(open);
        open = row.Empty() ? IntRect{} : IntRect{row.left, y, row.right, y + 1};
    }
    if (!open.Empty()) rects.push_back(open);
    return rects;
}

IntRect DirtyRows::Box() const {
    int left = width_, right = 0, top = bottom_, bottom = top_;
    for (int y = top_; y < bottom_; ++y) {
        const RowSpan row = rows_[static_cast<size_t>(y)];
        if (row.Empty()) continue;
        left = std::min(left, row.left);
        right = std::max(right, row.right);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? IntRect{left, top, right, bottom} : IntRect{};
}
