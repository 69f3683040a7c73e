#include "gfx/layered_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/dirty_rects.h"
#include "gfx/pixel_ops.h"

namespace {

constexpr Color32 OpaqueBlack{0, 0, 0, 255};

void drawPositioned(Bitmap32& target, const Layer& layer, const IntRect& clip) {
    const IntRect area = Intersect(layer.Bounds(target.Bounds()), clip);
    const uint32_t master = layer.masterAlpha;
    if (area.Empty() || master == 0) return;
    for (int y = area.top; y < area.bottom; ++y) {
        const Color32* src = layer.bitmap.Row(y - layer.top) + (area.left - layer.left);
        Color32* dst = target.Row(y) + area.left;
        const int count = area.Width();
        if (layer.opaque && master == 255) {
            std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(Color32));
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const Color32 p = src[i];
            if (p.a == 0) continue;
            if (p.a == 255 && master == 255)
                dst[i] = p;
            else
                BlendOver(dst[i], WholePixel(p), master);
        }
    }
}

// The columns [first, last) of a row where start + step * x lies within
// [low, high], widened by a pixel; the caller clips to its rectangle.
void spanWithin(double start, double step, double low, double high, double& first, double& last) {
    if (step == 0) {
        if (start >= low && start <= high) return;
        first = last = 0;
        return;
    }
    double a = (low - start) / step;
    double b = (high - start) / step;
    if (a > b) std::swap(a, b);
    first = std::max(first, std::floor(a) - 1);
    last = std::min(last, std::ceil(b) + 2);
}

void drawRotating(Bitmap32& target, const Layer& layer, const IntRect& clip) {
    const IntRect area = Intersect(layer.Bounds(target.Bounds()), clip);
    const uint32_t master = layer.masterAlpha;
    if (area.Empty() || master == 0) return;
    const SampleMapping& m = layer.mapping;
    // A sample touches the bitmap only while u lies in (-1, width) and v in
    // (-1, height); outside that every tap is transparent and nothing changes.
    const double uLow = -FixedOne, uHigh = static_cast<double>(layer.bitmap.Width()) * FixedOne;
    const double vLow = -FixedOne, vHigh = static_cast<double>(layer.bitmap.Height()) * FixedOne;
    for (int y = area.top; y < area.bottom; ++y) {
        double first = area.left, last = area.right;
        spanWithin(m.u0 + static_cast<double>(m.dudy) * y, m.dudx, uLow, uHigh, first, last);
        spanWithin(m.v0 + static_cast<double>(m.dvdy) * y, m.dvdx, vLow, vHigh, first, last);
        if (first >= last) continue;
        const int x0 = static_cast<int>(first);
        const int x1 = static_cast<int>(last);
        Color32* row = target.Row(y);
        int32_t u = m.U(x0, y);
        int32_t v = m.V(x0, y);
        for (int x = x0; x < x1; ++x, u += m.dudx, v += m.dvdx) {
            const PremulSample s = SampleBilinear(layer.bitmap, u, v);
            if (s.a != 0) BlendOver(row[x], s, master);
        }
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

int LayeredImage::AddPositioned(Bitmap32 bitmap, int left, int top, uint8_t masterAlpha, bool visible) {
    Slot s;
    s.layer.kind = LayerKind::Positioned;
    s.layer.opaque = bitmap.Opaque();
    s.layer.bitmap = std::move(bitmap);
    s.layer.left = left;
    s.layer.top = top;
    s.layer.masterAlpha = masterAlpha;
    s.layer.visible = visible;
    layers_.push_back(std::move(s));
    // A new layer may change which bottom layers can be kept composed.
    invalidAll_ = true;
    return LayerCount() - 1;
}

int LayeredImage::AddRotating(Bitmap32 bitmap, PointF pivot, PointF position, uint8_t masterAlpha,
                              bool visible) {
    Slot s;
    s.layer.kind = LayerKind::Rotating;
    s.layer.opaque = bitmap.Opaque();
    s.layer.bitmap = std::move(bitmap);
    s.layer.pivot = pivot;
    s.layer.position = position;
    s.layer.masterAlpha = masterAlpha;
    s.layer.visible = visible;
    remap(s);
    layers_.push_back(std::move(s));
    invalidAll_ = true;
    return LayerCount() - 1;
}

void LayeredImage::remap(Slot& s) {
    s.layer.mapping = RotationMapping(s.layer.pivot, s.layer.position, s.layer.angle);
}

void LayeredImage::SetBitmap(int index, Bitmap32 bitmap) {
    Slot& s = slot(index);
    s.layer.opaque = bitmap.Opaque();
    s.layer.bitmap = std::move(bitmap);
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
    s.changed = true;
}

void LayeredImage::SetAngle(int index, float degrees) {
    Slot& s = slot(index);
    s.layer.angle = degrees;
    const SampleMapping before = s.layer.mapping;
    remap(s);
    if (!(s.layer.mapping == before)) s.changed = true;
}

void LayeredImage::SetPivot(int index, PointF pivot) {
    Slot& s = slot(index);
    s.layer.pivot = pivot;
    const SampleMapping before = s.layer.mapping;
    remap(s);
    if (!(s.layer.mapping == before)) s.changed = true;
}

void LayeredImage::SetPosition(int index, PointF position) {
    Slot& s = slot(index);
    s.layer.position = position;
    const SampleMapping before = s.layer.mapping;
    remap(s);
    if (!(s.layer.mapping == before)) s.changed = true;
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
