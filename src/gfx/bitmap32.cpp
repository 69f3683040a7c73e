// Bitmap32's filled construction and opacity test, and the rectangle
// arithmetic that clipping and dirty boxes use.
#include "gfx/bitmap32.h"

#include <algorithm>

IntRect Intersect(const IntRect& a, const IntRect& b) {
    IntRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
    // Rectangles that do not meet come out with crossed edges, such as left 20 and right 10.
    // Returning all zeros gives every empty result the same value.
    return r.Empty() ? IntRect{} : r;
}

IntRect Union(const IntRect& a, const IntRect& b) {
    // Without these checks an empty rectangle at 0, 0 would stretch the box to the origin.
    if (a.Empty()) return b.Empty() ? IntRect{} : b;
    if (b.Empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Bitmap32::Bitmap32(int width, int height, Colour32 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

bool Bitmap32::Opaque() const {
    // Also true for a bitmap with no pixels.
    return std::all_of(pixels_.begin(), pixels_.end(), [](Colour32 p) { return p.a == 255; });
}
