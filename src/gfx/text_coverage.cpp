// Text coverage: the 16 x 16 average of a large rendering, and the colour
// laid over the bitmap through that coverage.
#include "gfx/text_coverage.h"

#include <vector>

namespace {

// Rounds towards minus infinity for b > 0, where plain division would pull negative offsets
// towards zero: with b = 16, -1 gives -1 and -17 gives -2.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

GreyMask DownsampleCoverage(const GreyMask& large) {
    GreyMask small;
    if (large.width <= 0 || large.height <= 0) return small;
    constexpr int n = TextOversampling;
    small.left = floorDiv(large.left, n);
    small.top = floorDiv(large.top, n);
    // Counted from the first column's cell to the last one's: left -3 and width 20 span columns -3
    // to 16, cells -1 to 1, so three.
    small.width = floorDiv(large.left + large.width - 1, n) - small.left + 1;
    small.height = floorDiv(large.top + large.height - 1, n) - small.top + 1;
    std::vector<uint32_t> sums(static_cast<size_t>(small.width) * small.height, 0);
    for (int j = 0; j < large.height; ++j) {
        const int y = floorDiv(large.top + j, n) - small.top;
        uint32_t* row = sums.data() + static_cast<size_t>(y) * small.width;
        for (int i = 0; i < large.width; ++i) row[floorDiv(large.left + i, n) - small.left] += large.At(i, j);
    }
    // A cell the large mask covers only partly still divides by 256, its absent samples counting
    // as zero. A full cell gives (65280 + 128) >> 8 = 255, which fits the byte.
    small.values.resize(sums.size());
    // 256 samples of up to 255 each: the rounded mean.
    for (size_t k = 0; k < sums.size(); ++k) small.values[k] = static_cast<uint8_t>((sums[k] + 128) >> 8);
    return small;
}

Colour32 Over(Colour32 below, Colour32 above) {
    const uint32_t sa = above.a;
    const uint32_t da = below.a;
    if (sa == 0) return below;
    // Colours here are not premultiplied, so each channel is a mean weighted by alpha. The early
    // return keeps this divisor above zero. Alpha 128 over an opaque pixel gives 32640 + 32385 =
    // 65025, which comes out as 255 again.
    const uint32_t alphaSum = sa * 255 + da * (255 - sa);  // alpha times 255
    const auto channel = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>((s * sa * 255 + d * da * (255 - sa) + alphaSum / 2) / alphaSum);
    };
    return {channel(above.b, below.b), channel(above.g, below.g), channel(above.r, below.r),
            static_cast<uint8_t>((alphaSum + 127) / 255)};
}

void DrawCoverage(Bitmap32& target, const GreyMask& coverage, int left, int top, Colour32 colour) {
    for (int j = 0; j < coverage.height; ++j) {
        const int y = top + coverage.top + j;
        if (y < 0 || y >= target.Height()) continue;
        for (int i = 0; i < coverage.width; ++i) {
            const int x = left + coverage.left + i;
            if (x < 0 || x >= target.Width()) continue;
            const uint8_t c = coverage.At(i, j);
            if (c == 0) continue;
            Colour32 ink = colour;
            // Coverage scales the alpha alone, as Over does the weighting: alpha 128 at coverage
            // 128 gives 16511 / 255 = 64.
            ink.a = static_cast<uint8_t>((colour.a * c + 127) / 255);
            target.At(x, y) = Over(target.At(x, y), ink);
        }
    }
}

void DrawAntialiasedText(Bitmap32& target, TextRasterizer& rasterizer, const FontSpec& font,
                         std::string_view text, int left, int top, Colour32 colour) {
    if (text.empty()) return;
    DrawCoverage(target, DownsampleCoverage(rasterizer.Render(text, OversampledFont(font))), left, top, colour);
}

FontSpec OversampledFont(const FontSpec& font) {
    FontSpec large = font;
    // Prepare takes its large font from here too, so the specs compare equal in TakeAnswer.
    large.emPixels = font.emPixels * TextOversampling;
    return large;
}
