/*
 * Ties a hidden window to one C++ object: the constructor passes its own pointer through window
 * creation, WindowProc stores it with the window and uses it to reach the handler for each later
 * message.
 */
#include "platform/message_only_window_win.h"

#include "platform/window_class_names.h"
#include "platform/window_win.h"

MessageOnlyWindow::MessageOnlyWindow(Handler handler) : handler_(std::move(handler)) {
    RegisterWindowClass(MessageOnlyWindowClass, &MessageOnlyWindow::WindowProc);
    handle_ = CreateWindowExW(0, MessageOnlyWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), this);
}

MessageOnlyWindow::~MessageOnlyWindow() {
    if (handle_) {
        // Cleared first, so the messages DestroyWindow sends go to DefWindowProcW and not to an
        // object being destroyed.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

LRESULT CALLBACK MessageOnlyWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MessageOnlyWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Before WM_NCCREATE has stored the pointer, self is null and the message takes the default
    // path.
    if (self && message >= WM_APP && message <= 0xBFFF) {
        self->handler_(message, wParam, lParam);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
