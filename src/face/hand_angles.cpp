// The hands' angles from the time of day.
#include "face/hand_angles.h"

HandAngles HandAnglesAt(uint16_t hour, uint16_t minute, uint16_t second, uint16_t millisecond) {
    // Hour 12 stays 12 and gives -360 degrees, the same place as 0. At 15:30:00 the hour hand gets
    // -(3 + 0.5) * 30 = -105 and the minute hand -180.
    const long double h12 = hour > 12 ? hour - 12 : hour;
    const long double m = minute;
    const long double s = second;
    const long double ms = millisecond;
    HandAngles angles;
    angles.hour = static_cast<float>(-(h12 + m / 60 + s / 3600) * 360 / 12);
    angles.minute = static_cast<float>(-(m + s / 60) * 360 / 60);
    angles.second = static_cast<float>(-(s + ms * 0.001L) * 6);
    return angles;
}
