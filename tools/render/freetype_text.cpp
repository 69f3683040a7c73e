// FreeType behind TextRasterizer for the native tools: UTF-8 decoded, the
// text measured and its glyphs placed in the cell as GDI would.
#include "tools/render/freetype_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

// The ascent and descent are in font units and both positive; they are scaled to pixels at each
// call, because one face serves every font size.
struct FreeTypeRasterizer::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int winAscent = 0;
    int winDescent = 0;
};

namespace {

// UTF-8 to code points; a broken sequence gives U+FFFD.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is
        // 14, so three. A continuation byte in lead position gives 0.
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A bad lead byte or a sequence cut off by the end of the text costs one byte, and
        // decoding tries again at the next.
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shift leaves only the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or
        // four bytes. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
    return out;
}

int scaled(int fontUnits, int em, int unitsPerEm) {
    return static_cast<int>(std::lround(static_cast<double>(fontUnits) * em / unitsPerEm));
}

}  // namespace

FreeTypeRasterizer::FreeTypeRasterizer(const std::string& fontFile) : ft_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&ft_->library) != 0) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(ft_->library, fontFile.c_str(), 0, &ft_->face) != 0) {
        // The destructor does not run when the constructor throws, and the unique_ptr frees only
        // the struct, so the library is closed by hand.
        FT_Done_FreeType(ft_->library);
        throw std::runtime_error("cannot open the font " + fontFile);
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft_->face, FT_SFNT_OS2));
    ft_->winAscent = os2 ? os2->usWinAscent : ft_->face->ascender;
    // FreeType's descender is negative below the baseline, while usWinDescent is positive, hence
    // the sign change for a font without an OS/2 table.
    ft_->winDescent = os2 ? os2->usWinDescent : -ft_->face->descender;
}

FreeTypeRasterizer::~FreeTypeRasterizer() {
    // The face goes first, because closing the library also destroys the faces still open in it.
    FT_Done_Face(ft_->face);
    FT_Done_FreeType(ft_->library);
}

int FreeTypeRasterizer::CellHeight(const FontSpec& font) {
    const int upem = ft_->face->units_per_EM;
    // Each part is rounded alone, so the ascent here equals the baseline Render uses. With 1854
    // and 434 units of 2048 at 16 pixels this gives 14 + 3 = 17, where rounding the sum would give
    // 18.
    return scaled(ft_->winAscent, font.emPixels, upem) + scaled(ft_->winDescent, font.emPixels, upem);
}

int FreeTypeRasterizer::MeasureWidth(std::string_view utf8, const FontSpec& font) {
    FT_Set_Pixel_Sizes(ft_->face, 0, static_cast<FT_UInt>(font.emPixels));
    int width = 0;
    for (char32_t cp : codePoints(utf8)) {
        if (FT_Load_Char(ft_->face, cp, FT_LOAD_DEFAULT) != 0) continue;
        // Advances are in 64ths of a pixel and are rounded per glyph: 650 gives 10, 672 gives 11.
        // Render moves its pen the same way, and the two must stay alike for measured and drawn
        // text to agree.
        width += static_cast<int>((ft_->face->glyph->advance.x + 32) >> 6);
    }
    return width;
}

GreyMask FreeTypeRasterizer::Render(std::string_view utf8, const FontSpec& font) {
    FT_Face face = ft_->face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.emPixels));
    const int ascent = scaled(ft_->winAscent, font.emPixels, face->units_per_EM);

    struct Placed {
        int left, top, width, height;
        std::vector<uint8_t> ink;
    };
    std::vector<Placed> glyphs;
    int pen = 0;
    // The box starts as the full cell and only grows, so minX and minY never rise above 0.
    int minX = 0, minY = 0, maxX = 0, maxY = CellHeight(font);
    for (char32_t cp : codePoints(utf8)) {
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& b = g->bitmap;
        // bitmap_top counts upwards from the baseline: with an ascent of 14 and a top of 11, the
        // glyph starts at row 3 of the cell.
        Placed p{pen + g->bitmap_left, ascent - g->bitmap_top, static_cast<int>(b.width), static_cast<int>(b.rows), {}};
        // The ink is copied because the next load reuses the face's glyph slot. Rows go one by
        // one, since the pitch can exceed the width.
        p.ink.resize(static_cast<size_t>(p.width) * p.height);
        for (int y = 0; y < p.height; ++y)
            std::copy_n(b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch, p.width,
                        p.ink.begin() + static_cast<std::ptrdiff_t>(y) * p.width);
        if (p.width > 0 && p.height > 0) {
            minX = std::min(minX, p.left);
            minY = std::min(minY, p.top);
            maxX = std::max(maxX, p.left + p.width);
            maxY = std::max(maxY, p.top + p.height);
        }
        glyphs.push_back(std::move(p));
        pen += static_cast<int>((g->advance.x + 32) >> 6);
    }
    // Counts the advance past the last ink, such as a trailing space, so the mask is never
    // narrower than MeasureWidth says.
    maxX = std::max(maxX, pen);

    GreyMask mask;
    mask.left = minX;
    mask.top = minY;
    mask.width = maxX - minX;
    mask.height = maxY - minY;
    mask.values.assign(static_cast<size_t>(mask.width) * mask.height, 0);
    for (const Placed& p : glyphs)
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                uint8_t& v = mask.values[static_cast<size_t>(p.top - minY + y) * mask.width + (p.left - minX + x)];
                // Where glyph boxes overlap the darker value wins, so a neighbour's empty pixels
                // do not erase ink and no sum can overflow.
                v = std::max(v, p.ink[static_cast<size_t>(y) * p.width + x]);
            }
    return mask;
}
