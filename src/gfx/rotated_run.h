// The inner loop of the compositor: one run of pixels of a row sampled from
// a rotating layer and laid over the row. A plain and an SSE2 version both
// compute the integers of Bilinear and BlendOver; the faster one available
// is used, and tests may pick each in turn.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/bitmap32.h"

enum class RunKernel { Plain, Sse2 };

// The kernels this processor can run, plainest first.
std::vector<RunKernel> AvailableRunKernels();
// Chooses the kernel for every later run; the fastest available at start.
void UseRunKernel(RunKernel kernel);
RunKernel CurrentRunKernel();

// `count` pixels from `row` on: pixel i samples `padded` (a premultiplied
// bitmap with PremultipliedPadding transparent pixels round it) at 16.16
// position (u + i * du, v + i * dv) in the unpadded bitmap's index space,
// which must stay within a pixel of the padded bitmap's interior.
void DrawRotatedRun(Color32* row, int count, const Bitmap32& padded, int32_t u, int32_t v, int32_t du,
                    int32_t dv, uint8_t masterAlpha);

// The same for a colourless layer, sampling only its alpha: `alphaPlane` is
// the padded bitmap's alpha bytes, `stride` bytes a row. Gives the very
// pixels DrawRotatedRun gives on the premultiplied copy.
void DrawRotatedAlphaRun(Color32* row, int count, const uint8_t* alphaPlane, int stride, int32_t u, int32_t v,
                         int32_t du, int32_t dv, uint8_t masterAlpha);
