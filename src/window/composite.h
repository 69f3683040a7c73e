// The whole clock as one picture: the clock window's painted pixels laid
// over the frame image, for the fades and the drag.
#pragma once

#include "gfx/bitmap32.h"
#include "gfx/key_colour.h"

// ComposeFrameAndClock's rule: a copy of the frame where every read-back pixel
// that is not the key colour becomes that colour at alpha 255. The read-back
// has the frame's size; its alpha is not looked at.
Bitmap32 ComposeFrameAndClock(const Bitmap32& frame, const Bitmap32& readBack);
