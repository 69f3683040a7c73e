#include "gfx/layer.h"

#include "gfx/pixel_ops.h"

void Layer::PrepareBitmap() {
    opaque = bitmap.Opaque();
    ink = {};
    constexpr int pad = PremultipliedPadding;
    premultiplied = Bitmap32(bitmap.Width() + 2 * pad, bitmap.Height() + 2 * pad);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Color32 p = bitmap.At(x, y);
            premultiplied.At(x + pad, y + pad) = Premultiply(p);
            if (p.a != 0) ink = Union(ink, {x, y, x + 1, y + 1});
        }
}

void Layer::Place() {
    if (kind == LayerKind::Positioned) {
        reach = ink.Empty() ? IntRect{} : IntRect{left + ink.left, top + ink.top, left + ink.right, top + ink.bottom};
        return;
    }
    mapping = RotationMapping(pivot, position, angle);
    reach = RotatedBounds(pivot, position, angle, ink);
}
