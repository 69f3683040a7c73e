// The frame image's alpha rule: a PNG alpha a becomes the grey of lightness
// a on a 0 to 240 scale (so 240 and up are opaque), and a pixel's colours
// are premultiplied by that grey unless it reaches 240.
#pragma once

#include <cstdint>

#include "gfx/bitmap32.h"

// round(a × 255 / 240), 255 from 240 on; the fifteen exact halves follow
// the grey rule's own rounding, which goes up for some and down for others.
uint8_t GreyMaskFor(uint8_t pngAlpha);

// c × m / 255 rounded to nearest; 255 is odd, so no exact half occurs.
uint8_t PremultiplyChannel(uint8_t channel, uint8_t mask);

// The frame pixel for the file's colours under mask m: premultiplied below
// 240, the colours as they are from 240 on; alpha m either way.
Colour32 FramePixel(uint8_t red, uint8_t green, uint8_t blue, uint8_t mask);
