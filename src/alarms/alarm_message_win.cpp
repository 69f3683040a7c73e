#include "alarms/alarm_message_win.h"

#include <algorithm>

#include "assets/embedded_assets.h"
#include "gfx/png_decode.h"
#include "platform/dib_win.h"
#include "platform/wide_text_win.h"
#include "platform/window_class_names.h"

namespace {

constexpr int FormWidth = 200;
constexpr int FormHeight = 150;
constexpr RECT LabelBounds{64, 56, 64 + 81, 56 + 22};
constexpr UINT_PTR Timer1 = 1;
constexpr UINT Timer1Interval = 100;

// The picture as a top-down 32-bit DIB section; nullptr when the asset is
// missing or damaged, and the window then shows a plain grey field.
HBITMAP loadPicture() {
    const auto decoded = DecodePng(FindAsset("message/alarm.png"));
    if (!decoded || decoded->Empty()) return nullptr;
    const BITMAPINFO info = TopDownBitmapInfo(decoded->Width(), decoded->Height());
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    const size_t size = static_cast<size_t>(decoded->Width()) * decoded->Height() * 4;
    std::copy_n(decoded->Bytes(), size, static_cast<uint8_t*>(bits));
    return bitmap;
}

}  // namespace

AlarmMessageWindow::~AlarmMessageWindow() {
    if (Handle()) KillTimer(Handle(), Timer1);
    if (Image1) DeleteObject(Image1);
    if (AntiAliasLabel1Font) DeleteObject(AntiAliasLabel1Font);
}

void AlarmMessageWindow::Create() {
    // The desktop as parent: no owner within the program, so the window
    // stands on its own above whatever the user is doing.
    CreateTopLevel({.className = AlarmMessageWindowClass,
                .caption = L"Alarm",
                .style = WS_POPUP,
                .exStyle = WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TOOLWINDOW,  // no taskbar button
                .bounds = {0, 0, FormWidth, FormHeight},
                .owner = GetDesktopWindow()});
    SetAlphaBlendValue(0);
    Image1 = loadPicture();
    AntiAliasLabel1Font =
        CreateFontW(-19, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
}

void AlarmMessageWindow::ShowAlarmMessage(uint8_t hour, uint8_t minute) {
    const MessagePlace place =
        AlarmMessagePlace(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    SetWindowPos(Handle(), nullptr, place.Left, place.Top, FormWidth, FormHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetAlphaBlendValue(0);
    AntiAliasLabel1Text = Widen(AlarmMessageText(hour, minute));
    InvalidateRect(Handle(), nullptr, FALSE);
    Show();
    BringToFront();
    fade_.Restart();
    SetTimer(Handle(), Timer1, Timer1Interval, nullptr);  // restarts a running timer
}

void AlarmMessageWindow::Image1Click() { Hide(); }

void AlarmMessageWindow::Timer1Timer() {
    const FadeStep step = fade_.Step();
    if (step.StopTimer) {
        KillTimer(Handle(), Timer1);
        return;
    }
    if (step.Alpha) SetAlphaBlendValue(*step.Alpha);
    if (step.BringToFront) BringToFront();
}

void AlarmMessageWindow::SetAlphaBlendValue(uint8_t alpha) {
    SetLayeredWindowAttributes(Handle(), 0, alpha, LWA_ALPHA);
}

// Raises the window in z-order only: a hidden window stays hidden, and the
// user's keyboard focus stays where it is.
void AlarmMessageWindow::BringToFront() {
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// A click is a press and a release: the press must start on the picture
// (the time label takes no clicks) and the release come within the window.
void AlarmMessageWindow::Press(POINT at) {
    pressedOnPicture_ = !PtInRect(&LabelBounds, at);
    if (pressedOnPicture_) SetCapture(Handle());
}

void AlarmMessageWindow::Release(POINT at) {
    const bool clicked = pressedOnPicture_;
    pressedOnPicture_ = false;
    if (GetCapture() == Handle()) ReleaseCapture();
    RECT client;
    GetClientRect(Handle(), &client);
    if (clicked && PtInRect(&client, at)) Image1Click();
}

LRESULT AlarmMessageWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        if (wParam == Timer1) Timer1Timer();
        return 0;
    case WM_LBUTTONDOWN:
        Press({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_LBUTTONUP:
        Release({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    default:
        return Window::HandleMessage(message, wParam, lParam);
    }
}

void AlarmMessageWindow::Paint(HDC dc, const RECT& client) {
    if (Image1) {
        HDC picture = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(picture, Image1);
        BitBlt(dc, 0, 0, FormWidth, FormHeight, picture, 0, 0, SRCCOPY);
        SelectObject(picture, old);
        DeleteDC(picture);
    } else {
        FillRect(dc, &client, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    }

    HGDIOBJ oldFont = SelectObject(dc, AntiAliasLabel1Font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT label = LabelBounds;
    DrawTextW(dc, AntiAliasLabel1Text.c_str(), static_cast<int>(AntiAliasLabel1Text.size()), &label,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}
