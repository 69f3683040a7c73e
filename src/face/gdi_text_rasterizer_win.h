// Text for the info panel through GDI: widths from the text extent, and the
// glyphs drawn unsmoothed so our own 16-times oversampling does the smoothing.
#pragma once

#include <string>

#include "gfx/text_rasterizer.h"

class GdiTextRasterizer : public TextRasterizer {
public:
    int MeasureWidth(std::string_view utf8, const FontSpec& font) override;
    GreyMask Render(std::string_view utf8, const FontSpec& font) override;
};

// Draws `sample` once in the font at its oversampled size on a thread of
// its own and forgets it: the first use of the screen font, and its glyphs
// at that size, take a while under Wine, and this way the wait falls in the
// fade-in instead of before the clock's first panel.
void WarmUpPanelText(const FontSpec& font, std::string sample);
