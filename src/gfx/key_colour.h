// The clock window's see-through colour: the window shows every pixel of
// exactly this colour as the desktop (or the frame) behind it, and the face
// pictures have it outside the clock's case.
#pragma once

#include "gfx/bitmap32.h"

inline constexpr Colour32 KeyColour = Rgba(255, 0, 255);  // fuchsia
