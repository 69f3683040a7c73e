// The per-pixel arithmetic shared by the fast compositor and the reference
// one: bilinear sampling into premultiplied sums, and the blend of such a
// sample over an opaque pixel with a master alpha. All integer, so both
// compositors produce the same bytes.
#pragma once

#include <cstdint>

#include "gfx/bitmap32.h"

// A sample as sums over its taps: a = sum of weight * alpha, and each colour
// = sum of weight * alpha * colour, the weights adding up to 65536. The
// largest colour sum, 65536 * 255 * 255, still fits 32 bits.
struct PremulSample {
    uint32_t a = 0;
    uint32_t b = 0;
    uint32_t g = 0;
    uint32_t r = 0;
};

inline constexpr uint32_t FullWeight = 65536;

// One pixel of a bitmap drawn one to one.
inline PremulSample WholePixel(Color32 p) {
    const uint32_t wa = FullWeight * p.a;
    return {wa, wa * p.b, wa * p.g, wa * p.r};
}

inline void addTap(PremulSample& s, Color32 p, uint32_t weight) {
    const uint32_t wa = weight * p.a;
    s.a += wa;
    s.b += wa * p.b;
    s.g += wa * p.g;
    s.r += wa * p.r;
}

// Bilinear sample at a 16.16 position in index space (pixel centres at whole
// numbers); taps outside the bitmap count as fully transparent. The fraction
// is used to 8 bits.
inline PremulSample SampleBilinear(const Bitmap32& bitmap, int32_t u, int32_t v) {
    const int x0 = u >> 16;
    const int y0 = v >> 16;
    const uint32_t fx = static_cast<uint32_t>(u >> 8) & 255u;
    const uint32_t fy = static_cast<uint32_t>(v >> 8) & 255u;
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    PremulSample s;
    const bool x0In = x0 >= 0 && x0 < w;
    const bool x1In = x0 + 1 >= 0 && x0 + 1 < w;
    if (y0 >= 0 && y0 < h) {
        const Color32* row = bitmap.Row(y0);
        if (x0In) addTap(s, row[x0], (256 - fx) * (256 - fy));
        if (x1In) addTap(s, row[x0 + 1], fx * (256 - fy));
    }
    if (y0 + 1 >= 0 && y0 + 1 < h) {
        const Color32* row = bitmap.Row(y0 + 1);
        if (x0In) addTap(s, row[x0], (256 - fx) * fy);
        if (x1In) addTap(s, row[x0 + 1], fx * fy);
    }
    return s;
}

// Lays a sample over an opaque pixel with opacity (sample alpha) * master / 255:
// out = dst * (1 - opacity) + colour * opacity, rounded to nearest.
inline void BlendOver(Color32& dst, const PremulSample& s, uint32_t master) {
    constexpr uint64_t scale = uint64_t{FullWeight} * 255 * 255;
    const uint64_t keep = scale - uint64_t{s.a} * master;
    const auto channel = [&](uint8_t d, uint32_t sum) {
        return static_cast<uint8_t>((d * keep + uint64_t{sum} * master + scale / 2) / scale);
    };
    dst.b = channel(dst.b, s.b);
    dst.g = channel(dst.g, s.g);
    dst.r = channel(dst.r, s.r);
    dst.a = 255;
}
