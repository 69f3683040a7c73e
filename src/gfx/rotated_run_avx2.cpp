// The run kernels with AVX2, compiled for it alone and run only where the
// processor has it. A run is taken eight pixels a round while it lasts,
// each 128-bit half of a register doing a pixel's SSSE3 work so that every
// instruction serves two pixels; what is left goes four at a time.
#include "gfx/run_kernels.h"

#if defined(__AVX2__)

#include <immintrin.h>

#include "gfx/ssse3_runs.h"

namespace {

// Gives the integers of Div255 in 16-bit lanes: with y = x + 128, (y * 257) >> 16 equals (y + (y
// >> 8)) >> 8. The largest product, 65025, plus 128 still fits an unsigned lane. For x = 25400,
// 25528 * 257 >> 16 is 100.
inline __m256i div255(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Two 128-bit values as the low and high half of one register.
inline __m256i halves(__m128i low, __m128i high) {
    // The cast leaves the upper half undefined; the insert fills it.
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

// The same 16 bytes in both halves.
inline __m256i twice(__m128i bytes) { return _mm256_broadcastsi128_si256(bytes); }

// Eight pixels of a colour layer: pixels k and k + 4 side by side, so that
// the packs give the pixel order of the row.
struct ColourEight {
    const Colour32* origin;
    int stride;
    __m256i layerAlphas;
    // At 255 the scaling by layer alpha changes nothing, so blend skips that multiplication.
    bool fullLayerAlpha;
    int32_t du;
    int32_t dv;

    explicit ColourEight(const Layer& layer)
        : origin(unpaddedOrigin(layer.premultiplied.Row(0), layer.premultiplied.Width())),
          stride(layer.premultiplied.Width()), layerAlphas(_mm256_set1_epi16(layer.layerAlpha)),
          fullLayerAlpha(layer.layerAlpha == 255), du(layer.mapping.dudx), dv(layer.mapping.dvdx) {}

    // Samples the pixel at (u, v) into the low half and the one four steps further on into the
    // high half, as four 32-bit channels each.
    __m256i samplePair(int32_t u, int32_t v) const {
        const int32_t u4 = u + 4 * du, v4 = v + 4 * dv;
        const __m256i both = halves(tapsAt(origin + (v >> 16) * stride + (u >> 16), stride),
                                    tapsAt(origin + (v4 >> 16) * stride + (u4 >> 16), stride));
        const __m256i down = halves(loadByteWeights(byteWeightPairsOf[Fraction(v)]),
                                    loadByteWeights(byteWeightPairsOf[Fraction(v4)]));
        const __m256i across =
            halves(loadWeights(weightPairsOf[Fraction(u)]), loadWeights(weightPairsOf[Fraction(u4)]));
        const __m256i columns = _mm256_shuffle_epi8(both, twice(columnOrder()));
        const __m256i tops = _mm256_shuffle_epi8(both, twice(topOrder()));
        // maddubs takes its weights as signed bytes, which cannot hold 128, so the top's weight
        // goes in one short and the top is added once more. The sum is at most 128 * 255 = 32640,
        // which still fits the signed 16-bit lanes that madd reads next.
        const __m256i mixedDown = _mm256_add_epi16(_mm256_maddubs_epi16(columns, down), tops);
        return _mm256_srli_epi32(_mm256_add_epi32(_mm256_madd_epi16(mixedDown, across), _mm256_set1_epi32(Rounding)),
                                 2 * WeightBits);
    }

    // Works on 16-bit channels, two pixels a half. There is no test for transparent samples: their
    // keep is 255, which returns the pixel below unchanged.
    __m256i blend(__m256i samples, __m256i below) const {
        const __m256i source = fullLayerAlpha ? samples : div255(_mm256_mullo_epi16(samples, layerAlphas));
        const __m256i alpha = _mm256_shuffle_epi8(source, twice(alphaOrder()));
        const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
        // No channel exceeds 255, because a premultiplied colour is at most its alpha and the part
        // from below is at most keep. Over an opaque pixel, alpha plus keep is 255 again.
        return _mm256_add_epi16(source, div255(_mm256_mullo_epi16(below, keep)));
    }

    // Reads and writes all eight pixels, so the run must have that many left. The pointer needs no
    // alignment.
    void operator()(Colour32* pixels, int32_t u, int32_t v) const {
        // The pairs are pixels 0 and 4, 1 and 5, 2 and 6, 3 and 7.
        const __m256i s0 = samplePair(u, v), s1 = samplePair(u + du, v + dv);
        const __m256i s2 = samplePair(u + 2 * du, v + 2 * dv), s3 = samplePair(u + 3 * du, v + 3 * dv);
        __m256i* eight = reinterpret_cast<__m256i*>(pixels);
        const __m256i below = _mm256_loadu_si256(eight);
        const __m256i zero = _mm256_setzero_si256();
        // Halves: pixels 0, 1 | 4, 5 and 2, 3 | 6, 7.
        const __m256i low = blend(_mm256_packs_epi32(s0, s1), _mm256_unpacklo_epi8(below, zero));
        const __m256i high = blend(_mm256_packs_epi32(s2, s3), _mm256_unpackhi_epi8(below, zero));
        // Packing works within each half, giving 0 to 3 in the low one and 4 to 7 in the high one,
        // so no permutation across halves is needed.
        _mm256_storeu_si256(eight, _mm256_packus_epi16(low, high));
    }
};

// Eight pixels of a colourless layer, as AlphaFour does four.
struct AlphaEight {
    const uint32_t* origin;
    int stride;
    __m256i layerAlphas;
    // The steps must stay declared before laneU and laneV, whose initialisers read them.
    int32_t du;
    int32_t dv;
    // Offsets of the eight pixels from the first, 0 to 7 steps; they serve the fractions, while
    // the whole parts are worked out in quad.
    __m256i laneU;
    __m256i laneV;

    explicit AlphaEight(const Layer& layer)
        : origin(unpaddedOrigin(layer.alphaQuads.data(), layer.premultiplied.Width())),
          stride(layer.premultiplied.Width()), layerAlphas(_mm256_set1_epi16(layer.layerAlpha)),
          du(layer.mapping.dudx), dv(layer.mapping.dvdx),
          laneU(_mm256_mullo_epi32(_mm256_set1_epi32(du), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))),
          laneV(_mm256_mullo_epi32(_mm256_set1_epi32(dv), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))) {}

    __m128i quad(int32_t u, int32_t v) const {
        return _mm_cvtsi32_si128(static_cast<int>(origin[(v >> 16) * stride + (u >> 16)]));
    }

    // Interleaving pairs of quads and then their 64-bit halves keeps the pixels in row order.
    __m128i fourQuads(int32_t u, int32_t v) const {
        return _mm_unpacklo_epi64(_mm_unpacklo_epi32(quad(u, v), quad(u + du, v + dv)),
                                  _mm_unpacklo_epi32(quad(u + 2 * du, v + 2 * dv), quad(u + 3 * du, v + 3 * dv)));
    }

    void operator()(Colour32* pixels, int32_t u, int32_t v) const {
        const __m256i quads = halves(fourQuads(u, v), fourQuads(u + 4 * du, v + 4 * dv));
        const __m256i fractionMask = _mm256_set1_epi32(WeightOne - 1);
        const auto fractions = [&](int32_t first, __m256i lanes) {
            const __m256i coordinates = _mm256_add_epi32(_mm256_set1_epi32(first), lanes);
            // The logical shift and mask give Fraction in each lane, for negative coordinates too.
            return _mm256_and_si256(_mm256_srli_epi32(coordinates, 16 - WeightBits), fractionMask);
        };
        const __m256i fy = fractions(v, laneV), fx = fractions(u, laneU);
        // Byte weights (127 - fy, fy), for the reason given in samplePair; the mask serves as the
        // 127. With fy = 32 they are 95 and 32.
        const __m256i downPair = _mm256_or_si256(_mm256_sub_epi32(fractionMask, fy), _mm256_slli_epi32(fy, 8));
        // The left and right columns of a quad take the same vertical weights, so the pair is
        // repeated in the upper 16 bits.
        const __m256i down = _mm256_or_si256(downPair, _mm256_slli_epi32(downPair, 16));
        // These weights are 16 bits wide, so 128 fits and needs no correction.
        const __m256i across =
            _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(WeightOne), fx), _mm256_slli_epi32(fx, 16));
        // Keeps bytes 0 and 2 of each quad, its top left and top right taps.
        const __m256i tops = _mm256_and_si256(quads, _mm256_set1_epi16(0xff));
        // For top 200, bottom 100 and fy = 32: 200 * 95 + 100 * 32 + 200 = 22400, the same as 200
        // * 96 + 100 * 32.
        const __m256i mixedDown = _mm256_add_epi16(_mm256_maddubs_epi16(quads, down), tops);
        const __m256i alphas = _mm256_srli_epi32(
            _mm256_add_epi32(_mm256_madd_epi16(mixedDown, across), _mm256_set1_epi32(Rounding)), 2 * WeightBits);
        // Darkened as darkenFour does, each half on its own four pixels.
        const __m256i zero = _mm256_setzero_si256();
        const __m256i alpha16 = _mm256_packs_epi32(alphas, alphas);
        const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), div255(_mm256_mullo_epi16(alpha16, layerAlphas)));
        // Doubled here and again below, each keep value covers the four channels of its pixel;
        // keepLow serves the first two pixels of a half, keepHigh the last two.
        const __m256i keepPairs = _mm256_unpacklo_epi16(keep, keep);
        __m256i* eight = reinterpret_cast<__m256i*>(pixels);
        const __m256i below = _mm256_loadu_si256(eight);
        const __m256i keepLow = _mm256_unpacklo_epi32(keepPairs, keepPairs);
        const __m256i keepHigh = _mm256_unpackhi_epi32(keepPairs, keepPairs);
        const __m256i low = div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(below, zero), keepLow));
        const __m256i high = div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(below, zero), keepHigh));
        // The alpha bytes were darkened with the colours, so they are set back to 255.
        _mm256_storeu_si256(eight, _mm256_or_si256(_mm256_packus_epi16(low, high),
                                                   _mm256_set1_epi32(static_cast<int>(0xff000000u))));
    }
};

// The rounds of eight a run has room for.
template <typename EightPixels>
auto inEights(const EightPixels& eightPixels, int32_t du, int32_t dv) {
    // Returns how many pixels were drawn, for the caller to carry on from: a length of 21 gives
    // two rounds and returns 16. The object is captured by reference and must outlive the lambda.
    return [&eightPixels, du, dv](Colour32* row, int length, int32_t u, int32_t v) {
        int i = 0;
        for (; i + 7 < length; i += 8, u += 8 * du, v += 8 * dv) eightPixels(row + i, u, v);
        return i;
    };
}

void colourRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    // Kept in a named local because the lambda from inEights refers to it throughout walkRuns.
    const ColourEight eight(layer);
    walkRuns(target, layer.mapping, runs, count, inEights(eight, eight.du, eight.dv), ColourFour(layer));
}

void alphaRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    const AlphaEight eight(layer);
    walkRuns(target, layer.mapping, runs, count, inEights(eight, eight.du, eight.dv), AlphaFour(layer));
}

}  // namespace

// Blending unrotated runs has no eight-pixel version here and uses the SSSE3 one.
RunsFunctions Avx2RunsFunctions() { return {colourRuns, alphaRuns, Ssse3RunsFunctions().blend}; }

#endif
