// A hidden message-only window that hands every message of the range Windows
// leaves to programs (WM_APP to 0xBFFF) to one handler, so work posted from
// elsewhere (a driver thread, the tick) runs later on the user-interface
// thread, outside whoever posted it.
#pragma once

#include <windows.h>

#include <functional>

class MessageOnlyWindow {
public:
    using Handler = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

    explicit MessageOnlyWindow(Handler handler);
    ~MessageOnlyWindow();
    MessageOnlyWindow(const MessageOnlyWindow&) = delete;
    MessageOnlyWindow& operator=(const MessageOnlyWindow&) = delete;

    HWND Handle() const { return handle_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Handler handler_;
    HWND handle_ = nullptr;
};
