#include "gfx/rotated_run.h"

#include <bit>

#include "gfx/layer.h"
#include "gfx/pixel_ops.h"

#if defined(__SSE2__)
#define ORLIMO_SSE2 1
#include <emmintrin.h>
#endif

namespace {

using RunFunction = void (*)(Color32*, int, const Bitmap32&, int32_t, int32_t, int32_t, int32_t, uint32_t);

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

#if ORLIMO_SSE2

// Div255 on 16-bit lanes: ((x + 128) * 257) >> 16 is the same rounding.
inline __m128i div255(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// One pixel's four taps mixed into four 32-bit channels: down each column
// with pmaddwd on (top, bottom) byte pairs, then across on (left, right).
inline __m128i bilinearSse2(const Color32* p, int stride, uint32_t fx, uint32_t fy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i taps = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride)));
    const __m128i down = _mm_set1_epi32(static_cast<int>((fy << 16) | (WeightOne - fy)));
    const __m128i left = _mm_madd_epi16(_mm_unpacklo_epi8(taps, zero), down);
    const __m128i right = _mm_madd_epi16(_mm_unpackhi_epi8(taps, zero), down);
    const __m128i columns = _mm_packs_epi32(left, right);  // each below 128 * 255
    const __m128i pairs = _mm_unpacklo_epi16(columns, _mm_srli_si128(columns, 8));
    const __m128i across = _mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>((fx << 16) | (WeightOne - fx))));
    return _mm_srli_epi32(_mm_add_epi32(across, _mm_set1_epi32(1 << (2 * WeightBits - 1))), 2 * WeightBits);
}

// Two premultiplied samples over two opaque pixels, all as 16-bit lanes; the
// alpha lanes come out 255 by themselves.
inline __m128i blendSse2(__m128i samples, __m128i below, __m128i master) {
    const __m128i source = div255(_mm_mullo_epi16(samples, master));
    const __m128i alpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_packus_epi16(_mm_add_epi16(source, div255(_mm_mullo_epi16(below, keep))), _mm_setzero_si128());
}

void runSse2(Color32* row, int count, const Bitmap32& padded, int32_t u, int32_t v, int32_t du, int32_t dv,
             uint32_t master) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i masters = _mm_set1_epi16(static_cast<int16_t>(master));
    const int stride = padded.Width();
    const Color32* origin = tapOrigin(padded);
    int i = 0;
    for (; i + 1 < count; i += 2, u += 2 * du, v += 2 * dv) {
        const int32_t u2 = u + du, v2 = v + dv;
        const __m128i first = bilinearSse2(origin + (v >> 16) * stride + (u >> 16), stride, Fraction(u), Fraction(v));
        const __m128i second =
            bilinearSse2(origin + (v2 >> 16) * stride + (u2 >> 16), stride, Fraction(u2), Fraction(v2));
        const __m128i below = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + i)), zero);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(row + i),
                         blendSse2(_mm_packs_epi32(first, second), below, masters));
    }
    if (i < count) {
        const __m128i only = bilinearSse2(origin + (v >> 16) * stride + (u >> 16), stride, Fraction(u), Fraction(v));
        const __m128i below =
            _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(std::bit_cast<uint32_t>(row[i]))), zero);
        row[i] = std::bit_cast<Color32>(
            static_cast<uint32_t>(_mm_cvtsi128_si32(blendSse2(_mm_packs_epi32(only, only), below, masters))));
    }
}

#endif  // ORLIMO_SSE2

RunFunction functionOf(RunKernel kernel) {
#if ORLIMO_SSE2
    if (kernel == RunKernel::Sse2) return runSse2;
#endif
    (void)kernel;
    return runPlain;
}

RunKernel current = AvailableRunKernels().back();
RunFunction currentFunction = functionOf(current);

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
    currentFunction = functionOf(kernel);
}

RunKernel CurrentRunKernel() { return current; }

void DrawRotatedRun(Color32* row, int count, const Bitmap32& padded, int32_t u, int32_t v, int32_t du, int32_t dv,
                    uint8_t masterAlpha) {
    currentFunction(row, count, padded, u, v, du, dv, masterAlpha);
}
