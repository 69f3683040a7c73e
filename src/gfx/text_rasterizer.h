// What the portable drawing code needs of a font renderer. The Windows
// program implements it with GDI, the native tools with FreeType; the
// anti-aliasing itself (render large, average down) is ours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FontSpec {
    std::string family = "Arial";
    bool bold = true;
    int emPixels = 19;  // the em height in pixels, as CreateFont's negative height

    bool operator==(const FontSpec&) const = default;
};

// Ink of a rendered text, 0 none to 255 full, one byte per pixel. Pixel
// (0, 0) lies at (left, top) relative to the start of the text on the top of
// its character cell; left is negative when a glyph hangs out before the pen.
struct GreyMask {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> values;  // width * height, rows top first

    uint8_t At(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Width in whole pixels of the text's advance in the font (GDI's text
    // extent: the glyph advances, no kerning).
    virtual int MeasureWidth(std::string_view utf8, const FontSpec& font) = 0;
    // The text in the font, unsmoothed or smoothed as the renderer likes; the
    // caller scales it down.
    virtual GreyMask Render(std::string_view utf8, const FontSpec& font) = 0;
};
