// The inner loops of the compositor: runs of pixels of rows sampled from a
// rotating layer, or taken one to one from a positioned one, and laid over
// the rows. A plain, an SSE2, an SSSE3 and an AVX2 version all compute the
// integers of Bilinear and BlendOver; the fastest one the processor has is
// used, and tests may pick each in turn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/bitmap32.h"
#include "gfx/layer.h"
#include "gfx/row_run.h"

enum class RunKernel { Plain, Sse2, Ssse3, Avx2 };

// The kernels this processor can run, plainest first.
std::vector<RunKernel> AvailableRunKernels();
const char* RunKernelName(RunKernel kernel);
// Chooses the kernel for every later run; the fastest available at start.
void UseRunKernel(RunKernel kernel);
RunKernel CurrentRunKernel();

// Draws runs of a rotating layer over `target`, all in one call so that a
// kernel's set-up is paid once per layer, not once per row. Pixel x of row y
// samples the layer's premultiplied copy (or, for a colourless layer, its
// alpha plane: the same pixels at a quarter of the work) at the layer's
// mapping; every tap must lie inside the padded bitmap.
void DrawRotatedRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count);

// Lays `count` premultiplied pixels at a layer alpha over an opaque row.
void BlendRun(Colour32* row, const Colour32* premultiplied, int count, uint32_t layerAlpha);
