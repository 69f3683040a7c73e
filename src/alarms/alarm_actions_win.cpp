#include "alarms/alarm_actions_win.h"

#include "alarms/power_actions_win.h"

void AlarmActions::CheckAlarms(const ClockReading& reading) { scheduler_.CheckAlarms(reading); }

void AlarmActions::CheckChimes(uint16_t hour, uint16_t minute, uint16_t second) {
    ::CheckChimes(hour, minute, second, settings_, chimeMarks_, soundBank_);
}

void AlarmActions::PlayClick() { soundBank_.StartPlayer(Player::Click); }

bool AlarmActions::StartAlarmPlayer() { return soundBank_.StartPlayer(Player::AlarmRing); }

void AlarmActions::ShellOpen(std::vector<ShellOpenRequest> opens) { shellOpener_.Open(std::move(opens)); }

void AlarmActions::SaveBeforePowerChange() { savePlaceAndSettings_(); }

void AlarmActions::SuspendMachine(bool hibernate) { ::SuspendMachine(hibernate, false, false); }

void AlarmActions::ShutDownMachine() { ::ShutDownMachine(EWX_POWEROFF | EWX_FORCE); }

void AlarmActions::ShowAlarmMessage(uint8_t hour, uint8_t minute) { message_.ShowAlarmMessage(hour, minute); }
