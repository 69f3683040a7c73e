#include "alarms/alarm_actions_win.h"

#include "alarms/power_actions_win.h"

namespace {

template <typename Alarm>
bool seenOrHeard(const Alarm& alarm) { return alarm.MessageOn != 0 || alarm.SoundOn != 0; }

}  // namespace

void AlarmActions::CheckAlarms(const ClockReading& reading) {
    const bool recurrentBefore = scheduler_.RecurrentFired;
    const bool oneTimeBefore = scheduler_.OneTimeFired;
    scheduler_.CheckAlarms(reading);
    // A once-mark that has just been set is a ring.
    const bool recurrentRang = scheduler_.RecurrentFired && !recurrentBefore;
    const bool oneTimeRang = scheduler_.OneTimeFired && !oneTimeBefore;
    if (!recurrentRang && !oneTimeRang) return;
    wake_.AfterRing((recurrentRang && seenOrHeard(settings_.Recurrent)) ||
                    (oneTimeRang && seenOrHeard(settings_.OneTime)));
    ScheduleWake();
}

void AlarmActions::OnPowerBroadcast(WPARAM event) {
    wake_.OnPowerBroadcast(event);
    if (event == PBT_APMRESUMEAUTOMATIC) ScheduleWake();
}

void AlarmActions::CheckChimes(uint16_t hour, uint16_t minute, uint16_t second) {
    ::CheckChimes(hour, minute, second, settings_, chimeMarks_, soundBank_);
}

void AlarmActions::PlayClick() { soundBank_.StartPlayer(Player::Click); }

bool AlarmActions::StartAlarmPlayer() { return soundBank_.StartPlayer(Player::AlarmRing); }

void AlarmActions::ShellOpen(std::vector<ShellOpenRequest> opens) { shellOpener_.Open(std::move(opens)); }

void AlarmActions::WaitForShellOpens() { shellOpener_.WaitUntilMade(pump_); }

// The save also sets the wake timers past the ringing alarm, so sleep
// begun by this alarm still wakes for the next one.
void AlarmActions::SaveBeforePowerChange() { savePlaceAndSettings_(); }

void AlarmActions::SuspendMachine(bool hibernate) { ::SuspendMachine(hibernate, false, false); }

void AlarmActions::ShutDownMachine() { ::ShutDownMachine(EWX_POWEROFF | EWX_FORCE); }

void AlarmActions::ShowAlarmMessage(uint8_t hour, uint8_t minute) {
    message_.ShowAlarmMessage(hour, minute, clockMonitor_());
}
