#include "window/tray_icon_win.h"

#include <cwchar>
#include <iterator>
#include <string>

#include "platform/display_dpi_win.h"
#include "platform/system_function_win.h"

namespace {

using ScaleDownLoader = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);

// The program's icon (resource 1) at the notification area's icon size for
// the primary monitor's DPI: the tile of that size, or (Windows Vista on)
// the next larger one shrunk, never a smaller one enlarged.
HICON loadTrayIcon() {
    const int dpi = MonitorDpi({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    const int width = SystemMetricAt(SM_CXSMICON, dpi), height = SystemMetricAt(SM_CYSMICON, dpi);
    HINSTANCE module = GetModuleHandleW(nullptr);
    // The common controls load at their first use; the icon may come first.
    const auto scaleDown = SystemFunction<ScaleDownLoader>(L"comctl32.dll", "LoadIconWithScaleDown");
    HICON icon = nullptr;
    if (scaleDown && SUCCEEDED(scaleDown(module, MAKEINTRESOURCEW(1), width, height, &icon))) return icon;
    return static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, width, height, LR_DEFAULTCOLOR));
}

// A text into a fixed field of the shell's, cut to fit with its end mark.
template <std::size_t Size>
void copyCut(wchar_t (&field)[Size], const std::wstring& text) {
    const size_t length = text.size() < Size - 1 ? text.size() : Size - 1;
    wmemcpy(field, text.data(), length);
    field[length] = L'\0';
}

}  // namespace

TrayIcon::~TrayIcon() { Remove(); }

void TrayIcon::Add(HWND owner, UINT callbackMessage) {
    if (!icon_) icon_.Reset(loadTrayIcon());
    // A tooltip set before the icon is added comes along with it.
    const std::wstring tip = data_.szTip;
    data_ = {};
    wmemcpy(data_.szTip, tip.c_str(), tip.size() + 1);
    data_.cbSize = sizeof(data_);
    data_.hWnd = owner;
    data_.uID = 1;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = callbackMessage;
    data_.hIcon = icon_.Get();
    Shell_NotifyIconW(NIM_ADD, &data_);
}

void TrayIcon::SetTooltip(const std::wstring& tooltip) {
    copyCut(data_.szTip, tooltip);
    if (!data_.hWnd) return;
    data_.uFlags = NIF_TIP;
    Shell_NotifyIconW(NIM_MODIFY, &data_);
}

void TrayIcon::ShowWarning(const std::wstring& title, const std::wstring& text) {
    if (!data_.hWnd) return;
    NOTIFYICONDATAW balloon = data_;
    balloon.uFlags = NIF_INFO;
    copyCut(balloon.szInfoTitle, title);
    copyCut(balloon.szInfo, text);
    balloon.dwInfoFlags = NIIF_WARNING;
    Shell_NotifyIconW(NIM_MODIFY, &balloon);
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
