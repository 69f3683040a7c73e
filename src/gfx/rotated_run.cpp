#include "gfx/rotated_run.h"


#include "gfx/layer.h"
#include "gfx/pixel_ops.h"

#if defined(__SSE2__)
#define ORLIMO_SSE2 1
#include <emmintrin.h>
#endif

namespace {

const Color32* tapOrigin(const Bitmap32& padded) {
    return padded.Row(PremultipliedPadding) + PremultipliedPadding;
}

void runPlain(Color32* row, int count, const Bitmap32& padded, int32_t u, int32_t v, int32_t du, int32_t dv,
              uint32_t master) {
    const int stride = padded.Width();
    const Color32* origin = tapOrigin(padded);
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        const Color32* top = origin + (v >> 16) * stride + (u >> 16);
        const Color32* bottom = top + stride;
        const Color32 s = Bilinear(top[0], top[1], bottom[0], bottom[1], Fraction(u), Fraction(v));
        if (s.a != 0) BlendOver(row[i], s, master);
    }
}

// Bilinear on one channel, the alpha lane of Bilinear, from a quad of taps.
inline uint32_t bilinearAlpha(uint32_t quad, uint32_t fx, uint32_t fy) {
    const uint32_t left = (quad & 0xff) * (WeightOne - fy) + (quad >> 8 & 0xff) * fy;
    const uint32_t right = (quad >> 16 & 0xff) * (WeightOne - fy) + (quad >> 24) * fy;
    return (left * (WeightOne - fx) + right * fx + (1u << (2 * WeightBits - 1))) >> (2 * WeightBits);
}

const uint32_t* quadOrigin(const uint32_t* quads, int stride) {
    return quads + PremultipliedPadding * stride + PremultipliedPadding;
}

// A black shadow only darkens: BlendOver with zero colour channels.
void alphaRunPlain(Color32* row, int count, const uint32_t* quads, int stride, int32_t u, int32_t v, int32_t du,
                   int32_t dv, uint32_t master) {
    const uint32_t* origin = quadOrigin(quads, stride);
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        const uint32_t a = bilinearAlpha(origin[(v >> 16) * stride + (u >> 16)], Fraction(u), Fraction(v));
        if (a == 0) continue;
        const uint32_t keep = 255 - Div255(a * master);
        Color32& p = row[i];
        p = {static_cast<uint8_t>(Div255(p.b * keep)), static_cast<uint8_t>(Div255(p.g * keep)),
             static_cast<uint8_t>(Div255(p.r * keep)), 255};
    }
}

#if ORLIMO_SSE2

// Div255 on 16-bit lanes: ((x + 128) * 257) >> 16 is the same rounding.
inline __m128i div255(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// One pixel's four taps mixed into four 32-bit channels: down each column
// with pmaddwd on (top, bottom) byte pairs, then across on (left, right).
// `down` and `across` hold the weight pairs (128 - f, f) in every lane.
inline __m128i bilinearSse2(const Color32* p, int stride, __m128i down, __m128i across) {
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

// Two premultiplied samples over two opaque pixels, all as 16-bit lanes; the
// alpha lanes come out 255 by themselves. A master alpha of 255 leaves the
// samples as they are (Div255(s * 255) == s), so it skips that product.
inline __m128i blendSse2(__m128i samples, __m128i below, __m128i master, bool fullMaster) {
    const __m128i source = fullMaster ? samples : div255(_mm_mullo_epi16(samples, master));
    const __m128i alpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(source, div255(_mm_mullo_epi16(below, keep)));
}

// Four pixels' tap offsets (v >> 16) * stride + (u >> 16), by one pmaddwd
// on the coordinates' whole halves.
inline void fourOffsets(__m128i us, __m128i vs, int stride, int32_t* offsets) {
    const __m128i halves = _mm_or_si128(_mm_and_si128(vs, _mm_set1_epi32(static_cast<int>(0xffff0000u))),
                                        _mm_srli_epi32(us, 16));
    const __m128i factors = _mm_set1_epi32(static_cast<int>((static_cast<uint32_t>(stride) << 16) | 1));
    _mm_store_si128(reinterpret_cast<__m128i*>(offsets), _mm_madd_epi16(halves, factors));
}

// The 7-bit fractions of four 16.16 coordinates.
inline __m128i fourFractions(__m128i coordinates) {
    return _mm_and_si128(_mm_srli_epi32(coordinates, 16 - WeightBits), _mm_set1_epi32(WeightOne - 1));
}

// (start + i * step) for i = 0..3.
inline __m128i fourSteps(int32_t start, int32_t step) {
    return _mm_add_epi32(_mm_set1_epi32(start), _mm_set_epi32(3 * step, 2 * step, step, 0));
}

// Calls fourPixels(pixels, us, vs) on each group of four pixels of the run
// with their coordinates in vector lanes. A last group of one to three is
// worked on a copy, its missing lanes repeating the last pixel's coordinates
// so every tap read stays where the run's own taps lie; short runs are
// common, so a scalar tail would cost more than this.
template <typename FourPixels>
void inFours(Color32* row, int count, int32_t u, int32_t v, int32_t du, int32_t dv, FourPixels fourPixels) {
    __m128i us = fourSteps(u, du), vs = fourSteps(v, dv);
    const __m128i stepU = _mm_set1_epi32(4 * du), stepV = _mm_set1_epi32(4 * dv);
    int i = 0;
    for (; i + 3 < count; i += 4) {
        fourPixels(reinterpret_cast<__m128i*>(row + i), us, vs);
        us = _mm_add_epi32(us, stepU);
        vs = _mm_add_epi32(vs, stepV);
    }
    const int rest = count - i;
    if (rest == 0) return;
    const int32_t lane2 = rest > 2 ? 2 : rest - 1;
    const int32_t lane1 = rest > 1 ? 1 : 0;
    const int32_t last = rest - 1;
    const int32_t ui = u + i * du, vi = v + i * dv;
    us = _mm_add_epi32(_mm_set1_epi32(ui), _mm_set_epi32(last * du, lane2 * du, lane1 * du, 0));
    vs = _mm_add_epi32(_mm_set1_epi32(vi), _mm_set_epi32(last * dv, lane2 * dv, lane1 * dv, 0));
    alignas(16) Color32 copy[4] = {};
    for (int k = 0; k < rest; ++k) copy[k] = row[i + k];
    fourPixels(reinterpret_cast<__m128i*>(copy), us, vs);
    for (int k = 0; k < rest; ++k) row[i + k] = copy[k];
}

// Four pixels per round: coordinates, offsets and weights for all four in
// vector lanes, so no pixel pays for scalar-to-vector moves.
void runSse2(Color32* row, int count, const Bitmap32& padded, int32_t u, int32_t v, int32_t du, int32_t dv,
             uint32_t master) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i masters = _mm_set1_epi16(static_cast<int16_t>(master));
    const bool fullMaster = master == 255;
    const int stride = padded.Width();
    const Color32* origin = tapOrigin(padded);
    const __m128i one = _mm_set1_epi32(WeightOne);
    inFours(row, count, u, v, du, dv, [&](__m128i* four, __m128i us, __m128i vs) {
        alignas(16) int32_t offsets[4];
        fourOffsets(us, vs, stride, offsets);
        const __m128i fx = fourFractions(us), fy = fourFractions(vs);
        const __m128i down = _mm_or_si128(_mm_sub_epi32(one, fy), _mm_slli_epi32(fy, 16));
        const __m128i across = _mm_or_si128(_mm_sub_epi32(one, fx), _mm_slli_epi32(fx, 16));
        const __m128i s0 = bilinearSse2(origin + offsets[0], stride, _mm_shuffle_epi32(down, 0x00),
                                        _mm_shuffle_epi32(across, 0x00));
        const __m128i s1 = bilinearSse2(origin + offsets[1], stride, _mm_shuffle_epi32(down, 0x55),
                                        _mm_shuffle_epi32(across, 0x55));
        const __m128i s2 = bilinearSse2(origin + offsets[2], stride, _mm_shuffle_epi32(down, 0xaa),
                                        _mm_shuffle_epi32(across, 0xaa));
        const __m128i s3 = bilinearSse2(origin + offsets[3], stride, _mm_shuffle_epi32(down, 0xff),
                                        _mm_shuffle_epi32(across, 0xff));
        const __m128i below = _mm_loadu_si128(four);
        const __m128i low = blendSse2(_mm_packs_epi32(s0, s1), _mm_unpacklo_epi8(below, zero), masters, fullMaster);
        const __m128i high = blendSse2(_mm_packs_epi32(s2, s3), _mm_unpackhi_epi8(below, zero), masters, fullMaster);
        _mm_storeu_si128(four, _mm_packus_epi16(low, high));
    });
}

// Four alpha samples at once: one 32-bit load gathers a pixel's four taps,
// then the mixing is done for all four pixels together with the integers of
// bilinearAlpha.
inline __m128i fourAlphas(const uint32_t* origin, int stride, __m128i us, __m128i vs) {
    alignas(16) int32_t offsets[4];
    fourOffsets(us, vs, stride, offsets);
    const auto quad = [&](int k) { return _mm_cvtsi32_si128(static_cast<int>(origin[offsets[k]])); };
    const __m128i quads = _mm_unpacklo_epi64(_mm_unpacklo_epi32(quad(0), quad(1)), _mm_unpacklo_epi32(quad(2), quad(3)));
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi32(WeightOne);
    const __m128i fx = fourFractions(us), fy = fourFractions(vs);
    const __m128i down = _mm_or_si128(_mm_sub_epi32(one, fy), _mm_slli_epi32(fy, 16));
    const __m128i across = _mm_or_si128(_mm_sub_epi32(one, fx), _mm_slli_epi32(fx, 16));
    // Down each column: lanes (left, right) of pixels 0 and 1, then 2 and 3.
    const __m128i columnsLow = _mm_madd_epi16(_mm_unpacklo_epi8(quads, zero), _mm_unpacklo_epi32(down, down));
    const __m128i columnsHigh = _mm_madd_epi16(_mm_unpackhi_epi8(quads, zero), _mm_unpackhi_epi32(down, down));
    const __m128i mixed = _mm_madd_epi16(_mm_packs_epi32(columnsLow, columnsHigh), across);  // each below 128 * 255
    return _mm_srli_epi32(_mm_add_epi32(mixed, _mm_set1_epi32(1 << (2 * WeightBits - 1))), 2 * WeightBits);
}

// Four opaque pixels darkened by four alphas: BlendOver with zero colour.
inline __m128i darkenFour(__m128i pixels, __m128i alphas, __m128i master) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha16 = _mm_packs_epi32(alphas, alphas);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), div255(_mm_mullo_epi16(alpha16, master)));
    const __m128i keepPairs = _mm_unpacklo_epi16(keep, keep);
    const __m128i keepLow = _mm_unpacklo_epi32(keepPairs, keepPairs);
    const __m128i keepHigh = _mm_unpackhi_epi32(keepPairs, keepPairs);
    const __m128i low = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), keepLow));
    const __m128i high = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), keepHigh));
    return _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xff000000u)));
}

void alphaRunSse2(Color32* row, int count, const uint32_t* quads, int stride, int32_t u, int32_t v, int32_t du,
                  int32_t dv, uint32_t master) {
    const uint32_t* origin = quadOrigin(quads, stride);
    const __m128i masters = _mm_set1_epi16(static_cast<int16_t>(master));
    inFours(row, count, u, v, du, dv, [&](__m128i* four, __m128i us, __m128i vs) {
        _mm_storeu_si128(four, darkenFour(_mm_loadu_si128(four), fourAlphas(origin, stride, us, vs), masters));
    });
}

#endif  // ORLIMO_SSE2

// Every run of a layer through one kernel, inlined here so that its
// constants are set up once.
template <auto Kernel>
void colourRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    const SampleMapping& m = layer.mapping;
    for (size_t k = 0; k < count; ++k) {
        const RowRun& r = runs[k];
        Kernel(target.Row(r.y) + r.left, r.right - r.left, layer.premultiplied, m.U(r.left, r.y), m.V(r.left, r.y),
               m.dudx, m.dvdx, layer.masterAlpha);
    }
}

template <auto Kernel>
void alphaRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    const SampleMapping& m = layer.mapping;
    const uint32_t* plane = layer.alphaQuads.data();
    const int stride = layer.premultiplied.Width();
    for (size_t k = 0; k < count; ++k) {
        const RowRun& r = runs[k];
        Kernel(target.Row(r.y) + r.left, r.right - r.left, plane, stride, m.U(r.left, r.y), m.V(r.left, r.y), m.dudx,
               m.dvdx, layer.masterAlpha);
    }
}

using RunsFunction = void (*)(Bitmap32&, const Layer&, const RowRun*, size_t);

struct Kernels {
    RunsFunction colour;
    RunsFunction alpha;
};

Kernels kernelsOf(RunKernel kernel) {
#if ORLIMO_SSE2
    if (kernel == RunKernel::Sse2) return {colourRuns<runSse2>, alphaRuns<alphaRunSse2>};
#endif
    (void)kernel;
    return {colourRuns<runPlain>, alphaRuns<alphaRunPlain>};
}

RunKernel current = AvailableRunKernels().back();
Kernels currentKernels = kernelsOf(current);

}  // namespace

std::vector<RunKernel> AvailableRunKernels() {
    std::vector<RunKernel> kernels{RunKernel::Plain};
#if ORLIMO_SSE2
    kernels.push_back(RunKernel::Sse2);
#endif
    return kernels;
}

void UseRunKernel(RunKernel kernel) {
    current = kernel;
    currentKernels = kernelsOf(kernel);
}

RunKernel CurrentRunKernel() { return current; }

void DrawRotatedRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    (layer.colourless ? currentKernels.alpha : currentKernels.colour)(target, layer, runs, count);
}
