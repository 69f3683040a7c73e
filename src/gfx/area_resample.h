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

// An opaque picture whose see-through part is the key colour (a face outside
// its case), resampled the same way but keeping the key apart: an output
// pixel is the key where the key covers at least half of it, as the art
// tools decide for their own sets, and otherwise the average of the other
// colours there, opaque. A blend of the key and a colour would not be
// see-through and would show as a fringe around the clock.
Bitmap32 ResampleKeyedByArea(const Bitmap32& source, double ratio, int width, int height, Colour32 key);
