#include "window/composite.h"

#include <algorithm>

Bitmap32 ComposeFrameAndClock(const Bitmap32& frame, const Bitmap32& readBack) {
    Bitmap32 image = frame;
    const int width = std::min(frame.Width(), readBack.Width());
    const int height = std::min(frame.Height(), readBack.Height());
    for (int y = 0; y < height; ++y) {
        const Colour32* painted = readBack.Row(y);
        Colour32* out = image.Row(y);
        for (int x = 0; x < width; ++x) {
            const Colour32 p = painted[x];
            if (p.r != KeyColour.r || p.g != KeyColour.g || p.b != KeyColour.b)
                out[x] = Rgba(p.r, p.g, p.b, 255);
        }
    }
    return image;
}
