#include "platform/message_only_window_win.h"

namespace {
// Shared by every instance; registered by the first one.
constexpr const wchar_t* MessageOnlyWindowClass = L"OrlimoMessageWindow";
}

MessageOnlyWindow::MessageOnlyWindow(Handler handler) : handler_(std::move(handler)) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (!GetClassInfoExW(instance, MessageOnlyWindowClass, &windowClass)) {
        windowClass.lpfnWndProc = &MessageOnlyWindow::WindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = MessageOnlyWindowClass;
        RegisterClassExW(&windowClass);
    }
    handle_ = CreateWindowExW(0, MessageOnlyWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              instance, this);
}

MessageOnlyWindow::~MessageOnlyWindow() {
    if (handle_) {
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
    if (self && message >= WM_APP && message <= 0xBFFF) {
        self->handler_(message, wParam, lParam);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
