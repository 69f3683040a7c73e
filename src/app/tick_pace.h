// When the tick runs next. With smooth motion the picture changes on every
// run, so the steady short cadence stays. Without it the picture changes once
// a second, so the tick sleeps until just after the next second of the wall
// clock turns: every run then opens the per-second gate, and the processor
// wakes once a second instead of sixteen times.
#pragma once

#include <optional>

#include "platform/clock_reading.h"

// The first run comes soon after start-up; then the steady rate of smooth motion.
inline constexpr unsigned FirstTickInterval = 100;
inline constexpr unsigned TickInterval = 60;
// How long after the turn of a second the tick is due: a timer that fires a
// little early against the wall clock then still finds the new second.
inline constexpr unsigned PastTheSecond = 10;

// What the tick's next moment depends on besides the time.
struct TickPace {
    bool smoothMotion = false;
    // The display is off or the session locked: the tick runs only for its
    // duties that do not show, which need once a second.
    bool nothingToPaint = false;
    bool firstTickPending = false;
    // The run was skipped because a drag or a tray press holds the busy
    // mark; it is tried again soon, so the hands catch up at the release.
    bool held = false;
};

// Milliseconds from the moment of `now` to the next run. A run that comes
// early (still in the second it last saw) waits for the rest of that
// second; a late one, or one after the clock was set, for the turn after
// its own reading, so the next run follows the new time.
unsigned NextTickDelay(const ClockReading& now, const TickPace& pace);
// The delay when the pace alone decides it (the first run, a held run,
// smooth motion's cadence); none when the run waits for the next turn of
// the second, which only a clock reading can tell.
std::optional<unsigned> PacedTickDelay(const TickPace& pace);
