// Shrinking a picture to another scale with an area (box) filter: each
// output pixel is the average of the source area it covers, weighted by
// exact fractional coverage, so a picture drawn for a larger scale shows
// at an in-between one with no blur beyond the unavoidable and no shift.
#pragma once

#include "gfx/bitmap32.h"

// How a picture's colours relate to its alpha. Straight pictures (the
// built-in ones) are averaged by alpha, so a transparent pixel's colour
// never bleeds into its neighbours; where everything is transparent the
// pixels' own colour is kept. Premultiplied ones (the frame) average plainly.
enum class PixelAlpha { Straight, Premultiplied };

// Output pixel (x, y) covers the source area [x / ratio, (x + 1) / ratio)
// by [y / ratio, (y + 1) / ratio), so a point at source coordinate p lands
// at p * ratio whatever the output's size. Area beyond the source's edge
// counts as the edge pixel, so a last, partly covered column or row is not
// faded. `ratio` is output pixels per source pixel, meant to be at most 1;
// above 1 the result is a blocky enlargement.
Bitmap32 ResampleByArea(const Bitmap32& source, double ratio, int width, int height, PixelAlpha alpha);
