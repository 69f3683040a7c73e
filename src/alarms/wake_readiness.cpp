/*
 * Turns a PowerReport into a notice for the user when wake timers are not allowed. WakeNoticeFor
 * judges a report by itself; Check adds the alarms' state and remembers that a notice was given.
 */
#include "alarms/wake_readiness.h"

namespace {

// "Enabled" is the only value that lets a program's timer wake the computer.
constexpr uint32_t WakeTimersEnabled = 1;

// A value that could not be read does not count as forbidding.
bool forbidsWaking(const std::optional<uint32_t>& value) { return value && *value != WakeTimersEnabled; }

}  // namespace

std::optional<WakeNotice> WakeNoticeFor(const PowerReport& report) {
    bool forbidden = false;
    // With the power source unknown, both values must forbid waking: 0 and 0 give a notice, 0 and
    // 1 do not.
    if (!report.onBattery)
        forbidden = forbidsWaking(report.allowWakeTimersPluggedIn) && forbidsWaking(report.allowWakeTimersOnBattery);
    else
        forbidden = forbidsWaking(*report.onBattery ? report.allowWakeTimersOnBattery
                                                    : report.allowWakeTimersPluggedIn);
    if (!forbidden) return std::nullopt;
    WakeNotice notice{"Orlimo: the alarm will not wake this computer",
                      "Windows does not allow wake timers, so the alarm will not wake the computer from sleep. "
                      "To change it: Power Options > Change advanced power settings > Sleep > Allow wake timers."};
    if (report.modernStandby.value_or(false))
        notice.text += " This computer uses Modern Standby; see the help page.";
    return notice;
}

std::optional<WakeNotice> WakeReadiness::Check(const ClockSettings& settings, PowerQuery& power) {
    // Tested before power.Read, so the system is not queried needlessly.
    if (noticeGiven_ || (settings.recurrent.enabled == 0 && settings.oneTime.enabled == 0)) return std::nullopt;
    auto notice = WakeNoticeFor(power.Read());
    // Without a notice the mark stays false, and a later call reads the settings again.
    if (notice) noticeGiven_ = true;
    return notice;
}
