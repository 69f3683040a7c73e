// One layer of a LayeredImage: a bitmap either placed one to one at a
// pixel position or turned about a pivot, drawn in blend mode with a master
// alpha.
#pragma once

#include <cstdint>

#include "gfx/bitmap32.h"
#include "gfx/sample_mapping.h"

enum class LayerKind { Positioned, Rotating };

// Room around a layer's premultiplied copy, so that a rotating layer's
// samples a pixel beyond its ink still read transparent pixels.
inline constexpr int PremultipliedPadding = 2;

struct Layer {
    LayerKind kind = LayerKind::Positioned;
    Bitmap32 bitmap;
    bool visible = true;
    uint8_t masterAlpha = 255;

    // Positioned: the bitmap's top-left corner in the image.
    int left = 0;
    int top = 0;

    // Rotating: the bitmap point `pivot` lands on image point `position`,
    // turned by `angle` degrees, counter-clockwise when positive.
    PointF pivot;
    PointF position;
    float angle = 0;

    // Derived from the bitmap by PrepareBitmap: whether every pixel is
    // opaque, the box of its pixels with any alpha, and a premultiplied copy
    // with PremultipliedPadding transparent pixels added on every side.
    bool opaque = false;
    IntRect ink;
    Bitmap32 premultiplied;
    void PrepareBitmap();

    // Derived from the placement and the ink by Place: the sample mapping of
    // a rotating layer and every image pixel the layer can change.
    SampleMapping mapping;
    IntRect reach;
    void Place();

    IntRect Bounds(const IntRect& image) const { return Intersect(reach, image); }
};
