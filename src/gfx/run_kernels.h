// What each kernel source file gives the dispatcher in rotated_run.cpp: the
// functions that draw a colour layer's runs, a colourless layer's, and a
// positioned layer's pixels. Their helpers are in unnamed namespaces so
// that every file, whatever instruction set it is compiled for, keeps its
// own copy.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/bitmap32.h"
#include "gfx/layer.h"
#include "gfx/row_run.h"

using RunsFunction = void (*)(Bitmap32&, const Layer&, const RowRun*, size_t);
using BlendFunction = void (*)(Colour32* row, const Colour32* premultiplied, int count, uint32_t layerAlpha);

struct RunsFunctions {
    RunsFunction colour;  // samples the premultiplied copy
    RunsFunction alpha;   // samples a colourless layer's alpha quads
    BlendFunction blend;  // lays premultiplied pixels one to one
};

RunsFunctions PlainRunsFunctions();
RunsFunctions Sse2RunsFunctions();
RunsFunctions Ssse3RunsFunctions();
RunsFunctions Avx2RunsFunctions();

namespace {

// The origin of a padded bitmap or plane: its first unpadded position.
template <typename Pixel>
const Pixel* unpaddedOrigin(const Pixel* padded, int stride) {
    return padded + PremultipliedPadding * stride + PremultipliedPadding;
}

}  // namespace
