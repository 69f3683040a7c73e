// The whole clock as one picture: the clock image laid over the frame
// image, for the fades and the drag.
#pragma once

#include "gfx/bitmap32.h"
#include "gfx/key_colour.h"

// A copy of the frame where every pixel of the clock image, laid with its
// top-left corner at (left, top), that is not the key colour becomes that
// colour at alpha 255: what the colour-keyed clock window shows over the
// frame window. The clock image's alpha is not looked at; what falls
// outside the frame is dropped.
Bitmap32 ComposeFrameAndClock(const Bitmap32& frame, const Bitmap32& clockImage, int left, int top);
