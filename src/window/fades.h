// The clock fading in at start-up and out at exit: the clock window is
// hidden and the frame window alone shows the composite at a rising or
// falling constant alpha.
#pragma once

#include <cstdint>
#include <functional>

#include "window/fade_and_drag_host.h"

inline constexpr int FadeInSteps = 20;
inline constexpr int FadeOutSteps = 40;

// round(12.75 × step), halves to even: 13, 26, 38, ... 255 for steps 1 to 20.
uint8_t FadeInAlpha(int step);
// 255 − round(6.375 × step), halves to even: 249, 242, ... 0 for steps 1 to 40.
uint8_t FadeOutAlpha(int step);

// Both fades hand over a step every duration ÷ steps milliseconds (whole
// number): each step's sleep ends on that beat, so the time the frame
// window takes to show a step comes out of its sleep, not on top of it.

// Leaves both windows shown and the frame at rest. underWay runs once the
// first step is shown: work that should not slow the fade's set-up.
void FadeInClock(FadeAndDragHost& windows, int duration, const std::function<void()>& underWay = {});
// Leaves the clock window hidden and the frame fully transparent.
void FadeOutClock(FadeAndDragHost& windows, int duration);
