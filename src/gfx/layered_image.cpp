// LayeredImage's change tracking and incremental composition: the unmoving
// bottom layers kept composed (over an opaque face that fills the image,
// only on the rows the layers above it reach), the rest redrawn over the
// dirty spans only.
#include "gfx/layered_image.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "gfx/rotated_run.h"

namespace {

constexpr Colour32 OpaqueBlack{0, 0, 0, 255};

RowSpan intersect(RowSpan a, RowSpan b) { return {std::max(a.left, b.left), std::min(a.right, b.right)}; }

// `row`: the target's pixels of image row y, from column 0.
void drawUpright(Colour32* row, const Layer& layer, int y, RowSpan span) {
    const RowSpan area = intersect(layer.footprint.At(y), span);
    const uint32_t layerAlpha = layer.layerAlpha;
    if (area.Empty() || layerAlpha == 0) return;
    const int count = area.right - area.left;
    Colour32* dst = row + area.left;
    if (layer.opaque && layerAlpha == 255) {
        std::memcpy(dst, layer.bitmap.Row(y - layer.top) + (area.left - layer.left),
                    static_cast<size_t>(count) * sizeof(Colour32));
        return;
    }
    const Colour32* src = layer.opaque ? layer.bitmap.Row(y - layer.top) + (area.left - layer.left)
                                      : layer.premultiplied.Row(y - layer.top + PremultipliedPadding) +
                                            (area.left - layer.left + PremultipliedPadding);
    // The row's run of opaque pixels is copied whole, like the cap's middle.
    const RowSpan solid = intersect(layer.cover.At(y), area);
    if (layerAlpha == 255 && !solid.Empty()) {
        drawUpright(row, layer, y, {area.left, solid.left});
        std::memcpy(dst + (solid.left - area.left), src + (solid.left - area.left),
                    static_cast<size_t>(solid.right - solid.left) * sizeof(Colour32));
        drawUpright(row, layer, y, {solid.right, area.right});
        return;
    }
    BlendRun(dst, src, count, layerAlpha);
}

// A run of a rotating layer (within `reachable`, its footprint on the row,
// and an image `width` wide) made a whole number of fours where that is
// free: the kernels take four pixels at a time and pay dearly for a rest. A
// run that ends where the footprint ends may grow by up to three pixels
// there, since outside the footprint every tap is transparent and the pixels
// stay exactly as they are.
inline RowSpan widenToFours(RowSpan run, RowSpan reachable, int width) {
    const int rest = (run.right - run.left) % 4;
    if (rest != 0) {
        if (run.right == reachable.right && run.right + 4 - rest <= width)
            run.right += 4 - rest;
        else if (run.left == reachable.left && run.left - (4 - rest) >= 0)
            run.left -= 4 - rest;
    }
    return run;
}

}  // namespace

LayeredImage::LayeredImage(int width, int height)
    : background_(width, 1, OpaqueBlack), output_(width, height, OpaqueBlack), dirty_(width, height),
      belowDirty_(width, height), repainted_(width, height) {}

void LayeredImage::SetBackground(const Bitmap32& bitmap) {
    invalidAll_ = true;
    const auto opaque = [](Colour32 p) { return Colour32{p.b, p.g, p.r, 255}; };
    const IntRect area = Intersect(output_.Bounds(), bitmap.Bounds());
    const Colour32 first = area.Empty() ? OpaqueBlack : opaque(bitmap.At(0, 0));
    bool oneColour = area == output_.Bounds() || first == OpaqueBlack;
    for (int y = area.top; y < area.bottom && oneColour; ++y)
        for (int x = area.left; x < area.right && oneColour; ++x) oneColour = opaque(bitmap.At(x, y)) == first;
    if (oneColour) {
        background_ = Bitmap32(Width(), 1, first);
        return;
    }

    background_ = Bitmap32(Width(), Height(), OpaqueBlack);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) background_.At(x, y) = opaque(bitmap.At(x, y));
}

Bitmap32 LayeredImage::Background() const {
    if (background_.Height() == Height()) return background_;
    Bitmap32 whole(Width(), Height());
    for (int y = 0; y < Height(); ++y) std::copy_n(background_.Row(0), Width(), whole.Row(y));
    return whole;
}

int LayeredImage::AddLayer(Layer layer) {
    layer.PrepareBitmap();
    layer.Place();
    layers_.push_back({std::move(layer), {}, true});
    // A new layer may change which bottom layers can be kept composed.
    invalidAll_ = true;
    return LayerCount() - 1;
}

int LayeredImage::AddUpright(Bitmap32 bitmap, int left, int top, uint8_t layerAlpha, bool visible) {
    Layer layer;
    layer.kind = LayerKind::Upright;
    layer.bitmap = std::move(bitmap);
    layer.left = left;
    layer.top = top;
    layer.layerAlpha = layerAlpha;
    layer.visible = visible;
    return AddLayer(std::move(layer));
}

int LayeredImage::AddTurned(Bitmap32 bitmap, PointF pivot, PointF position, uint8_t layerAlpha,
                              bool visible) {
    Layer layer;
    layer.kind = LayerKind::Turned;
    layer.bitmap = std::move(bitmap);
    layer.pivot = pivot;
    layer.position = position;
    layer.layerAlpha = layerAlpha;
    layer.visible = visible;
    return AddLayer(std::move(layer));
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

void LayeredImage::SetLayerAlpha(int index, uint8_t layerAlpha) {
    Slot& s = slot(index);
    if (s.layer.layerAlpha == layerAlpha) return;
    s.layer.layerAlpha = layerAlpha;
    s.changed = true;
}

void LayeredImage::ReplaceLayer(Slot& s) {
    const SampleMapping before = s.layer.mapping;
    s.layer.Place();
    // The same mapping draws the same pixels: nothing to repaint.
    if (!(s.layer.mapping == before)) s.changed = true;
}

void LayeredImage::SetAngle(int index, float degrees) {
    Slot& s = slot(index);
    // The tick sets every hand each time; most have not moved.
    if (s.layer.angle == degrees) return;
    s.layer.angle = degrees;
    ReplaceLayer(s);
}

void LayeredImage::SetPivot(int index, PointF pivot) {
    Slot& s = slot(index);
    s.layer.pivot = pivot;
    ReplaceLayer(s);
}

void LayeredImage::SetPosition(int index, PointF position) {
    Slot& s = slot(index);
    s.layer.position = position;
    ReplaceLayer(s);
}

void LayeredImage::EndUpdate() {
    if (updateDepth_ > 0) --updateDepth_;
}

int LayeredImage::CachedCount() const {
    int count = 0;
    while (count < LayerCount() && layers_[static_cast<size_t>(count)].layer.kind == LayerKind::Upright)
        ++count;
    return count;
}

bool LayeredImage::BottomCoversAll(int cached) const {
    if (cached == 0) return false;
    const Layer& bottom = layers_.front().layer;
    return bottom.visible && bottom.opaque && bottom.layerAlpha == 255 && bottom.left <= 0 && bottom.top <= 0 &&
           bottom.left + bottom.bitmap.Width() >= Width() && bottom.top + bottom.bitmap.Height() >= Height();
}

void LayeredImage::RefreshBelow(int cached) {
    // The rows below_ must hold: all of them, or over a bottom picture that
    // fills the image only those the other kept layers can draw on.
    RowSpan rows{0, Height()};
    if (BottomCoversAll(cached)) {
        rows = {Height(), 0};
        for (int i = 1; i < cached; ++i) {
            const Layer& layer = layers_[static_cast<size_t>(i)].layer;
            rows = {std::min(rows.left, layer.top), std::max(rows.right, layer.top + layer.bitmap.Height())};
        }
        rows = intersect(rows, {0, Height()});
        if (rows.Empty()) rows = {0, 0};
    }
    if (rows != belowRows_ || below_.Height() != rows.right - rows.left) {
        belowRows_ = rows;
        below_ = Bitmap32(Width(), rows.right - rows.left);
        belowDirty_.Add({0, rows.left, Width(), rows.right});
    }
    const int top = std::max(belowDirty_.Top(), belowRows_.left);
    const int bottom = std::min(belowDirty_.Bottom(), belowRows_.right);
    for (int y = top; y < bottom; ++y) {
        const RowSpan span = belowDirty_.Row(y);
        if (span.Empty()) continue;
        Colour32* row = below_.Row(y - belowRows_.left);
        std::memcpy(row + span.left, background_.Row(background_.Height() == 1 ? 0 : y) + span.left,
                    static_cast<size_t>(span.right - span.left) * sizeof(Colour32));
        for (int i = 0; i < cached; ++i) {
            const Layer& layer = layers_[static_cast<size_t>(i)].layer;
            if (layer.visible) drawUpright(row, layer, y, span);
        }
    }
}

namespace {

// Calls draw(span) for the pieces of `run` of row y that no layer above
// paints opaque anyway: under the cap, the hands and their shadows need no
// samples.
template <typename Draw>
void forUncovered(int y, RowSpan run, const Layer* const* above, const Layer* const* end, Draw& draw) {
    if (run.Empty()) return;
    for (; above != end; ++above) {
        const RowSpan cover = (*above)->cover.At(y);
        if (cover.right <= run.left || cover.left >= run.right || cover.Empty()) continue;
        if (cover.left > run.left) forUncovered(y, {run.left, cover.left}, above + 1, end, draw);
        run.left = cover.right;
        if (run.Empty()) return;
    }
    draw(run);
}

}  // namespace

void LayeredImage::ComposeFromBelow(int cached) {
    // Outside below_'s rows the bottom picture alone lies under the rest.
    const Layer* bottom = layers_.empty() ? nullptr : &layers_.front().layer;
    for (int y = dirty_.Top(); y < dirty_.Bottom(); ++y) {
        const RowSpan span = dirty_.Row(y);
        if (span.Empty()) continue;
        const Colour32* from = y >= belowRows_.left && y < belowRows_.right
                                  ? below_.Row(y - belowRows_.left)
                                  : bottom->bitmap.Row(y - bottom->top) - bottom->left;
        std::memcpy(output_.Row(y) + span.left, from + span.left,
                    static_cast<size_t>(span.right - span.left) * sizeof(Colour32));
    }
    // The layers that paint opaque where their cover lies, bottom first; a
    // layer is spared the pixels covered by those above it.
    std::array<const Layer*, 16> opaque{};
    std::array<int, 16> opaqueIndex{};
    size_t opaqueCount = 0;
    for (int i = cached; i < LayerCount() && opaqueCount < opaque.size(); ++i) {
        const Layer& layer = layers_[static_cast<size_t>(i)].layer;
        if (layer.visible && layer.layerAlpha == 255 && !layer.cover.rows.empty()) {
            opaque[opaqueCount] = &layer;
            opaqueIndex[opaqueCount++] = i;
        }
    }
    size_t firstAbove = 0;
    for (int i = cached; i < LayerCount(); ++i) {
        while (firstAbove < opaqueCount && opaqueIndex[firstAbove] <= i) ++firstAbove;
        const Layer& layer = layers_[static_cast<size_t>(i)].layer;
        if (!layer.visible) continue;
        // Layer by layer, each only on the rows it can reach.
        const int top = std::max(dirty_.Top(), layer.footprint.top);
        const int bottom = std::min(dirty_.Bottom(), layer.footprint.Bottom());
        const Layer* const* above = opaque.data() + firstAbove;
        const Layer* const* aboveEnd = opaque.data() + opaqueCount;
        // The rows where any of those covers lies; elsewhere nothing is spared.
        int coverTop = 0, coverBottom = 0;
        for (const Layer* const* a = above; a != aboveEnd; ++a) {
            const Footprint& c = (*a)->cover;
            coverTop = coverTop < coverBottom ? std::min(coverTop, c.top) : c.top;
            coverBottom = std::max(coverBottom, c.Bottom());
        }
        if (layer.kind == LayerKind::Upright) {
            for (int y = top; y < bottom; ++y) {
                auto draw = [&](RowSpan piece) { drawUpright(output_.Row(y), layer, y, piece); };
                forUncovered(y, intersect(layer.footprint.At(y), dirty_.Row(y)), above, aboveEnd, draw);
            }
            continue;
        }
        if (layer.layerAlpha == 0) continue;
        // Rows are gathered first and drawn by one call. A row gives at most
        // one run more than the covers above cut it into.
        const size_t most = static_cast<size_t>(std::max(bottom - top, 0)) * (opaqueCount - firstAbove + 1);
        if (runs_.size() < most) runs_.resize(most);
        RowRun* next = runs_.data();
        const RowSpan* reachable = layer.footprint.rows.data() - layer.footprint.top;
        const int width = output_.Width();
        const auto collect = [&](int y, RowSpan piece) {
            const RowSpan wide = widenToFours(piece, reachable[y], width);
            *next++ = {y, wide.left, wide.right};
        };
        for (int y = top; y < bottom; ++y) {
            const RowSpan run = intersect(reachable[y], dirty_.Row(y));
            if (run.Empty()) continue;
            if (y >= coverTop && y < coverBottom) {
                auto collectPiece = [&](RowSpan piece) { collect(y, piece); };
                forUncovered(y, run, above, aboveEnd, collectPiece);
            } else {
                collect(y, run);
            }
        }
        DrawRotatedRuns(output_, layer, runs_.data(), static_cast<size_t>(next - runs_.data()));
    }
}

const std::vector<IntRect>& LayeredImage::LastDirtyRects() const {
    if (!lastRectsMade_) {
        lastRects_ = repainted_.Rects();
        lastRectsMade_ = true;
    }
    return lastRects_;
}

void LayeredImage::ComposeChanges() {
    if (Updating()) return;
    const int cached = CachedCount();
    dirty_.Clear();
    belowDirty_.Clear();
    if (invalidAll_) {
        dirty_.Add(Bounds());
        belowDirty_.Add(Bounds());
    }
    for (int i = 0; i < LayerCount(); ++i) {
        Slot& s = layers_[static_cast<size_t>(i)];
        if (!s.changed && !invalidAll_) continue;
        static const Footprint nowhere;
        const Footprint& now = s.layer.visible ? s.layer.footprint : nowhere;
        if (!invalidAll_) {
            // What it covered before and what it covers now.
            DirtyRows& into = i < cached ? belowDirty_ : dirty_;
            into.Add(s.painted);
            into.Add(now);
            if (i < cached) {
                dirty_.Add(s.painted);
                dirty_.Add(now);
            }
        }
        // Copied into the kept rows: no allocation once they are big enough.
        s.painted.top = now.top;
        s.painted.rows.assign(now.rows.begin(), now.rows.end());
        s.changed = false;
    }
    invalidAll_ = false;
    if (dirty_.Empty()) return;

    RefreshBelow(cached);
    ComposeFromBelow(cached);
    std::swap(dirty_, repainted_);
    lastRectsMade_ = false;
    ++repaintCount_;
    if (onRepaint_) onRepaint_(repainted_.Box());
}
