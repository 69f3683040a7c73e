/*
 * Joins the clock's tick, the user's answers and power events to the alarm scheduler, the pending
 * snoozes and the wake timers. A tick runs the scheduler, which acts back through the private
 * AlarmEffects overrides, and then the snoozes. Whatever changes what rings next ends in
 * ScheduleWake, so that the wake timers follow the settings and the snoozes.
 */
#include "alarms/alarm_actions_win.h"

#include "alarms/power_actions_win.h"

namespace {

template <typename Alarm>
bool seenOrHeard(const Alarm& alarm) { return alarm.messageOn != 0 || alarm.soundOn != 0; }

}  // namespace

AlarmActions::AlarmActions(const ClockSettings& settings, AlarmMessageWindow& message,
                           std::function<void()> savePlaceAndSettings, std::function<ScreenRect()> clockMonitor)
    : settings_(settings),
      message_(message),
      savePlaceAndSettings_(std::move(savePlaceAndSettings)),
      clockMonitor_(std::move(clockMonitor)) {
    // The handler holds this object's address, so the message window must not report a choice
    // after this object is gone.
    message_.SetChoiceHandler(
        [this](MessageChoice choice, const std::vector<AlarmKind>& alarms) { OnMessageChoice(choice, alarms); });
}

void AlarmActions::CheckAlarms(const ClockReading& reading) {
    // The marks are taken before the scheduler runs, since one already set from an earlier tick
    // must not count as a new ring.
    const bool recurrentBefore = scheduler_.recurrentFired;
    const bool oneTimeBefore = scheduler_.oneTimeFired;
    scheduler_.CheckAlarms(reading);
    // A once-mark that has just been set is a ring.
    const RegularRings rang{scheduler_.recurrentFired && !recurrentBefore, scheduler_.oneTimeFired && !oneTimeBefore};
    // Read only while a snooze is pending: the tick asks every second.
    const bool snoozesChanged = snoozes_.AnyPending() &&
                                snoozes_.Check(settings_, rang, NowUtcSeconds(), zone_, *this);
    // Most ticks end here, so the wake timers are not set anew every second. When only a snooze
    // changed, AfterRing below gets false.
    if (!rang.recurrent && !rang.oneTime && !snoozesChanged) return;
    wake_.AfterRing((rang.recurrent && seenOrHeard(settings_.recurrent)) ||
                    (rang.oneTime && seenOrHeard(settings_.oneTime)));
    ScheduleWake();
}

void AlarmActions::ScheduleWake() {
    // Done first, so that no wake timer is set for a snooze whose alarm is off.
    snoozes_.EndSwitchedOff(settings_);
    wake_.Schedule(settings_, snoozes_);
}

std::vector<AlarmActions::SnoozeShown> AlarmActions::PendingSnoozes() const {
    std::vector<SnoozeShown> shown;
    for (const PendingSnooze& snooze : snoozes_.Pending())
        shown.push_back({snooze.alarm, LocalTimeOf(snooze.ringsAt, zone_)});
    return shown;
}

void AlarmActions::CancelSnooze(AlarmKind alarm) {
    snoozes_.End(alarm);
    ScheduleWake();
}

void AlarmActions::OnMessageChoice(MessageChoice choice, const std::vector<AlarmKind>& alarms) {
    // The user has answered: the alarm sound stops whatever they chose.
    soundBank_.StopSound(SoundId::AlarmRing);
    const int minutes = SnoozeMinutesOf(choice);
    // Read once, so that two alarms snoozed together count from the same second.
    const int64_t now = NowUtcSeconds();
    for (const AlarmKind alarm : alarms) {
        if (minutes > 0)
            snoozes_.Snooze(alarm, now, minutes);
        else
            snoozes_.End(alarm);
    }
    ScheduleWake();
}

void AlarmActions::OnPowerBroadcast(WPARAM event) {
    wake_.OnPowerBroadcast(event);
    if (event == PBT_APMRESUMEAUTOMATIC) ScheduleWake();
}

// The leading :: reaches the free function, which the member of the same name would otherwise
// hide; the two power calls below do likewise.
void AlarmActions::CheckChimes(uint16_t hour, uint16_t minute, uint16_t second) {
    ::CheckChimes(hour, minute, second, settings_, chimeMarks_, soundBank_);
}

void AlarmActions::PlayClick() { soundBank_.StartSound(SoundId::Click); }

bool AlarmActions::StartAlarmSound() { return soundBank_.StartSound(SoundId::AlarmRing); }

void AlarmActions::ShellOpen(std::vector<ShellOpenRequest> opens) { shellOpener_.Open(std::move(opens)); }

void AlarmActions::WaitForShellOpens() { shellOpener_.WaitUntilMade(pump_); }

// The save also sets the wake timers past the ringing alarm, so sleep
// begun by this alarm still wakes for the next one.
void AlarmActions::SaveBeforePowerChange() { savePlaceAndSettings_(); }

void AlarmActions::SuspendMachine(bool hibernate) { ::SuspendMachine(hibernate, false, false); }

void AlarmActions::ShutDownMachine() { ::ShutDownMachine(EWX_POWEROFF | EWX_FORCE); }

// The monitor is asked for at each ring, so the message follows a clock that has been moved to
// another one.
void AlarmActions::ShowAlarmMessage(AlarmKind alarm, uint8_t hour, uint8_t minute) {
    message_.ShowAlarmMessage(alarm, hour, minute, clockMonitor_());
}
