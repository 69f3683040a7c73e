/*
 * Holds one optional UTC ring moment per alarm and compares it with the clock to decide when a
 * snoozed alarm rings. Snooze fills an alarm's slot and End empties it. Check first drops the
 * snoozes of disabled alarms, then those overtaken by a regular ring, and hands what is due to
 * RingSnoozedAlarm. Local time serves only for display, so the comparisons stay in UTC.
 */
#include "alarms/alarm_snoozes.h"

#include <algorithm>

namespace {

constexpr int64_t SecondsPerDay = 86400;

// The enum's values 0 and 1 are the slots of ringsAt_, so a new or renumbered kind needs the array
// changed too.
std::size_t indexOf(AlarmKind alarm) { return static_cast<std::size_t>(alarm); }

bool enabled(const ClockSettings& settings, AlarmKind alarm) {
    return (alarm == AlarmKind::Recurrent ? settings.recurrent.enabled : settings.oneTime.enabled) != 0;
}

}  // namespace

LocalTimeOfDay LocalTimeOf(int64_t utcSeconds, const LocalTimeZone& zone) {
    const int64_t local = zone.LocalSecondsAt(utcSeconds);
    // Division truncates toward zero, so a negative remainder takes one more day off: local -3600
    // gives day -1 and 82800, which is 23:00.
    const int64_t ofDay = local - (local / SecondsPerDay - (local % SecondsPerDay < 0 ? 1 : 0)) * SecondsPerDay;
    return {static_cast<uint8_t>(ofDay / 3600), static_cast<uint8_t>(ofDay % 3600 / 60)};
}

std::string CancelSnoozeCaption(LocalTimeOfDay ringsAt) {
    return "Cancel snooze (rings at " + TwoNumbersText(ringsAt.hour, ringsAt.minute) + ")";
}

void AlarmSnoozes::Snooze(AlarmKind alarm, int64_t nowUtc, int minutes) {
    ringsAt_[indexOf(alarm)] = nowUtc + int64_t{minutes} * 60;
}

void AlarmSnoozes::End(AlarmKind alarm) { ringsAt_[indexOf(alarm)].reset(); }

std::optional<int64_t> AlarmSnoozes::RingsAt(AlarmKind alarm) const { return ringsAt_[indexOf(alarm)]; }

std::vector<PendingSnooze> AlarmSnoozes::Pending() const {
    std::vector<PendingSnooze> pending;
    for (const AlarmKind alarm : {AlarmKind::Recurrent, AlarmKind::OneTime})
        if (const auto moment = RingsAt(alarm)) pending.push_back({alarm, *moment});
    // Stable, so two snoozes due at the same second keep the recurrent alarm first.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const PendingSnooze& a, const PendingSnooze& b) { return a.ringsAt < b.ringsAt; });
    return pending;
}

bool AlarmSnoozes::EndSwitchedOff(const ClockSettings& settings) {
    bool ended = false;
    for (const AlarmKind alarm : {AlarmKind::Recurrent, AlarmKind::OneTime}) {
        if (!RingsAt(alarm) || enabled(settings, alarm)) continue;
        End(alarm);
        ended = true;
    }
    return ended;
}

bool AlarmSnoozes::Check(const ClockSettings& settings, RegularRings rang, int64_t nowUtc,
                         const LocalTimeZone& zone, AlarmEffects& effects) {
    bool changed = EndSwitchedOff(settings);
    for (const AlarmKind alarm : {AlarmKind::Recurrent, AlarmKind::OneTime}) {
        const auto moment = RingsAt(alarm);
        if (!moment) continue;
        // The alarm rang again by its own rules: that ring is the one to
        // answer now, and a snooze of the earlier ring is stale.
        if (alarm == AlarmKind::Recurrent ? rang.recurrent : rang.oneTime) {
            End(alarm);
            changed = true;
            continue;
        }
        if (nowUtc < *moment) continue;  // also when the clock was set back before it
        // Emptied before the ring, so a snooze set while it rings is not wiped afterwards.
        End(alarm);
        changed = true;
        // A moment of 1000 rings up to 1005; from 1006 on it ends silently.
        if (nowUtc >= *moment + SnoozeLateSeconds) continue;
        const LocalTimeOfDay shown = LocalTimeOf(*moment, zone);
        if (alarm == AlarmKind::Recurrent)
            RingSnoozedAlarm(settings.recurrent, shown.hour, shown.minute, effects);
        else
            RingSnoozedAlarm(settings.oneTime, shown.hour, shown.minute, effects);
    }
    return changed;
}

std::optional<int64_t> WakeDue(std::optional<int64_t> regularMoment, std::optional<int64_t> snoozeMoment) {
    // The result may already lie in the past when the moment is nearer than the lead.
    if (regularMoment && snoozeMoment) return std::min(*regularMoment, *snoozeMoment) - WakeLeadSeconds;
    if (regularMoment) return *regularMoment - WakeLeadSeconds;
    if (snoozeMoment) return *snoozeMoment - WakeLeadSeconds;
    return std::nullopt;
}
