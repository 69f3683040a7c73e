// Program entry: one copy per user, the clock and alarm message windows
// created, the clock started, then the settings page made and the message
// loop run.
#include <windows.h>

#include "alarms/alarm_message_win.h"
#include "app/clock_window_win.h"
#include "platform/message_loop_win.h"
#include "platform/owned_handle_win.h"
#include "settings/settings_page_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Before any library loads late: a library asked for by name comes only
    // from the system folder, never from the program's own folder (the zip
    // may be unpacked where someone left a winmm.dll or version.dll).
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Held while the program runs: a second start finds it and ends.
    const KernelHandle mutex(CreateMutexW(nullptr, FALSE, L"Orlimo"));
    if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) {
        MessageBeep(0);
        return 0;
    }

    SettingsPageWindow settingsPage;
    AlarmMessageWindow alarmMessage;
    ClockWindow clock(settingsPage, alarmMessage);
    clock.Create();
    alarmMessage.Create();
    clock.Start();
    // The hidden page is made once the clock is on the screen; a menu
    // opened during start-up may have asked for it already.
    if (!ApplicationTerminated()) {
        settingsPage.Attach(clock);
        settingsPage.Create();
    }
    RunMessageLoop();
    return 0;  // the mutex lives until the process ends
}
