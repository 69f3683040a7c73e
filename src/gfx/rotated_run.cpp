// The plain run kernels, which every other kernel must match, and the
// choice of the kernel each run goes through.
#include "gfx/rotated_run.h"

#include "gfx/pixel_ops.h"
#include "gfx/run_kernels.h"

namespace {

// Walks a run in 16.16 steps, mixing the four taps around each position. The right shift floors,
// so a position just outside the picture works too: u = -0x4000 (-0.25) gives column -1 and
// fraction 96 of 128, three quarters of the way to column 0. The padding must hold that column.
void colourRunPlain(Colour32* row, int count, const Colour32* origin, int stride, int32_t u, int32_t v, int32_t du,
                    int32_t dv, uint32_t layerAlpha) {
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        const Colour32* top = origin + (v >> 16) * stride + (u >> 16);
        const Colour32* bottom = top + stride;
        const Colour32 s = Bilinear(top[0], top[1], bottom[0], bottom[1], Fraction(u), Fraction(v));
        // A sample with zero alpha has zero colours too, being premultiplied, so blending it would
        // leave an opaque pixel as it was.
        if (s.a != 0) BlendOver(row[i], s, layerAlpha);
    }
}

// Bilinear on one channel, the alpha lane of Bilinear, from a quad of taps.
inline uint32_t bilinearAlpha(uint32_t quad, uint32_t fx, uint32_t fy) {
    // The quad's bytes, lowest first, are top left, bottom left, top right, bottom right.
    const uint32_t left = (quad & 0xff) * (WeightOne - fy) + (quad >> 8 & 0xff) * fy;
    const uint32_t right = (quad >> 16 & 0xff) * (WeightOne - fy) + (quad >> 24) * fy;
    // With fy = 0, fx = 64, left taps 0 and right taps 255, this is (32640 * 64 + 8192) >> 14 =
    // 128.
    return (left * (WeightOne - fx) + right * fx + (1u << (2 * WeightBits - 1))) >> (2 * WeightBits);
}

// A black shadow only darkens: BlendOver with zero colour channels.
void alphaRunPlain(Colour32* row, int count, const uint32_t* origin, int stride, int32_t u, int32_t v, int32_t du,
                   int32_t dv, uint32_t layerAlpha) {
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        const uint32_t a = bilinearAlpha(origin[(v >> 16) * stride + (u >> 16)], Fraction(u), Fraction(v));
        if (a == 0) continue;
        // For a = 128 at layer alpha 255, keep is 127, and a channel of 200 becomes Div255(25400)
        // = 100.
        const uint32_t keep = 255 - Div255(a * layerAlpha);
        Colour32& p = row[i];
        p = {static_cast<uint8_t>(Div255(p.b * keep)), static_cast<uint8_t>(Div255(p.g * keep)),
             static_cast<uint8_t>(Div255(p.r * keep)), 255};
    }
}

// Every run of a layer through one kernel, inlined here so that its
// constants are set up once.
template <auto Kernel>
void colourRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    const SampleMapping& m = layer.mapping;
    const int stride = layer.premultiplied.Width();
    const Colour32* origin = unpaddedOrigin(layer.premultiplied.Row(0), stride);
    for (size_t k = 0; k < count; ++k) {
        const RowRun& r = runs[k];
        // Coordinates start afresh from the mapping at each run, so runs need not be adjacent or
        // in order.
        Kernel(target.Row(r.y) + r.left, r.right - r.left, origin, stride, m.U(r.left, r.y), m.V(r.left, r.y),
               m.dudx, m.dvdx, layer.layerAlpha);
    }
}

template <auto Kernel>
void alphaRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    const SampleMapping& m = layer.mapping;
    // The quads are indexed with the premultiplied bitmap's padded width, so both must keep the
    // same layout.
    const int stride = layer.premultiplied.Width();
    const uint32_t* origin = unpaddedOrigin(layer.alphaQuads.data(), stride);
    for (size_t k = 0; k < count; ++k) {
        const RowRun& r = runs[k];
        Kernel(target.Row(r.y) + r.left, r.right - r.left, origin, stride, m.U(r.left, r.y), m.V(r.left, r.y),
               m.dudx, m.dvdx, layer.layerAlpha);
    }
}

void blendRunPlain(Colour32* row, const Colour32* premultiplied, int count, uint32_t layerAlpha) {
    for (int i = 0; i < count; ++i)
        if (premultiplied[i].a != 0) BlendOver(row[i], premultiplied[i], layerAlpha);
}

// SSE2 is settled by the build alone; SSSE3 and AVX2 need both a build that contains them and a
// processor that reports them.
bool processorHas(RunKernel kernel) {
    switch (kernel) {
    case RunKernel::Plain:
        return true;
    case RunKernel::Sse2:
#if defined(__SSE2__)
        return true;
#else
        return false;
#endif
    case RunKernel::Ssse3:
#if defined(ORLIMO_SSSE3_AND_AVX2_KERNELS)
        return __builtin_cpu_supports("ssse3");
#else
        return false;
#endif
    case RunKernel::Avx2:
#if defined(ORLIMO_SSSE3_AND_AVX2_KERNELS)
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }
    return false;
}

// A kernel left out of the build falls back to the plain functions. The processor is not asked
// here, so callers should pass a kernel from AvailableRunKernels.
RunsFunctions functionsOf(RunKernel kernel) {
#if defined(__SSE2__)
    if (kernel == RunKernel::Sse2) return Sse2RunsFunctions();
#endif
#if defined(ORLIMO_SSSE3_AND_AVX2_KERNELS)
    if (kernel == RunKernel::Ssse3) return Ssse3RunsFunctions();
    if (kernel == RunKernel::Avx2) return Avx2RunsFunctions();
#endif
    (void)kernel;
    return PlainRunsFunctions();
}

// Plain is in the list on every processor, so back() has an element, and the order of the list
// makes it the fastest. This must stay above currentFunctions, which is initialised from it.
RunKernel current = AvailableRunKernels().back();
RunsFunctions currentFunctions = functionsOf(current);

}  // namespace

RunsFunctions PlainRunsFunctions() {
    return {colourRuns<colourRunPlain>, alphaRuns<alphaRunPlain>, blendRunPlain};
}

// The order of the braces is the order of speed that the choice at start relies on; a new kernel
// belongs at its place in it.
std::vector<RunKernel> AvailableRunKernels() {
    std::vector<RunKernel> kernels;
    for (RunKernel kernel : {RunKernel::Plain, RunKernel::Sse2, RunKernel::Ssse3, RunKernel::Avx2})
        if (processorHas(kernel)) kernels.push_back(kernel);
    return kernels;
}

const char* RunKernelName(RunKernel kernel) {
    switch (kernel) {
    case RunKernel::Plain:
        return "plain";
    case RunKernel::Sse2:
        return "SSE2";
    case RunKernel::Ssse3:
        return "SSSE3";
    case RunKernel::Avx2:
        return "AVX2";
    }
    return "?";
}

// Sets the name and the functions together without any locking, so call it while no other thread
// is drawing.
void UseRunKernel(RunKernel kernel) {
    current = kernel;
    currentFunctions = functionsOf(kernel);
}

RunKernel CurrentRunKernel() { return current; }

void BlendRun(Colour32* row, const Colour32* premultiplied, int count, uint32_t layerAlpha) {
    currentFunctions.blend(row, premultiplied, count, layerAlpha);
}

void DrawRotatedRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    (layer.colourless ? currentFunctions.alpha : currentFunctions.colour)(target, layer, runs, count);
}
