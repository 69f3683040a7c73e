// The grey-mask rule, with the table of the fifteen exact halves that the
// rule rounds its own way.
#include "window/grey_mask.h"

namespace {

struct HalfwayGrey {
    uint8_t alpha;
    uint8_t grey;
};

// Every a with a × 255 / 240 ending in exactly one half (a = 8 mod 16).
constexpr HalfwayGrey halfwayGreys[] = {
    {8, 8},     {24, 26},   {40, 42},   {56, 60},   {72, 76},   {88, 93},   {104, 111}, {120, 128},
    {136, 144}, {152, 161}, {168, 178}, {184, 196}, {200, 213}, {216, 230}, {232, 247},
};

}  // namespace

uint8_t GreyMaskFor(uint8_t pngAlpha) {
    if (pngAlpha >= 240) return 255;
    const unsigned scaled = pngAlpha * 255u;
    const unsigned whole = scaled / 240;
    const unsigned rest = scaled % 240;
    if (rest == 120) {
        for (const HalfwayGrey& h : halfwayGreys)
            if (h.alpha == pngAlpha) return h.grey;
    }
    return static_cast<uint8_t>(rest > 120 ? whole + 1 : whole);
}

uint8_t PremultiplyChannel(uint8_t channel, uint8_t mask) {
    return static_cast<uint8_t>((channel * mask * 2u + 255u) / 510u);
}

Colour32 FramePixel(uint8_t red, uint8_t green, uint8_t blue, uint8_t mask) {
    if (mask >= 240) return Rgba(red, green, blue, mask);
    return Rgba(PremultiplyChannel(red, mask), PremultiplyChannel(green, mask),
                PremultiplyChannel(blue, mask), mask);
}
