// The hand angles of a time of day, in degrees for the scene's rotating
// layers: negative turns clockwise, 0 points to 12.
#pragma once

#include <cstdint>

struct HandAngles {
    float hour = 0;
    float minute = 0;
    float second = 0;
};

// Worked in long double and handed over as single-precision floats.
HandAngles HandAnglesAt(uint16_t hour, uint16_t minute, uint16_t second, uint16_t millisecond);
