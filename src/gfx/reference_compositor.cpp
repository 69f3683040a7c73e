#include "gfx/reference_compositor.h"

#include "gfx/pixel_ops.h"

Bitmap32 ComposeReference(const LayeredImage& image) {
    Bitmap32 out = image.Background();
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) out.At(x, y).a = 255;

    for (int i = 0; i < image.LayerCount(); ++i) {
        const Layer& layer = image.LayerAt(i);
        if (!layer.visible) continue;
        for (int y = 0; y < out.Height(); ++y) {
            for (int x = 0; x < out.Width(); ++x) {
                PremulSample s;
                if (layer.kind == LayerKind::Positioned) {
                    const int u = x - layer.left;
                    const int v = y - layer.top;
                    if (u < 0 || v < 0 || u >= layer.bitmap.Width() || v >= layer.bitmap.Height()) continue;
                    s = WholePixel(layer.bitmap.At(u, v));
                } else {
                    s = SampleBilinear(layer.bitmap, layer.mapping.U(x, y), layer.mapping.V(x, y));
                }
                BlendOver(out.At(x, y), s, layer.masterAlpha);
            }
        }
    }
    return out;
}
