// Snoozes: an alarm the user put off from its message rings again some
// minutes later, with its sound and message only. Each of the two alarms
// has at most one snooze, a moment in UTC; snoozes live for the run and
// are never saved.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "alarms/alarm_scheduler.h"
#include "alarms/next_alarm_moment.h"
#include "settings/clock_settings.h"

// Seconds after its moment in which a snooze still rings, like an alarm's
// firing seconds 0 to 5: a clock moved or a machine woken past them skips it.
inline constexpr int64_t SnoozeLateSeconds = 6;

struct LocalTimeOfDay {
    uint8_t hour = 0;
    uint8_t minute = 0;
};

// What the local clock shows at a UTC moment.
LocalTimeOfDay LocalTimeOf(int64_t utcSeconds, const LocalTimeZone& zone);

// "Cancel snooze (rings at 07:35)".
std::string CancelSnoozeCaption(LocalTimeOfDay ringsAt);

// The alarms a run of the scheduler has just rung.
struct RegularRings {
    bool recurrent = false;
    bool oneTime = false;
};

struct PendingSnooze {
    AlarmKind alarm;
    int64_t ringsAt;  // UTC seconds
};

class AlarmSnoozes {
public:
    // Snoozed at nowUtc: rings again the given minutes later, in place of
    // any snooze the alarm had.
    void Snooze(AlarmKind alarm, int64_t nowUtc, int minutes);
    // Dismissed or cancelled: the alarm has no snooze any more.
    void End(AlarmKind alarm);
    std::optional<int64_t> RingsAt(AlarmKind alarm) const;
    bool AnyPending() const { return ringsAt_[0] || ringsAt_[1]; }
    // Every pending snooze, the earliest first.
    std::vector<PendingSnooze> Pending() const;

    // An alarm switched off takes its snooze with it. True when one ended.
    bool EndSwitchedOff(const ClockSettings& settings);

    // One run of the tick, after the scheduler's: a regular ring replaces
    // the alarm's snooze, and a snooze whose moment has come rings (sound
    // and message with the snooze's local time) and ends. True when any
    // snooze rang or ended.
    bool Check(const ClockSettings& settings, RegularRings rang, int64_t nowUtc, const LocalTimeZone& zone,
               AlarmEffects& effects);

private:
    std::array<std::optional<int64_t>, 2> ringsAt_;
};

// The moment an alarm's wake timer is set for: a minute ahead of whichever
// comes first, its next regular moment or its snooze; none without either.
std::optional<int64_t> WakeDue(std::optional<int64_t> regularMoment, std::optional<int64_t> snoozeMoment);
