#include "window/application_window_win.h"

#include "platform/window_class_names.h"
#include "platform/window_win.h"

HWND ApplicationWindow() {
    static const HWND window = [] {
        RegisterWindowClass(ApplicationWindowClass, DefWindowProcW);
        return CreateWindowExW(WS_EX_TOOLWINDOW, ApplicationWindowClass, L"Orlimo", WS_POPUP, 0, 0, 0, 0, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    }();
    return window;
}
