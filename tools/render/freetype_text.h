// TextRasterizer for the native tools and tests, on FreeType. Bold "Arial"
// is drawn with Liberation Sans Bold, which has Arial's metrics; cell and
// advances are taken as GDI takes them (win ascent and descent, hinted
// advances, no kerning).
#pragma once

#include <memory>
#include <string>

#include "gfx/text_rasterizer.h"

inline constexpr const char* LiberationSansBold = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";

class FreeTypeRasterizer : public TextRasterizer {
public:
    // Throws std::runtime_error when the font cannot be opened.
    explicit FreeTypeRasterizer(const std::string& fontFile = LiberationSansBold);
    ~FreeTypeRasterizer() override;

    int MeasureWidth(std::string_view utf8, const FontSpec& font) override;
    GreyMask Render(std::string_view utf8, const FontSpec& font) override;

    // The character cell's height (ascent plus descent) at the font's size.
    int CellHeight(const FontSpec& font);

private:
    struct Library;
    std::unique_ptr<Library> ft_;
};
