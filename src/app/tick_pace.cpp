#include "app/tick_pace.h"

unsigned NextTickDelay(const ClockReading& now, const TickPace& pace) {
    if (pace.firstTickPending) return FirstTickInterval;
    if (pace.held) return TickInterval;
    if (pace.smoothMotion && !pace.nothingToPaint) return TickInterval;
    const unsigned millisecond = now.Millisecond < 1000 ? now.Millisecond : 999;
    return 1000 - millisecond + PastTheSecond;
}
