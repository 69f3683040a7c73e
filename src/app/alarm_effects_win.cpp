// What a ringing alarm does outside the scheduler.
#include "app/form1_win.h"

#include "alarms/alarm_message_win.h"
#include "alarms/power_actions_win.h"

bool TForm1::StartAlarmPlayer() { return soundBank_.StartPlayer(Player::AudioPlayer2); }

void TForm1::ShellOpen(std::string_view utf8Path) { ::ShellOpen(Handle(), utf8Path); }

void TForm1::SuspendMachine(bool hibernate) { ::SuspendMachine(hibernate, false, false); }

void TForm1::ShutDownMachine() { ::ShutDownMachine(EWX_POWEROFF | EWX_FORCE); }

void TForm1::ShowAlarmMessage(uint8_t hour, uint8_t minute) {
    if (Form3) Form3->ShowAlarmMessage(hour, minute);
}
