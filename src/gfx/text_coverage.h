// Anti-aliased text on a bitmap: the text is rendered at 16 times its size,
// every 16 x 16 block is averaged into one coverage value, and the colour is
// laid over the bitmap with that coverage as its alpha.
#pragma once

#include "gfx/bitmap32.h"
#include "gfx/text_rasterizer.h"

inline constexpr int TextOversampling = 16;

// The font at 16 times its size, as the text is rendered.
FontSpec OversampledFont(const FontSpec& font);

// Averages each 16 x 16 block of a mask rendered at 16 times the size into
// coverage for the normal size. The mask's offsets are in large pixels; the
// result's are in normal pixels, blocks aligned to the text's origin.
GreyMask DownsampleCoverage(const GreyMask& large);

// Draws `coverage` with its origin at (left, top) in `colour` (alpha scaled
// by the coverage) over `target`, straight-alpha "over": a transparent pixel
// takes the colour with the coverage as its alpha.
void DrawCoverage(Bitmap32& target, const GreyMask& coverage, int left, int top, Colour32 colour);

// Renders `text` with its cell's top-left at (left, top), anti-aliased as above.
void DrawAntialiasedText(Bitmap32& target, TextRasterizer& rasterizer, const FontSpec& font,
                         std::string_view text, int left, int top, Colour32 colour);

// Straight-alpha "over" of one pixel.
Colour32 Over(Colour32 below, Colour32 above);
