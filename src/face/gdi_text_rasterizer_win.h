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
