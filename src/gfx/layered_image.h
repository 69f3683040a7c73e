// An image made of a stack of layers over its own bitmap, composed into one
// opaque Bitmap32. Changes are grouped between BeginUpdate and EndUpdate and
// painted by one call of ComposeChanges, which recomposes only the pixels that the
// changed layers covered before or cover now, span by span along the rows.
// The layers below the first rotating one never move, so their composition
// is kept and reused.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/bitmap32.h"
#include "gfx/dirty_rows.h"
#include "gfx/layer.h"
#include "gfx/row_run.h"

class LayeredImage {
public:
    // An image of the given size over opaque black.
    LayeredImage(int width, int height);

    int Width() const { return output_.Width(); }
    int Height() const { return output_.Height(); }
    IntRect Bounds() const { return output_.Bounds(); }

    // The image's own bitmap, drawn under every layer; its alpha is ignored
    // (the image is opaque) and it is clipped or padded black to the image size.
    void SetBackground(const Bitmap32& bitmap);
    // The background at the image's size.
    Bitmap32 Background() const;

    // Adds a layer on top and returns its index.
    int AddUpright(Bitmap32 bitmap, int left, int top, uint8_t layerAlpha, bool visible);
    int AddTurned(Bitmap32 bitmap, PointF pivot, PointF position, uint8_t layerAlpha, bool visible);

    // Drops every layer; the next ComposeChanges recomposes the whole image.
    void RemoveAllLayers() {
        layers_.clear();
        invalidAll_ = true;
    }

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    const Layer& LayerAt(int index) const { return layers_.at(static_cast<size_t>(index)).layer; }

    // Each setter recomputes the layer's mapping at once; nothing is drawn
    // before the next ComposeChanges.
    void SetBitmap(int index, Bitmap32 bitmap);
    void SetVisible(int index, bool visible);
    void SetLayerAlpha(int index, uint8_t layerAlpha);
    void SetAngle(int index, float degrees);
    void SetPivot(int index, PointF pivot);
    void SetPosition(int index, PointF position);

    // Updates nest; ComposeChanges does nothing while one is open.
    void BeginUpdate() { ++updateDepth_; }
    void EndUpdate();
    bool Updating() const { return updateDepth_ > 0; }

    // The change signal: recomposes what changed since the last one and, when
    // anything did, calls the repaint handler once with the changed box.
    void ComposeChanges();
    // Makes the next ComposeChanges recompose every pixel from scratch.
    void InvalidateAll() { invalidAll_ = true; }

    using RepaintHandler = std::function<void(const IntRect& changed)>;
    void SetRepaintHandler(RepaintHandler handler) { onRepaint_ = std::move(handler); }

    // The composed image: opaque, Width() x Height().
    const Bitmap32& Output() const { return output_; }
    // What the last repaint recomposed, as disjoint rectangles.
    const std::vector<IntRect>& LastDirtyRects() const;
    uint64_t RepaintCount() const { return repaintCount_; }

private:
    struct Slot {
        Layer layer;
        Footprint painted;  // where it was drawn at the last repaint
        bool changed = true;
    };

    Slot& slot(int index) { return layers_.at(static_cast<size_t>(index)); }
    int AddLayer(Layer layer);
    // Recomputes a rotating layer's mapping after its placement changed.
    void ReplaceLayer(Slot& s);
    // Layers [0, cachedCount) are positioned ones below every rotating layer.
    int CachedCount() const;
    // True when the bottom layer alone gives every pixel it lies under: an
    // opaque picture in place over the whole image at full strength (the
    // clock's face). Then below_ holds only the rows the other kept layers
    // can draw on, and elsewhere the output is copied from that picture.
    bool BottomCoversAll(int cached) const;
    // Recompose belowDirty_ in below_, then dirty_ in the output.
    void RefreshBelow(int cached);
    void ComposeFromBelow(int cached);

    // A background of one colour (the clock's black) is kept as one row of
    // it, repeated down the image; any other is kept whole.
    Bitmap32 background_;
    Bitmap32 below_;   // background and the unmoving bottom layers, in belowRows_
    RowSpan belowRows_{0, 0};  // the image rows below_ holds (as top, bottom)
    Bitmap32 output_;
    DirtyRows dirty_;       // pixels of the output to recompose
    DirtyRows belowDirty_;  // pixels of below_ to recompose
    DirtyRows repainted_;   // what the last repaint recomposed
    std::vector<RowRun> runs_;  // one rotating layer's runs, kept for its capacity
    std::vector<Slot> layers_;
    int updateDepth_ = 0;
    bool invalidAll_ = true;
    RepaintHandler onRepaint_;
    // Made from repainted_ when first asked for: the window needs only the box.
    mutable std::vector<IntRect> lastRects_;
    mutable bool lastRectsMade_ = false;
    uint64_t repaintCount_ = 0;
};
