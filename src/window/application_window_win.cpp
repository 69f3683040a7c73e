#include "window/application_window_win.h"

#include "platform/window_class_names.h"

HWND ApplicationWindow() {
    static const HWND window = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = ApplicationWindowClass;
        RegisterClassW(&windowClass);
        return CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"Orlimo", WS_POPUP, 0, 0, 0, 0,
                               nullptr, nullptr, windowClass.hInstance, nullptr);
    }();
    return window;
}
