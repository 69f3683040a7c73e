// The pixels one repaint must recompose, kept as one span per row: the
// hands are long and slanted, so the boxes around them hold several times
// more pixels than the hands, while spans follow their slant at the cost of
// two comparisons per row.
#pragma once

#include <vector>

#include "gfx/bitmap32.h"
#include "gfx/layer.h"

class DirtyRows {
public:
    DirtyRows(int width, int height);

    void Clear();
    // Adds pixels, clipped to the image; a row's span grows to hold them.
    void Add(int y, RowSpan span);
    void Add(const IntRect& rect);
    void Add(const Footprint& footprint);

    bool Empty() const { return top_ >= bottom_; }
    // The rows that hold any pixel: [Top(), Bottom()).
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    // The row's span, empty when nothing is to be done there.
    RowSpan Row(int y) const { return rows_[static_cast<size_t>(y)]; }

    // The same pixels as disjoint rectangles: rows with equal spans stacked.
    std::vector<IntRect> Rects() const;
    IntRect Box() const;

private:
    int width_;
    std::vector<RowSpan> rows_;
    int top_;
    int bottom_;
};
