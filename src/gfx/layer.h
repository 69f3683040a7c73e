// One layer of a LayeredImage: a bitmap either placed one to one at a
// pixel position or turned about a pivot, drawn in blend mode with a layer
// alpha.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/bitmap32.h"
#include "gfx/sample_mapping.h"

enum class LayerKind { Upright, Turned };

// The pixels [left, right) of one image row; empty when left >= right.
struct RowSpan {
    int left = 0;
    int right = 0;

    bool Empty() const { return right <= left; }
    bool operator==(const RowSpan&) const = default;
};

// Per image row from `top` on, the span of pixels a layer can change.
struct Footprint {
    int top = 0;
    std::vector<RowSpan> rows;

    int Bottom() const { return top + static_cast<int>(rows.size()); }
    RowSpan At(int y) const { return y < top || y >= Bottom() ? RowSpan{} : rows[static_cast<size_t>(y - top)]; }
};

// Room around a layer's premultiplied copy, so that a rotating layer's
// samples a pixel beyond its ink, and up to three more where a run is
// widened to whole groups of four, still read transparent pixels.
inline constexpr int PremultipliedPadding = 6;

struct Layer {
    LayerKind kind = LayerKind::Upright;
    Bitmap32 bitmap;
    bool visible = true;
    uint8_t layerAlpha = 255;

    // Upright: the bitmap's top-left corner in the image.
    int left = 0;
    int top = 0;

    // Turned: the bitmap point `pivot` lands on image point `position`,
    // turned by `angle` degrees, counter-clockwise when positive.
    PointF pivot;
    PointF position;
    float angle = 0;

    // Derived from the bitmap by PrepareBitmap: whether every pixel is
    // opaque, the box of its pixels with any alpha, and a premultiplied copy
    // with PremultipliedPadding transparent pixels added on every side (none
    // for an opaque positioned layer, whose bitmap serves as its own).
    bool opaque = false;
    IntRect ink;
    // A few boxes, each over a run of rows, that hold every pixel of the ink
    // with little else: a hand is wide at its tail and thin along its shaft.
    std::vector<IntRect> inkBoxes;
    // Per row, the longest run of fully opaque pixels (bitmap columns).
    std::vector<RowSpan> solidRuns;
    Bitmap32 premultiplied;
    // True when every premultiplied colour channel is zero (a black shadow):
    // then a rotating layer's samples need only alpha, from `alphaQuads`
    // (made for such a layer alone), the premultiplied copy's alpha laid out
    // with the same padding, each position holding the four taps a sample
    // there reads: its own alpha, the one below, the one to the right and
    // the one below that, low byte first.
    bool colourless = false;
    std::vector<uint32_t> alphaQuads;
    void PrepareBitmap();

    // Derived from the placement and the ink by Place: the sample mapping of
    // a rotating layer, every image pixel the layer can change (`reach`), and
    // row by row the pixels whose samples can touch the ink boxes
    // (`footprint`, within `reach`; a slanted hand is far narrower than its
    // bounds).
    SampleMapping mapping;
    IntRect reach;
    Footprint footprint;
    // Row by row, pixels that the layer at layer alpha 255 paints opaque
    // whatever lies below, so lower layers may skip them: a positioned
    // layer's longest opaque run per row (the cap's middle). Turned layers
    // leave it empty; a hand's opaque middle spared too few samples to pay
    // for splitting the runs below it.
    Footprint cover;
    void Place();

    IntRect Bounds(const IntRect& image) const { return Intersect(reach, image); }
};
