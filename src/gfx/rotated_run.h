// The inner loop of the compositor: runs of pixels of rows sampled from a
// rotating layer and laid over the rows. A plain and an SSE2 version both
// compute the integers of Bilinear and BlendOver; the faster one available
// is used, and tests may pick each in turn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/bitmap32.h"
#include "gfx/layer.h"

enum class RunKernel { Plain, Sse2 };

// The kernels this processor can run, plainest first.
std::vector<RunKernel> AvailableRunKernels();
// Chooses the kernel for every later run; the fastest available at start.
void UseRunKernel(RunKernel kernel);
RunKernel CurrentRunKernel();

// Pixels [left, right) of image row y.
struct RowRun {
    int y = 0;
    int left = 0;
    int right = 0;
};

// Draws runs of a rotating layer over `target`, all in one call so that a
// kernel's set-up is paid once per layer, not once per row. Pixel x of row y
// samples the layer's premultiplied copy (or, for a colourless layer, its
// alpha plane: the same pixels at a quarter of the work) at the layer's
// mapping; every tap must lie inside the padded bitmap.
void DrawRotatedRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count);
