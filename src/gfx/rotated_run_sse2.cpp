// The run kernels in SSE2, which every x86-64 processor has: four pixels a
// round, the integers of Bilinear and BlendOver computed in vector lanes.
#include "gfx/run_kernels.h"

#if defined(__SSE2__)

#include "gfx/sse2_runs.h"

namespace {

// One pixel's four taps mixed into four 32-bit channels: down each column
// with pmaddwd on (top, bottom) byte pairs, then across on (left, right).
// `down` and `across` hold the weight pairs (128 - f, f) in every lane.
inline __m128i bilinear(const Colour32* p, int stride, __m128i down, __m128i across) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i taps = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride)));
    const __m128i left = _mm_madd_epi16(_mm_unpacklo_epi8(taps, zero), down);
    const __m128i right = _mm_madd_epi16(_mm_unpackhi_epi8(taps, zero), down);
    // Each column value is below 128 * 255, so a left and a right one share
    // a 32-bit lane as the 16-bit pair that pmaddwd mixes across.
    const __m128i pairs = _mm_or_si128(left, _mm_slli_epi32(right, 16));
    return _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, across), _mm_set1_epi32(1 << (2 * WeightBits - 1))),
                          2 * WeightBits);
}

// Each pixel's alpha lane copied over its four lanes.
inline __m128i spreadAlpha(__m128i twoPixels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(twoPixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

void colourRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    const int stride = layer.premultiplied.Width();
    const Colour32* origin = unpaddedOrigin(layer.premultiplied.Row(0), stride);
    const __m128i layerAlphas = _mm_set1_epi16(layer.layerAlpha);
    const bool fullLayerAlpha = layer.layerAlpha == 255;
    forEachFour(target, layer.mapping, runs, count, [&](__m128i* four, const FourCoordinates& c) {
        // Offsets and weights one pixel at a time, in plain registers: the
        // vector units have enough to do.
        const auto sample = [&](int k) {
            const int32_t u = c.U(k), v = c.V(k);
            const Colour32* taps = origin + (v >> 16) * stride + (u >> 16);
            return bilinear(taps, stride, loadWeights(weightPairsOf[Fraction(v)]),
                            loadWeights(weightPairsOf[Fraction(u)]));
        };
        blendFour(four, sample(0), sample(1), sample(2), sample(3), layerAlphas, fullLayerAlpha, spreadAlpha);
    });
}

// Four alpha samples at once: one 32-bit load gathers a pixel's four taps,
// then the mixing is done for all four pixels together with the integers of
// Bilinear's alpha lane.
inline __m128i fourAlphas(const uint32_t* origin, int stride, const FourCoordinates& c) {
    const __m128i quads = gatherQuads(origin, stride, c);
    const __m128i us = c.us, vs = c.vs;
    const __m128i zero = _mm_setzero_si128();
    const __m128i down = weightPairs(fourFractions(vs));
    const __m128i across = weightPairs(fourFractions(us));
    // Down each column: lanes (left, right) of pixels 0 and 1, then 2 and 3.
    const __m128i columnsLow = _mm_madd_epi16(_mm_unpacklo_epi8(quads, zero), _mm_unpacklo_epi32(down, down));
    const __m128i columnsHigh = _mm_madd_epi16(_mm_unpackhi_epi8(quads, zero), _mm_unpackhi_epi32(down, down));
    const __m128i mixed = _mm_madd_epi16(_mm_packs_epi32(columnsLow, columnsHigh), across);  // each below 128 * 255
    return _mm_srli_epi32(_mm_add_epi32(mixed, _mm_set1_epi32(1 << (2 * WeightBits - 1))), 2 * WeightBits);
}

void alphaRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    const int stride = layer.premultiplied.Width();
    const uint32_t* origin = unpaddedOrigin(layer.alphaQuads.data(), stride);
    const __m128i layerAlphas = _mm_set1_epi16(layer.layerAlpha);
    forEachFour(target, layer.mapping, runs, count, [&](__m128i* four, const FourCoordinates& c) {
        _mm_storeu_si128(four, darkenFour(_mm_loadu_si128(four), fourAlphas(origin, stride, c), layerAlphas));
    });
}

void blendRunOver(Colour32* row, const Colour32* premultiplied, int count, uint32_t layerAlpha) {
    blendRun(row, premultiplied, count, layerAlpha, spreadAlpha);
}

}  // namespace

RunsFunctions Sse2RunsFunctions() { return {colourRuns, alphaRuns, blendRunOver}; }

#endif
