// What a ringing alarm does outside the scheduler.
#include "app/form1_win.h"

#include "alarms/alarm_message_win.h"
#include "alarms/power_actions_win.h"

bool ClockWindow::StartAlarmPlayer() { return soundBank_.StartPlayer(Player::AlarmRing); }

// The member's name hides the free function, so the leading :: is needed to reach it.
void ClockWindow::ShellOpen(std::string_view utf8Path) { ::ShellOpen(Handle(), utf8Path); }

void ClockWindow::SuspendMachine(bool hibernate) { ::SuspendMachine(hibernate, false, false); }

// EWX_FORCE ends running programs without asking them, so unsaved work in them is lost.
void ClockWindow::ShutDownMachine() { ::ShutDownMachine(EWX_POWEROFF | EWX_FORCE); }

void ClockWindow::ShowAlarmMessage(uint8_t hour, uint8_t minute) {
    if (Form3) Form3->ShowAlarmMessage(hour, minute);
}
