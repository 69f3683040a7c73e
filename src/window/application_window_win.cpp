#include "window/application_window_win.h"

HWND ApplicationWindow() {
    static const HWND window = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"OrlimoApplication";
        RegisterClassW(&windowClass);
        return CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"Orlimo", WS_POPUP, 0, 0, 0, 0,
                               nullptr, nullptr, windowClass.hInstance, nullptr);
    }();
    return window;
}
