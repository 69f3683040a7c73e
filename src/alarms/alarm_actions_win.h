// Everything the clock does with sound and power: the built-in sounds on
// the default wave output, the hourly chimes, and the two alarms with what
// a ring does outside the scheduler (the shell on a thread of its own,
// stand-by, power-off and the alarm message window), and the timers that
// wake the computer for them.
#pragma once

#include <windows.h>

#include <functional>

#include "alarms/alarm_message_win.h"
#include "alarms/alarm_scheduler.h"
#include "alarms/alarm_wake_win.h"
#include "alarms/chimes.h"
#include "alarms/shell_opener_win.h"
#include "alarms/sound_bank.h"
#include "alarms/sound_failure_notice_win.h"
#include "alarms/wave_output_win.h"
#include "platform/clock_reading.h"
#include "platform/message_pump_win.h"
#include "platform/screen_rect.h"
#include "settings/clock_settings.h"

class AlarmActions : private AlarmEffects {
public:
    // The settings are read afresh on every check. savePlaceAndSettings is
    // the owner's save of the window's place and both files; clockMonitor
    // gives the monitor the clock is on, where the message appears.
    AlarmActions(const ClockSettings& settings, AlarmMessageWindow& message,
                 std::function<void()> savePlaceAndSettings, std::function<ScreenRect()> clockMonitor)
        : settings_(settings),
          message_(message),
          savePlaceAndSettings_(std::move(savePlaceAndSettings)),
          clockMonitor_(std::move(clockMonitor)) {}

    // The window that owns what the shell opens for an alarm.
    void SetOwner(HWND owner) { shellOpener_.SetOwner(owner); }

    // Runs the scheduler; after a ring the wake timers look ahead again.
    void CheckAlarms(const ClockReading& reading);
    // The wake timers set for the alarms as the settings now stand, or
    // cancelled: at start-up, after every save or switch of an alarm, and
    // whenever the clock, the time zone or the power state changed.
    void ScheduleWake() { wake_.Schedule(settings_); }
    void CancelWake() { wake_.CancelAll(); }
    void OnPowerBroadcast(WPARAM event);
    void CheckChimes(uint16_t hour, uint16_t minute, uint16_t second);
    // The click of the first tick and of a skin change by the wheel.
    void PlayClick();

private:
    bool StartAlarmPlayer() override;
    void ShellOpen(std::vector<ShellOpenRequest> opens) override;
    void WaitForShellOpens() override;
    void SaveBeforePowerChange() override;
    void SuspendMachine(bool hibernate) override;
    void ShutDownMachine() override;
    void ShowAlarmMessage(uint8_t hour, uint8_t minute) override;

    const ClockSettings& settings_;
    AlarmMessageWindow& message_;
    std::function<void()> savePlaceAndSettings_;
    std::function<ScreenRect()> clockMonitor_;
    WaveOutputWin waveOutput_;
    SoundFailureNoticeWin soundNotice_;
    SoundBank soundBank_{waveOutput_, soundNotice_, [] { return GetTickCount64(); }};
    ChimeMarks chimeMarks_;
    AlarmWake wake_;
    AlarmScheduler scheduler_{settings_, *this};
    WindowsMessagePump pump_;
    ShellOpener shellOpener_{[this](ShellOpenPurpose purpose) { ShellOpenFailed(purpose, *this); }};
};
