// Everything the clock does with sound and power: the built-in sounds on
// the default wave output, the hourly chimes, and the two alarms with what
// a ring does outside the scheduler (the shell on a thread of its own,
// stand-by, power-off and the alarm message window), and the timers that
// wake the computer for them; the snoozes asked for on the message.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "alarms/alarm_message_win.h"
#include "alarms/alarm_scheduler.h"
#include "alarms/alarm_snoozes.h"
#include "alarms/alarm_wake_win.h"
#include "alarms/chimes.h"
#include "alarms/power_plan_win.h"
#include "alarms/shell_opener_win.h"
#include "alarms/sound_bank.h"
#include "alarms/sound_failure_notice_win.h"
#include "alarms/system_time_zone_win.h"
#include "alarms/wake_readiness.h"
#include "alarms/wave_output_win.h"
#include "platform/clock_reading.h"
#include "platform/message_pump_win.h"
#include "platform/screen_rect.h"
#include "settings/clock_settings.h"

class AlarmActions : private AlarmEffects {
public:
    // The settings are read afresh on every check. savePlaceAndSettings is
    // the owner's save of the window's place and the settings file; clockMonitor
    // gives the monitor the clock is on, where the message appears. The
    // message's menu choices come here.
    AlarmActions(const ClockSettings& settings, AlarmMessageWindow& message,
                 std::function<void()> savePlaceAndSettings, std::function<ScreenRect()> clockMonitor);

    // The window that owns what the shell opens for an alarm.
    void SetOwner(HWND owner) { shellOpener_.SetOwner(owner); }

    // Runs the scheduler; after a ring the wake timers look ahead again.
    void CheckAlarms(const ClockReading& reading);
    // The wake timers set for the alarms as the settings now stand, or
    // cancelled: at start-up, after every save or switch of an alarm, and
    // whenever the clock, the time zone or the power state changed. A
    // snooze of an alarm switched off ends here.
    void ScheduleWake();
    void CancelWake() { wake_.CancelAll(); }
    void OnPowerBroadcast(WPARAM event);
    void CheckChimes(uint16_t hour, uint16_t minute, uint16_t second);
    // The click of the first tick and of a skin change by the wheel.
    void PlayClick();

    // The snoozes pending, the earliest first, each with its local time.
    struct SnoozeShown {
        AlarmKind alarm;
        LocalTimeOfDay ringsAt;
    };
    std::vector<SnoozeShown> PendingSnoozes() const;
    // The tray menu's "Cancel snooze".
    void CancelSnooze(AlarmKind alarm);

    // What the user should hear about Windows not waking for an alarm: only
    // with an alarm on, once per run. Loads the power library the first time.
    std::optional<WakeNotice> CheckWakeReadiness() { return wakeReadiness_.Check(settings_, powerQuery_); }

private:
    bool StartAlarmSound() override;
    void ShellOpen(std::vector<ShellOpenRequest> opens) override;
    void WaitForShellOpens() override;
    void SaveBeforePowerChange() override;
    void SuspendMachine(bool hibernate) override;
    void ShutDownMachine() override;
    void ShowAlarmMessage(AlarmKind alarm, uint8_t hour, uint8_t minute) override;

    // A choice on the message's menu for the alarms it showed.
    void OnMessageChoice(MessageChoice choice, const std::vector<AlarmKind>& alarms);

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
    AlarmSnoozes snoozes_;
    SystemTimeZone zone_;
    WakeReadiness wakeReadiness_;
    SystemPowerQuery powerQuery_;
    WindowsMessagePump pump_;
    ShellOpener shellOpener_{[this](ShellOpenPurpose purpose) { ShellOpenFailed(purpose, *this); }};
};
