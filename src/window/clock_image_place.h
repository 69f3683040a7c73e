// Where the clock image sits in the clock window: the frame around it is
// the frame window's picture, the clock image the scene's.
#pragma once

#include "face/clock_scene.h"
#include "gfx/bitmap32.h"

inline constexpr int ClockImageLeft = 22;
inline constexpr int ClockImageTop = 19;
inline constexpr int ClockImageWidth = ClockWidth;
inline constexpr int ClockImageHeight = ClockHeight;
// The same at 96 DPI as a rectangle; DisplayGeometry scales it.
inline constexpr IntRect NormalClockImage{ClockImageLeft, ClockImageTop, ClockImageLeft + ClockImageWidth,
                                          ClockImageTop + ClockImageHeight};
