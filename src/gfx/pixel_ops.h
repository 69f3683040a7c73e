// The per-pixel arithmetic of the compositor, defined once in plain scalar
// form: premultiplication, bilinear sampling with 7-bit weights, and
// premultiplied "over" with a layer alpha. The reference compositor uses
// these functions directly; the fast path may compute the same integers
// another way (SIMD) and is held to them by tests.
#pragma once

#include <cstdint>

#include "gfx/bitmap32.h"

// round(x / 255) for 0 <= x <= 255 * 255.
constexpr uint32_t Div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Colour channels scaled by alpha; alpha kept.
constexpr Colour32 Premultiply(Colour32 p) {
    return {static_cast<uint8_t>(Div255(uint32_t{p.b} * p.a)), static_cast<uint8_t>(Div255(uint32_t{p.g} * p.a)),
            static_cast<uint8_t>(Div255(uint32_t{p.r} * p.a)), p.a};
}

inline constexpr int WeightBits = 7;
inline constexpr uint32_t WeightOne = 1u << WeightBits;

// The 7-bit fraction of a 16.16 coordinate.
constexpr uint32_t Fraction(int32_t fixed) { return (static_cast<uint32_t>(fixed) >> (16 - WeightBits)) & (WeightOne - 1); }

// Bilinear mix of four premultiplied taps (left/right, top/bottom) with
// 7-bit fractions, rounded once at the end.
constexpr Colour32 Bilinear(Colour32 topLeft, Colour32 topRight, Colour32 bottomLeft, Colour32 bottomRight, uint32_t fx,
                           uint32_t fy) {
    const auto mix = [&](uint8_t tl, uint8_t tr, uint8_t bl, uint8_t br) {
        const uint32_t left = tl * (WeightOne - fy) + bl * fy;
        const uint32_t right = tr * (WeightOne - fy) + br * fy;
        return static_cast<uint8_t>((left * (WeightOne - fx) + right * fx + (1u << (2 * WeightBits - 1))) >>
                                    (2 * WeightBits));
    };
    return {mix(topLeft.b, topRight.b, bottomLeft.b, bottomRight.b),
            mix(topLeft.g, topRight.g, bottomLeft.g, bottomRight.g),
            mix(topLeft.r, topRight.r, bottomLeft.r, bottomRight.r),
            mix(topLeft.a, topRight.a, bottomLeft.a, bottomRight.a)};
}

// A premultiplied pixel scaled by the layer alpha and laid over an opaque
// pixel: out = src * m + dst * (1 - alpha * m).
constexpr void BlendOver(Colour32& dst, Colour32 src, uint32_t layerAlpha) {
    const uint32_t keep = 255 - Div255(uint32_t{src.a} * layerAlpha);
    dst.b = static_cast<uint8_t>(Div255(uint32_t{src.b} * layerAlpha) + Div255(uint32_t{dst.b} * keep));
    dst.g = static_cast<uint8_t>(Div255(uint32_t{src.g} * layerAlpha) + Div255(uint32_t{dst.g} * keep));
    dst.r = static_cast<uint8_t>(Div255(uint32_t{src.r} * layerAlpha) + Div255(uint32_t{dst.r} * keep));
    dst.a = 255;
}
