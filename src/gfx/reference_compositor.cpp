// The reference composition, written for plainness rather than speed:
// every pixel of every visible layer sampled straight from its mapping.
#include "gfx/reference_compositor.h"

#include "gfx/pixel_ops.h"

namespace {

// A tap of the straight bitmap, premultiplied; outside it, transparent.
Colour32 tap(const Bitmap32& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) return {};
    return Premultiply(bitmap.At(x, y));
}

Colour32 sample(const Layer& layer, int x, int y) {
    if (layer.kind == LayerKind::Upright) return tap(layer.bitmap, x - layer.left, y - layer.top);
    const int32_t u = layer.mapping.U(x, y);
    const int32_t v = layer.mapping.V(x, y);
    const int u0 = u >> 16;
    const int v0 = v >> 16;
    return Bilinear(tap(layer.bitmap, u0, v0), tap(layer.bitmap, u0 + 1, v0), tap(layer.bitmap, u0, v0 + 1),
                    tap(layer.bitmap, u0 + 1, v0 + 1), Fraction(u), Fraction(v));
}

}  // namespace

Bitmap32 ComposeReference(const LayeredImage& image) {
    Bitmap32 out = image.Background();
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) out.At(x, y).a = 255;

    for (int i = 0; i < image.LayerCount(); ++i) {
        const Layer& layer = image.LayerAt(i);
        if (!layer.visible) continue;
        for (int y = 0; y < out.Height(); ++y)
            for (int x = 0; x < out.Width(); ++x) BlendOver(out.At(x, y), sample(layer, x, y), layer.layerAlpha);
    }
    return out;
}
