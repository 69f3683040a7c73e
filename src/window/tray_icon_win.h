// The icon in the notification area: added with the tooltip set so far, its
// tooltip handed to the shell on every change, added again when the taskbar is
// re-created, removed at exit.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "platform/owned_handle_win.h"

class TrayIcon {
public:
    TrayIcon() = default;
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;
    ~TrayIcon();

    // Presses on the icon arrive at `owner` as `callbackMessage` with the
    // mouse message in lParam.
    void Add(HWND owner, UINT callbackMessage);
    // At most 127 characters reach the shell; before Add, they wait for it.
    void SetTooltip(const std::wstring& tooltip);
    // A balloon with the warning icon, a title and a text (at most 63 and
    // 255 characters reach the shell); nothing before Add.
    void ShowWarning(const std::wstring& title, const std::wstring& text);
    // The taskbar was created anew (Explorer restarted): the icon again.
    void AddAgain();
    void Remove();
    bool Added() const { return data_.hWnd != nullptr; }

    // The message the shell broadcasts when its taskbar is created.
    static UINT TaskbarCreatedMessage();

private:
    NOTIFYICONDATAW data_{};
    IconHandle icon_;
};
