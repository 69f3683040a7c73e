// The run kernels with SSSE3, compiled for it alone and run only where the
// processor has it.
#include "gfx/run_kernels.h"

#if defined(__SSSE3__)

#include "gfx/ssse3_runs.h"

namespace {

void colourRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    forEachFour(target, layer.mapping, runs, count, ColourFour(layer));
}

void alphaRuns(Bitmap32& target, const Layer& layer, const RowRun* runs, size_t count) {
    forEachFour(target, layer.mapping, runs, count, AlphaFour(layer));
}

void blendRunOver(Colour32* row, const Colour32* premultiplied, int count, uint32_t layerAlpha) {
    blendRun(row, premultiplied, count, layerAlpha, spreadAlpha);
}

}  // namespace

RunsFunctions Ssse3RunsFunctions() { return {colourRuns, alphaRuns, blendRunOver}; }

#endif
