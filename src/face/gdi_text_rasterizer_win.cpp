// GDI behind TextRasterizer: the panel font at any size, measured and drawn
// without smoothing into a memory bitmap read back as coverage.
#include "face/gdi_text_rasterizer_win.h"

#include <windows.h>

#include "platform/dib_win.h"
#include "platform/owned_handle_win.h"
#include "platform/wide_text_win.h"

namespace {

// A memory device context with the font selected, released with it.
class FontContext {
public:
    FontContext(const FontSpec& font, DWORD quality) {
        dc_.Reset(CreateCompatibleDC(nullptr));
        font_.Reset(CreateFontW(-font.emPixels, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                            FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, quality,
                                DEFAULT_PITCH, Widen(font.family).c_str()));
        old_ = SelectObject(dc_.Get(), font_.Get());
    }
    // The font leaves the device context before the members delete both.
    ~FontContext() { SelectObject(dc_.Get(), old_); }
    HDC Dc() const { return dc_.Get(); }

private:
    MemoryDc dc_;
    GdiObject<HFONT> font_;
    HGDIOBJ old_;
};

}  // namespace

int GdiTextRasterizer::MeasureWidth(std::string_view utf8, const FontSpec& font) {
    FontContext context(font, DEFAULT_QUALITY);
    const std::wstring text = Widen(utf8);
    SIZE size{};
    GetTextExtentPoint32W(context.Dc(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

GreyMask GdiTextRasterizer::Render(std::string_view utf8, const FontSpec& font) {
    FontContext context(font, NONANTIALIASED_QUALITY);
    const std::wstring text = Widen(utf8);
    SIZE size{};
    GetTextExtentPoint32W(context.Dc(), text.c_str(), static_cast<int>(text.size()), &size);

    // Room on both sides for glyphs that hang out of their advance.
    const int pad = font.emPixels / 2 + 1;
    GreyMask mask;
    mask.width = size.cx + 2 * pad;
    mask.height = size.cy;
    mask.left = -pad;
    mask.top = 0;
    if (mask.width <= 0 || mask.height <= 0) return {};

    const BITMAPINFO info = TopDownBitmapInfo(mask.width, mask.height);
    void* bits = nullptr;
    const GdiObject<HBITMAP> bitmap(CreateDIBSection(context.Dc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return {};
    HGDIOBJ old = SelectObject(context.Dc(), bitmap.Get());
    RECT all{0, 0, mask.width, mask.height};
    FillRect(context.Dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetBkMode(context.Dc(), TRANSPARENT);
    SetTextColor(context.Dc(), RGB(255, 255, 255));
    SetTextAlign(context.Dc(), TA_LEFT | TA_TOP);
    TextOutW(context.Dc(), pad, 0, text.c_str(), static_cast<int>(text.size()));
    GdiFlush();

    mask.values.resize(static_cast<size_t>(mask.width) * mask.height);
    const auto* pixels = static_cast<const uint8_t*>(bits);
    for (size_t i = 0; i < mask.values.size(); ++i) mask.values[i] = pixels[i * 4 + 1];
    SelectObject(context.Dc(), old);
    return mask;
}
