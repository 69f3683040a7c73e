#include "window/taskbar_button_win.h"

#include <shobjidl.h>

#include "platform/ui_apartment_win.h"
#include "window/application_window_win.h"

void RemoveTaskbarButton(HWND window) {
    if (GetWindow(window, GW_OWNER)) return;
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ApplicationWindow()));
    // The shell decides about a button when a window is shown; for the one
    // shown already it is told directly.
    EnterUiApartment();
    ITaskbarList* taskbar = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList,
                                   reinterpret_cast<void**>(&taskbar)))) {
        if (SUCCEEDED(taskbar->HrInit())) taskbar->DeleteTab(window);
        taskbar->Release();
    }
}
