/*
 * Overlays one picture on a copy of another, leaving the frame's own pixels wherever the upper one
 * has the key colour.
 */
#include "window/composite.h"

#include <algorithm>

Bitmap32 ComposeFrameAndClock(const Bitmap32& frame, const Bitmap32& clockImage, int left, int top) {
    Bitmap32 image = frame;
    // The bounds are in clock image coordinates and keep only the overlap: at left = -5, column 5
    // is the first used and lands in column 0. With no overlap the loops copy nothing.
    const int firstX = std::max(0, -left), firstY = std::max(0, -top);
    const int endX = std::min(clockImage.Width(), frame.Width() - left);
    const int endY = std::min(clockImage.Height(), frame.Height() - top);
    for (int y = firstY; y < endY; ++y) {
        const Colour32* painted = clockImage.Row(y);
        Colour32* out = image.Row(y + top) + left;
        for (int x = firstX; x < endX; ++x) {
            const Colour32 p = painted[x];
            if (p.r != KeyColour.r || p.g != KeyColour.g || p.b != KeyColour.b)
                out[x] = Rgba(p.r, p.g, p.b, 255);
        }
    }
    return image;
}
