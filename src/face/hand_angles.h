// The hand angles of a time of day, in degrees for the scene's rotating
// layers: negative turns clockwise, 0 points to 12.
#pragma once

#include <cstdint>

#include "face/clock_scene.h"

struct HandAngles {
    float hour = 0;
    float minute = 0;
    float second = 0;
};

// Worked in long double and handed over as single-precision floats.
HandAngles HandAnglesAt(uint16_t hour, uint16_t minute, uint16_t second, uint16_t millisecond);

// One update of the scene: each shadow, then its hand, to its angle; the
// second pair only when the second hand is shown. One ComposeChanges at the end.
void TurnHands(ClockScene& scene, const HandAngles& angles, bool showSecondHand);
