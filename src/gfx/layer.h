// One layer of a LayeredImage: a bitmap either placed one to one at a
// pixel position or turned about a pivot, drawn in blend mode with a master
// alpha.
#pragma once

#include <cstdint>

#include "gfx/bitmap32.h"
#include "gfx/sample_mapping.h"

enum class LayerKind { Positioned, Rotating };

struct Layer {
    LayerKind kind = LayerKind::Positioned;
    Bitmap32 bitmap;
    bool opaque = false;  // every pixel of the bitmap has alpha 255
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
    SampleMapping mapping;

    // Image pixels the layer can change, clipped to `image`.
    IntRect Bounds(const IntRect& image) const;
};
