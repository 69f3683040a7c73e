// Program entry: one copy per user, the three windows, the message loop.
#include <windows.h>

#include "alarms/alarm_message_win.h"
#include "app/form1_win.h"
#include "settings/settings_page_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Orlimo");
    if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) {
        MessageBeep(0);
        if (mutex) CloseHandle(mutex);
        return 0;
    }

    ClockWindow form1;
    form1.Create();
    SettingsPageWindow form2;
    form2.Create();
    form2.Attach(form1);
    AlarmMessageWindow form3;
    form3.Create();
    form1.Attach(&form2, &form3);
    RunMessageLoop();
    return 0;  // the mutex lives until the process ends
}
