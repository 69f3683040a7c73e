// The SSSE3 steps of the run kernels, four pixels at a time: pmaddubsw
// mixes byte pairs with byte weights, which takes the first bilinear step
// without widening the taps, and pshufb puts the taps in the order it needs
// with one instruction. A 7-bit weight of 128 does not fit a signed byte, so
// the top taps are weighted by 127 - f and added once more:
// t * (128 - f) + b * f, the very integers of Bilinear. In an unnamed
// namespace, like the SSE2 blocks under them, for the SSSE3 and the AVX2
// kernel files alike.
#pragma once

#include <tmmintrin.h>

#include "gfx/run_kernels.h"
#include "gfx/sse2_runs.h"

namespace {

// The byte weight pairs (127 - f, f) of four fractions, twice in each lane.
inline __m128i byteWeightPairs(__m128i fractions) {
    const __m128i pair =
        _mm_or_si128(_mm_sub_epi32(_mm_set1_epi32(WeightOne - 1), fractions), _mm_slli_epi32(fractions, 8));
    return _mm_or_si128(pair, _mm_slli_epi32(pair, 16));
}

// The byte weight pairs (127 - f, f) of each 7-bit fraction, eight times over.
struct alignas(16) ByteWeightPairs {
    int8_t pairs[16];
};

constexpr std::array<ByteWeightPairs, WeightOne> makeByteWeightPairs() {
    std::array<ByteWeightPairs, WeightOne> table{};
    for (uint32_t f = 0; f < WeightOne; ++f)
        for (int k = 0; k < 8; ++k) {
            table[f].pairs[2 * k] = static_cast<int8_t>(WeightOne - 1 - f);
            table[f].pairs[2 * k + 1] = static_cast<int8_t>(f);
        }
    return table;
}

constexpr std::array<ByteWeightPairs, WeightOne> byteWeightPairsOf = makeByteWeightPairs();

inline __m128i loadByteWeights(const ByteWeightPairs& weights) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(weights.pairs));
}

constexpr int32_t Rounding = 1 << (2 * WeightBits - 1);

// A pixel's four taps, bytes of top left, top right, bottom left, bottom
// right, each b, g, r, a.
inline __m128i tapsAt(const Colour32* p, int stride) {
    const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(top), reinterpret_cast<const double*>(p + stride)));
}

// The taps reordered per channel as (top left, bottom left, top right,
// bottom right) ...
inline __m128i columnOrder() { return _mm_setr_epi8(0, 8, 4, 12, 1, 9, 5, 13, 2, 10, 6, 14, 3, 11, 7, 15); }
// ... and as (top left, top right) 16-bit lanes.
inline __m128i topOrder() { return _mm_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1); }
// Each of two 16-bit pixels' alpha lane over its four lanes.
inline __m128i alphaOrder() { return _mm_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15); }

// One pixel's four taps mixed into four 32-bit channels. `down` holds the
// byte weight pairs, `across` the 16-bit pairs (128 - fx, fx).
inline __m128i bilinear(const Colour32* p, int stride, __m128i down, __m128i across) {
    const __m128i taps = tapsAt(p, stride);
    const __m128i columns = _mm_shuffle_epi8(taps, columnOrder()), tops = _mm_shuffle_epi8(taps, topOrder());
    const __m128i mixedDown = _mm_add_epi16(_mm_maddubs_epi16(columns, down), tops);
    return _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(mixedDown, across), _mm_set1_epi32(Rounding)), 2 * WeightBits);
}

inline __m128i spreadAlpha(__m128i twoPixels) { return _mm_shuffle_epi8(twoPixels, alphaOrder()); }

// Four alpha samples: each quad (top left, bottom left, top right, bottom
// right) is already the byte order pmaddubsw wants.
inline __m128i fourAlphas(const uint32_t* origin, int stride, const FourCoordinates& c) {
    const __m128i quads = gatherQuads(origin, stride, c);
    const __m128i us = c.us, vs = c.vs;
    const __m128i tops = _mm_and_si128(quads, _mm_set1_epi16(0xff));
    const __m128i mixedDown = _mm_add_epi16(_mm_maddubs_epi16(quads, byteWeightPairs(fourFractions(vs))), tops);
    const __m128i mixed = _mm_madd_epi16(mixedDown, weightPairs(fourFractions(us)));
    return _mm_srli_epi32(_mm_add_epi32(mixed, _mm_set1_epi32(Rounding)), 2 * WeightBits);
}

// A colour layer's four pixels: offsets and weights one pixel at a time,
// in plain registers, as the vector units have enough to do.
struct ColourFour {
    const Colour32* origin;
    int stride;
    __m128i layerAlphas;
    bool fullLayerAlpha;

    explicit ColourFour(const Layer& layer)
        : origin(unpaddedOrigin(layer.premultiplied.Row(0), layer.premultiplied.Width())),
          stride(layer.premultiplied.Width()), layerAlphas(_mm_set1_epi16(layer.layerAlpha)),
          fullLayerAlpha(layer.layerAlpha == 255) {}

    __m128i sample(const FourCoordinates& c, int k) const {
        const int32_t u = c.U(k), v = c.V(k);
        const Colour32* taps = origin + (v >> 16) * stride + (u >> 16);
        return bilinear(taps, stride, loadByteWeights(byteWeightPairsOf[Fraction(v)]),
                        loadWeights(weightPairsOf[Fraction(u)]));
    }

    void operator()(__m128i* four, const FourCoordinates& c) const {
        blendFour(four, sample(c, 0), sample(c, 1), sample(c, 2), sample(c, 3), layerAlphas, fullLayerAlpha, spreadAlpha);
    }
};

// A colourless layer's four pixels.
struct AlphaFour {
    const uint32_t* origin;
    int stride;
    __m128i layerAlphas;

    explicit AlphaFour(const Layer& layer)
        : origin(unpaddedOrigin(layer.alphaQuads.data(), layer.premultiplied.Width())),
          stride(layer.premultiplied.Width()), layerAlphas(_mm_set1_epi16(layer.layerAlpha)) {}

    void operator()(__m128i* four, const FourCoordinates& c) const {
        _mm_storeu_si128(four, darkenFour(_mm_loadu_si128(four), fourAlphas(origin, stride, c), layerAlphas));
    }
};

}  // namespace
