#include "gfx/layered_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/dirty_rects.h"
#include "gfx/pixel_ops.h"
#include "gfx/rotated_run.h"

namespace {

constexpr Color32 OpaqueBlack{0, 0, 0, 255};

void drawPositioned(Bitmap32& target, const Layer& layer, const IntRect& clip) {
    const IntRect area = Intersect(layer.Bounds(target.Bounds()), clip);
    const uint32_t master = layer.masterAlpha;
    if (area.Empty() || master == 0) return;
    const int count = area.Width();
    for (int y = area.top; y < area.bottom; ++y) {
        Color32* dst = target.Row(y) + area.left;
        if (layer.opaque && master == 255) {
            std::memcpy(dst, layer.bitmap.Row(y - layer.top) + (area.left - layer.left),
                        static_cast<size_t>(count) * sizeof(Color32));
            continue;
        }
        const Color32* src = layer.premultiplied.Row(y - layer.top + PremultipliedPadding) +
                             (area.left - layer.left + PremultipliedPadding);
        for (int i = 0; i < count; ++i) {
            const Color32 p = src[i];
            if (p.a == 0) continue;
            if (p.a == 255 && master == 255)
                dst[i] = p;
            else
                BlendOver(dst[i], p, master);
        }
    }
}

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

// The smallest whole number not below a non-negative value.
int ceilOf(double value) {
    const int whole = static_cast<int>(value);
    return whole + (whole < value ? 1 : 0);
}

void drawRotating(Bitmap32& target, const Layer& layer, const IntRect& clip) {
    const IntRect area = Intersect(layer.Bounds(target.Bounds()), clip);
    const uint32_t master = layer.masterAlpha;
    if (area.Empty() || master == 0) return;
    const SampleMapping& m = layer.mapping;
    // A sample can touch the ink only while its left tap column lies in
    // [ink.left - 1, ink.right - 1], and so for rows.
    const int32_t uLow = (layer.ink.left - 1) * FixedOne, uHigh = layer.ink.right * FixedOne;
    const int32_t vLow = (layer.ink.top - 1) * FixedOne, vHigh = layer.ink.bottom * FixedOne;
    const ColumnBounds byU(m.u0, m.dudy, m.dudx, uLow, uHigh);
    const ColumnBounds byV(m.v0, m.dvdy, m.dvdx, vLow, vHigh);
    // A bound that is not a whole column lies at least 1 / |step| from one,
    // far more than the doubles' error; one that is whole marks a pixel whose
    // sample sits exactly on a transparent tap. Rounding outwards by this
    // much therefore keeps every pixel that touches the ink.
    constexpr double doubt = 1e-7;

    for (int y = area.top; y < area.bottom; ++y) {
        double first = area.left, last = area.right;
        byU.Narrow(y, first, last);
        byV.Narrow(y, first, last);
        if (!(first < last)) continue;
        // u and v are linear along the row, so the pixels that touch the ink
        // form one run. An extra pixel of doubt at either end does no harm:
        // its taps lie in the transparent padding and leave the pixel as it is.
        const int x0 = std::max(area.left, ceilOf(std::max(0.0, first - doubt)));
        const int x1 = std::min(area.right, ceilOf(std::max(0.0, last + doubt)));
        if (x0 < x1)
            DrawRotatedRun(target.Row(y) + x0, x1 - x0, layer.premultiplied, m.U(x0, y), m.V(x0, y), m.dudx, m.dvdx,
                           layer.masterAlpha);
    }
}

}  // namespace

void DrawLayer(Bitmap32& target, const Layer& layer, const IntRect& clip) {
    if (!layer.visible) return;
    if (layer.kind == LayerKind::Positioned)
        drawPositioned(target, layer, clip);
    else
        drawRotating(target, layer, clip);
}

LayeredImage::LayeredImage(int width, int height)
    : background_(width, height, OpaqueBlack), below_(width, height, OpaqueBlack),
      output_(width, height, OpaqueBlack) {}

void LayeredImage::SetBackground(const Bitmap32& bitmap) {
    background_.Fill(OpaqueBlack);
    const IntRect area = Intersect(background_.Bounds(), bitmap.Bounds());
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            Color32 p = bitmap.At(x, y);
            p.a = 255;
            background_.At(x, y) = p;
        }
    invalidAll_ = true;
}

int LayeredImage::add(Layer layer) {
    layer.PrepareBitmap();
    layer.Place();
    layers_.push_back({std::move(layer), {}, true});
    // A new layer may change which bottom layers can be kept composed.
    invalidAll_ = true;
    return LayerCount() - 1;
}

int LayeredImage::AddPositioned(Bitmap32 bitmap, int left, int top, uint8_t masterAlpha, bool visible) {
    Layer layer;
    layer.kind = LayerKind::Positioned;
    layer.bitmap = std::move(bitmap);
    layer.left = left;
    layer.top = top;
    layer.masterAlpha = masterAlpha;
    layer.visible = visible;
    return add(std::move(layer));
}

int LayeredImage::AddRotating(Bitmap32 bitmap, PointF pivot, PointF position, uint8_t masterAlpha,
                              bool visible) {
    Layer layer;
    layer.kind = LayerKind::Rotating;
    layer.bitmap = std::move(bitmap);
    layer.pivot = pivot;
    layer.position = position;
    layer.masterAlpha = masterAlpha;
    layer.visible = visible;
    return add(std::move(layer));
}

void LayeredImage::SetBitmap(int index, Bitmap32 bitmap) {
    Slot& s = slot(index);
    s.layer.bitmap = std::move(bitmap);
    s.layer.PrepareBitmap();
    s.layer.Place();
    s.changed = true;
}

void LayeredImage::SetVisible(int index, bool visible) {
    Slot& s = slot(index);
    if (s.layer.visible == visible) return;
    s.layer.visible = visible;
    s.changed = true;
}

void LayeredImage::SetMasterAlpha(int index, uint8_t masterAlpha) {
    Slot& s = slot(index);
    if (s.layer.masterAlpha == masterAlpha) return;
    s.layer.masterAlpha = masterAlpha;
    s.changed = true;
}

void LayeredImage::SetLocation(int index, int left, int top) {
    Slot& s = slot(index);
    if (s.layer.left == left && s.layer.top == top) return;
    s.layer.left = left;
    s.layer.top = top;
    s.layer.Place();
    s.changed = true;
}

void LayeredImage::replace(Slot& s) {
    const SampleMapping before = s.layer.mapping;
    s.layer.Place();
    // The same mapping draws the same pixels: nothing to repaint.
    if (!(s.layer.mapping == before)) s.changed = true;
}

void LayeredImage::SetAngle(int index, float degrees) {
    Slot& s = slot(index);
    s.layer.angle = degrees;
    replace(s);
}

void LayeredImage::SetPivot(int index, PointF pivot) {
    Slot& s = slot(index);
    s.layer.pivot = pivot;
    replace(s);
}

void LayeredImage::SetPosition(int index, PointF position) {
    Slot& s = slot(index);
    s.layer.position = position;
    replace(s);
}

void LayeredImage::EndUpdate() {
    if (updateDepth_ > 0) --updateDepth_;
}

int LayeredImage::cachedCount() const {
    int count = 0;
    while (count < LayerCount() && layers_[static_cast<size_t>(count)].layer.kind == LayerKind::Positioned)
        ++count;
    return count;
}

void LayeredImage::refreshBelow(const IntRect& rect) {
    for (int y = rect.top; y < rect.bottom; ++y)
        std::memcpy(below_.Row(y) + rect.left, background_.Row(y) + rect.left,
                    static_cast<size_t>(rect.Width()) * sizeof(Color32));
    const int cached = cachedCount();
    for (int i = 0; i < cached; ++i) DrawLayer(below_, layers_[static_cast<size_t>(i)].layer, rect);
}

void LayeredImage::composeFromBelow(const IntRect& rect) {
    for (int y = rect.top; y < rect.bottom; ++y)
        std::memcpy(output_.Row(y) + rect.left, below_.Row(y) + rect.left,
                    static_cast<size_t>(rect.Width()) * sizeof(Color32));
    for (int i = cachedCount(); i < LayerCount(); ++i)
        DrawLayer(output_, layers_[static_cast<size_t>(i)].layer, rect);
}

void LayeredImage::Changed() {
    if (Updating()) return;
    const IntRect image = Bounds();
    const int cached = cachedCount();
    std::vector<IntRect> belowRects;
    std::vector<IntRect> frameRects;
    for (int i = 0; i < LayerCount(); ++i) {
        Slot& s = layers_[static_cast<size_t>(i)];
        if (!s.changed && !invalidAll_) continue;
        const IntRect now = s.layer.visible ? s.layer.Bounds(image) : IntRect{};
        const IntRect dirty = Union(s.painted, now);
        s.painted = now;
        s.changed = false;
        if (dirty.Empty()) continue;
        if (i < cached) belowRects.push_back(dirty);
        frameRects.push_back(dirty);
    }
    if (invalidAll_) {
        belowRects = {image};
        frameRects = {image};
        invalidAll_ = false;
    }
    if (frameRects.empty()) return;

    for (const IntRect& rect : MakeDisjoint(MergeNearby(std::move(belowRects)))) refreshBelow(rect);
    lastRects_ = MakeDisjoint(MergeNearby(std::move(frameRects)));
    for (const IntRect& rect : lastRects_) composeFromBelow(rect);
    lastDirty_ = BoundingBox(lastRects_);
    ++repaintCount_;
    if (onRepaint_) onRepaint_(lastDirty_);
}
