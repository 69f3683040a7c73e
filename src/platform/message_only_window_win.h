// A hidden message-only window that hands every message it receives to one
// handler, so work posted from elsewhere (a driver thread, the tick) runs
// later on the user-interface thread, outside whoever posted it.
#pragma once

#include <windows.h>

#include <functional>

class MessageWindow {
public:
    using Handler = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

    explicit MessageWindow(Handler handler);
    ~MessageWindow();
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    HWND Handle() const { return handle_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Handler handler_;
    HWND handle_ = nullptr;
};

// Messages of our own for these windows.
inline constexpr UINT WaveBufferDoneMessage = WM_APP + 0x510;
inline constexpr UINT SoundFailureNoticeMessage = WM_APP + 0x511;
