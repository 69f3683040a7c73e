#include "window/application_window_win.h"

#include "platform/window_class_names.h"
#include "platform/window_win.h"

namespace {

HWND closeTarget = nullptr;

// Left to DefWindowProc, a close request would destroy this window and the
// windows it owns, and nothing would end the message loop: a process
// without windows that holds the single-instance mutex.
LRESULT CALLBACK applicationWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        RequestApplicationClose();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND ApplicationWindow() {
    static const HWND window = [] {
        RegisterWindowClass(ApplicationWindowClass, applicationWindowProc);
        return CreateWindowExW(WS_EX_TOOLWINDOW, ApplicationWindowClass, L"Orlimo", WS_POPUP, 0, 0, 0, 0, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    }();
    return window;
}

void PassCloseRequestsTo(HWND window) { closeTarget = window; }

void RequestApplicationClose() {
    if (closeTarget) PostMessageW(closeTarget, WM_CLOSE, 0, 0);
}
