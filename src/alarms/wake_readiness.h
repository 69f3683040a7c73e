// Whether Windows will wake the computer for an alarm, as far as it says:
// the power plan's "Allow wake timers" for the power source in use, and
// Modern Standby. Asked at start-up and after the settings page's OK while
// an alarm is on; the user hears about it once per run, in a tray balloon.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/clock_settings.h"

// What Windows answered; nothing where it could not answer.
struct PowerReport {
    std::optional<bool> onBattery;
    // The active plan's "Allow wake timers": 0 disabled, 1 enabled,
    // 2 "Important wake timers only" (the system's own, not a program's).
    std::optional<uint32_t> allowWakeTimersPluggedIn;
    std::optional<uint32_t> allowWakeTimersOnBattery;
    std::optional<bool> modernStandby;
};

class PowerQuery {
public:
    virtual ~PowerQuery() = default;
    virtual PowerReport Read() = 0;
};

struct WakeNotice {
    std::string title;
    std::string text;
};

// The notice for a report, or none when the alarm can wake the computer or
// Windows could not say. With the power source unknown, both of the plan's
// values must forbid waking.
std::optional<WakeNotice> WakeNoticeFor(const PowerReport& report);

class WakeReadiness {
public:
    // The notice to show now: only with an alarm on, and only once per run.
    // Windows is asked only with an alarm on and before the notice was given.
    std::optional<WakeNotice> Check(const ClockSettings& settings, PowerQuery& power);

private:
    bool noticeGiven_ = false;
};
