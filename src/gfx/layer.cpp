#include "gfx/layer.h"

IntRect Layer::Bounds(const IntRect& image) const {
    if (bitmap.Empty()) return {};
    if (kind == LayerKind::Positioned)
        return Intersect({left, top, left + bitmap.Width(), top + bitmap.Height()}, image);
    return RotatedBounds(pivot, position, angle, bitmap.Width(), bitmap.Height(), image);
}
