/*
 * Picks the delay to the next run: the pace decides first, otherwise the rest of the second
 * counts, so a reading at 250 ms gives 1000 - 250 + 10 = 760.
 */
#include "app/tick_pace.h"

std::optional<unsigned> PacedTickDelay(const TickPace& pace) {
    if (pace.firstTickPending) return FirstTickInterval;
    if (pace.held) return TickInterval;
    if (pace.smoothMotion && !pace.nothingToPaint) return TickInterval;
    return std::nullopt;
}

unsigned NextTickDelay(const ClockReading& now, const TickPace& pace) {
    if (const auto paced = PacedTickDelay(pace)) return *paced;
    const unsigned millisecond = now.millisecond < 1000 ? now.millisecond : 999;
    return 1000 - millisecond + PastTheSecond;
}
