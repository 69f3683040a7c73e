#include "gfx/layer.h"

#include <algorithm>

#include "gfx/pixel_ops.h"

namespace {

// Where along a row start(y) + step * x stays within [low, high): bounds on
// x that move linearly with y, in doubles.
class ColumnBounds {
public:
    ColumnBounds(int32_t start, int32_t perRow, int32_t step, int32_t low, int32_t high)
        : start_(start), perRow_(perRow), step_(step), low_(low), high_(high) {
        if (step == 0) return;
        const double inverse = 1.0 / step;
        first0_ = (low - static_cast<double>(start)) * inverse;
        last0_ = (high - static_cast<double>(start)) * inverse;
        if (step < 0) std::swap(first0_, last0_);
        perRowShift_ = -static_cast<double>(perRow) * inverse;
    }

    void Narrow(int y, double& first, double& last) const {
        if (step_ == 0) {
            // Constant along the row: all of it or none.
            const int64_t value = start_ + static_cast<int64_t>(perRow_) * y;
            if (value < low_ || value >= high_) last = first;
            return;
        }
        first = std::max(first, first0_ + perRowShift_ * y);
        last = std::min(last, last0_ + perRowShift_ * y);
    }

private:
    int32_t start_, perRow_, step_, low_, high_;
    double first0_ = 0, last0_ = 0, perRowShift_ = 0;
};

// The smallest whole number not below a value.
int ceilOf(double value) {
    const int whole = static_cast<int>(value);
    return whole + (whole < value ? 1 : 0);
}

// Row by row, the pixels of `area` whose bilinear taps can reach `ink`.
Footprint rotatedFootprint(const SampleMapping& m, const IntRect& ink, const IntRect& area) {
    // A sample can touch the ink only while its left tap column lies in
    // [ink.left - 1, ink.right - 1], and so for rows.
    const int32_t uLow = (ink.left - 1) * FixedOne, uHigh = ink.right * FixedOne;
    const int32_t vLow = (ink.top - 1) * FixedOne, vHigh = ink.bottom * FixedOne;
    const ColumnBounds byU(m.u0, m.dudy, m.dudx, uLow, uHigh);
    const ColumnBounds byV(m.v0, m.dvdy, m.dvdx, vLow, vHigh);
    // A bound that is not a whole column lies at least 1 / |step| from one,
    // far more than the doubles' error; one that is whole marks a pixel whose
    // sample sits exactly on a transparent tap. Rounding outwards by this
    // much therefore keeps every pixel that touches the ink.
    constexpr double doubt = 1e-7;
    Footprint f;
    f.top = area.top;
    f.rows.resize(static_cast<size_t>(std::max(area.Height(), 0)));
    for (int y = area.top; y < area.bottom; ++y) {
        double first = area.left, last = area.right;
        byU.Narrow(y, first, last);
        byV.Narrow(y, first, last);
        if (!(first < last)) continue;
        // u and v are linear along the row, so the pixels that touch the ink
        // form one run. An extra pixel of doubt at either end does no harm:
        // its taps lie in the transparent padding and leave the pixel as it is.
        const int x0 = std::max(area.left, ceilOf(first - doubt));
        const int x1 = std::min(area.right, ceilOf(last + doubt));
        if (x0 < x1) f.rows[static_cast<size_t>(y - area.top)] = {x0, x1};
    }
    return f;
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
    ink = {};
    constexpr int pad = PremultipliedPadding;
    premultiplied = Bitmap32(bitmap.Width() + 2 * pad, bitmap.Height() + 2 * pad);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Color32 p = bitmap.At(x, y);
            premultiplied.At(x + pad, y + pad) = Premultiply(p);
            if (p.a != 0) ink = Union(ink, {x, y, x + 1, y + 1});
        }
    colourless = true;
    alphaPlane.resize(static_cast<size_t>(premultiplied.Width()) * premultiplied.Height());
    for (int y = 0; y < premultiplied.Height(); ++y)
        for (int x = 0; x < premultiplied.Width(); ++x) {
            const Color32 p = premultiplied.At(x, y);
            if (p.b != 0 || p.g != 0 || p.r != 0) colourless = false;
            alphaPlane[static_cast<size_t>(y) * premultiplied.Width() + x] = p.a;
        }
}

void Layer::Place() {
    if (kind == LayerKind::Positioned) {
        reach = ink.Empty() ? IntRect{} : IntRect{left + ink.left, top + ink.top, left + ink.right, top + ink.bottom};
        footprint = boxFootprint(reach);
        return;
    }
    mapping = RotationMapping(pivot, position, angle);
    reach = RotatedBounds(pivot, position, angle, ink);
    footprint = rotatedFootprint(mapping, ink, reach);
}
