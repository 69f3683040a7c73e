// SSE2 building blocks of the vector run kernels: fixed-point steps in
// vector lanes, the walk over a run four pixels at a time, and the blends.
// In an unnamed namespace: each kernel file compiles its own copy for its
// own instruction set.
#pragma once

#include <emmintrin.h>

#include <array>
#include <cstdint>

#include "gfx/bitmap32.h"
#include "gfx/pixel_ops.h"
#include "gfx/row_run.h"
#include "gfx/sample_mapping.h"

namespace {

// Div255 on 16-bit lanes: ((x + 128) * 257) >> 16 is the same rounding.
inline __m128i div255(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Two premultiplied samples over two opaque pixels, all as 16-bit lanes,
// with each sample's alpha spread over its lanes; the alpha lanes come out
// 255 by themselves. A layer alpha of 255 leaves the samples as they are
// (Div255(s * 255) == s), so it skips that product.
template <typename SpreadAlpha>
inline __m128i blendTwo(__m128i samples, __m128i below, __m128i layerAlpha, bool fullLayerAlpha, SpreadAlpha spreadAlpha) {
    const __m128i source = fullLayerAlpha ? samples : div255(_mm_mullo_epi16(samples, layerAlpha));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), spreadAlpha(source));
    return _mm_add_epi16(source, div255(_mm_mullo_epi16(below, keep)));
}

// Four premultiplied samples, each as four 32-bit channels, laid over four
// opaque pixels.
template <typename SpreadAlpha>
inline void blendFour(__m128i* four, __m128i s0, __m128i s1, __m128i s2, __m128i s3, __m128i layerAlphas,
                      bool fullLayerAlpha, SpreadAlpha spreadAlpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i below = _mm_loadu_si128(four);
    const __m128i low =
        blendTwo(_mm_packs_epi32(s0, s1), _mm_unpacklo_epi8(below, zero), layerAlphas, fullLayerAlpha, spreadAlpha);
    const __m128i high =
        blendTwo(_mm_packs_epi32(s2, s3), _mm_unpackhi_epi8(below, zero), layerAlphas, fullLayerAlpha, spreadAlpha);
    _mm_storeu_si128(four, _mm_packus_epi16(low, high));
}

// The 7-bit fractions of four 16.16 coordinates.
inline __m128i fourFractions(__m128i coordinates) {
    return _mm_and_si128(_mm_srli_epi32(coordinates, 16 - WeightBits), _mm_set1_epi32(WeightOne - 1));
}

// The weight pairs (128 - f, f) of four fractions as 16-bit halves of each lane.
inline __m128i weightPairs(__m128i fractions) {
    return _mm_or_si128(_mm_sub_epi32(_mm_set1_epi32(WeightOne), fractions), _mm_slli_epi32(fractions, 16));
}

// The weight pairs (128 - f, f) of each 7-bit fraction f, four times over:
// a kernel that has a pixel's fraction in a register loads its weights.
struct alignas(16) WeightPairs {
    int16_t pairs[8];
};

constexpr std::array<WeightPairs, WeightOne> makeWeightPairs() {
    std::array<WeightPairs, WeightOne> table{};
    for (uint32_t f = 0; f < WeightOne; ++f)
        for (int k = 0; k < 4; ++k) {
            table[f].pairs[2 * k] = static_cast<int16_t>(WeightOne - f);
            table[f].pairs[2 * k + 1] = static_cast<int16_t>(f);
        }
    return table;
}

constexpr std::array<WeightPairs, WeightOne> weightPairsOf = makeWeightPairs();

inline __m128i loadWeights(const WeightPairs& weights) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(weights.pairs));
}

// Four pixels' sample coordinates, in vector lanes and one by one: a
// kernel uses whichever suits it. Lanes past `lanes` repeat the last pixel's
// coordinates; for a whole group the plain ones fold to first + k * step.
struct FourCoordinates {
    __m128i us;
    __m128i vs;
    int32_t u0;
    int32_t v0;
    int32_t du;
    int32_t dv;
    int lanes;

    int32_t U(int k) const { return u0 + (k < lanes ? k : lanes - 1) * du; }
    int32_t V(int k) const { return v0 + (k < lanes ? k : lanes - 1) * dv; }
};

// Calls fourPixels(pixels, coordinates) on each group of four pixels of
// every run of a layer; the steps along a row are set up once for all the
// runs. A kernel with wider steps first takes what it can of each run with
// ahead(pixels, length, u, v), which returns how many pixels it did. A last
// group of one to three is worked on a copy, its missing lanes repeating the
// last pixel's coordinates so every tap read stays where the run's own taps
// lie; short runs are common, so a scalar tail would cost more than this.
template <typename Ahead, typename FourPixels>
void walkRuns(Bitmap32& target, const SampleMapping& m, const RowRun* runs, size_t count, Ahead ahead,
              FourPixels fourPixels) {
    const int32_t du = m.dudx, dv = m.dvdx;
    const __m128i laneU = _mm_set_epi32(3 * du, 2 * du, du, 0), laneV = _mm_set_epi32(3 * dv, 2 * dv, dv, 0);
    const __m128i stepU = _mm_set1_epi32(4 * du), stepV = _mm_set1_epi32(4 * dv);
    FourCoordinates c{};
    c.du = du;
    c.dv = dv;
    for (size_t k = 0; k < count; ++k) {
        const RowRun& r = runs[k];
        Colour32* row = target.Row(r.y) + r.left;
        const int length = r.right - r.left;
        int32_t u = m.U(r.left, r.y), v = m.V(r.left, r.y);
        int i = ahead(row, length, u, v);
        u += i * du;
        v += i * dv;
        c.us = _mm_add_epi32(_mm_set1_epi32(u), laneU);
        c.vs = _mm_add_epi32(_mm_set1_epi32(v), laneV);
        for (; i + 3 < length; i += 4, u += 4 * du, v += 4 * dv) {
            c.u0 = u;
            c.v0 = v;
            c.lanes = 4;
            fourPixels(reinterpret_cast<__m128i*>(row + i), c);
            c.us = _mm_add_epi32(c.us, stepU);
            c.vs = _mm_add_epi32(c.vs, stepV);
        }
        const int rest = length - i;
        if (rest == 0) continue;
        c.u0 = u;
        c.v0 = v;
        c.lanes = rest;
        c.us = _mm_set_epi32(c.U(3), c.U(2), c.U(1), c.U(0));
        c.vs = _mm_set_epi32(c.V(3), c.V(2), c.V(1), c.V(0));
        alignas(16) Colour32 copy[4] = {};
        for (int j = 0; j < rest; ++j) copy[j] = row[i + j];
        fourPixels(reinterpret_cast<__m128i*>(copy), c);
        for (int j = 0; j < rest; ++j) row[i + j] = copy[j];
    }
}

template <typename FourPixels>
void forEachFour(Bitmap32& target, const SampleMapping& m, const RowRun* runs, size_t count, FourPixels fourPixels) {
    walkRuns(target, m, runs, count, [](Colour32*, int, int32_t, int32_t) { return 0; }, fourPixels);
}

// Premultiplied pixels at a layer alpha laid over an opaque row, four at a
// time; a last one to three through zero-padded copies, as a zero pixel
// leaves the row as it is.
template <typename SpreadAlpha>
void blendRun(Colour32* row, const Colour32* source, int count, uint32_t layerAlpha, SpreadAlpha spreadAlpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i layerAlphas = _mm_set1_epi16(static_cast<int16_t>(layerAlpha));
    const bool fullLayerAlpha = layerAlpha == 255;
    const auto four = [&](__m128i* pixels, const __m128i* from) {
        const __m128i s = _mm_loadu_si128(from), d = _mm_loadu_si128(pixels);
        const __m128i low =
            blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), layerAlphas, fullLayerAlpha, spreadAlpha);
        const __m128i high =
            blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), layerAlphas, fullLayerAlpha, spreadAlpha);
        _mm_storeu_si128(pixels, _mm_packus_epi16(low, high));
    };
    int i = 0;
    for (; i + 3 < count; i += 4)
        four(reinterpret_cast<__m128i*>(row + i), reinterpret_cast<const __m128i*>(source + i));
    const int rest = count - i;
    if (rest == 0) return;
    alignas(16) Colour32 pixels[4] = {}, from[4] = {};
    for (int j = 0; j < rest; ++j) {
        pixels[j] = row[i + j];
        from[j] = source[i + j];
    }
    four(reinterpret_cast<__m128i*>(pixels), reinterpret_cast<const __m128i*>(from));
    for (int j = 0; j < rest; ++j) row[i + j] = pixels[j];
}

// Four opaque pixels darkened by four alphas: BlendOver with zero colour.
inline __m128i darkenFour(__m128i pixels, __m128i alphas, __m128i layerAlpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha16 = _mm_packs_epi32(alphas, alphas);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), div255(_mm_mullo_epi16(alpha16, layerAlpha)));
    const __m128i keepPairs = _mm_unpacklo_epi16(keep, keep);
    const __m128i keepLow = _mm_unpacklo_epi32(keepPairs, keepPairs);
    const __m128i keepHigh = _mm_unpackhi_epi32(keepPairs, keepPairs);
    const __m128i low = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), keepLow));
    const __m128i high = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), keepHigh));
    return _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xff000000u)));
}

// The four pixels' alpha quads gathered into one vector; the offsets are
// worked out in plain registers, which the vector units would wait for.
inline __m128i gatherQuads(const uint32_t* origin, int stride, const FourCoordinates& c) {
    const auto quad = [&](int k) {
        return _mm_cvtsi32_si128(static_cast<int>(origin[(c.V(k) >> 16) * stride + (c.U(k) >> 16)]));
    };
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(quad(0), quad(1)), _mm_unpacklo_epi32(quad(2), quad(3)));
}

}  // namespace
