#include "window/tray_icon_win.h"

#include <cwchar>
#include <string>

TrayIcon::~TrayIcon() {
    Remove();
    if (icon_) DestroyIcon(icon_);
}

void TrayIcon::Add(HWND owner, UINT callbackMessage) {
    // The program's own icon (resource 1) holds the 16 by 16 32-bit tile.
    if (!icon_)
        icon_ = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                              16, 16, LR_DEFAULTCOLOR));
    // A tooltip set before the icon is added comes along with it.
    const std::wstring tip = data_.szTip;
    data_ = {};
    wmemcpy(data_.szTip, tip.c_str(), tip.size() + 1);
    data_.cbSize = sizeof(data_);
    data_.hWnd = owner;
    data_.uID = 1;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = callbackMessage;
    data_.hIcon = icon_;
    Shell_NotifyIconW(NIM_ADD, &data_);
}

void TrayIcon::SetTooltip(const std::wstring& tooltip) {
    const size_t length = tooltip.size() < 127 ? tooltip.size() : 127;
    wmemcpy(data_.szTip, tooltip.data(), length);
    data_.szTip[length] = L'\0';
    if (!data_.hWnd) return;
    data_.uFlags = NIF_TIP;
    Shell_NotifyIconW(NIM_MODIFY, &data_);
}

void TrayIcon::AddAgain() {
    if (!data_.hWnd) return;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    Shell_NotifyIconW(NIM_ADD, &data_);
}

void TrayIcon::Remove() {
    if (!data_.hWnd) return;
    data_.uFlags = 0;
    Shell_NotifyIconW(NIM_DELETE, &data_);
    data_.hWnd = nullptr;
}

UINT TrayIcon::TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}
