#include "alarms/alarm_message_win.h"

#include <algorithm>

#include "platform/built_in_picture.h"
#include "platform/dib_win.h"
#include "platform/display_dpi_win.h"
#include "platform/wide_text_win.h"
#include "platform/window_class_names.h"

namespace {

constexpr UINT_PTR FadeTimerId = 1;
constexpr UINT FadeStepMilliseconds = 100;

// The picture as a top-down 32-bit DIB section; none when the asset is
// missing or damaged, and the window then shows a plain grey field.
GdiObject<HBITMAP> loadPicture(DisplayScale scale) {
    const MessageLayout normal = AlarmMessageLayout(DisplayScale{});
    const auto decoded = BuiltInPictureAt("message/alarm.png", normal.width, normal.height, scale);
    if (!decoded || decoded->Empty()) return {};
    const BITMAPINFO info = TopDownBitmapInfo(decoded->Width(), decoded->Height());
    void* bits = nullptr;
    GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return {};
    const size_t size = static_cast<size_t>(decoded->Width()) * decoded->Height() * 4;
    std::copy_n(decoded->Bytes(), size, static_cast<uint8_t*>(bits));
    return bitmap;
}

}  // namespace

AlarmMessageWindow::~AlarmMessageWindow() {
    if (Handle()) KillTimer(Handle(), FadeTimerId);
}

void AlarmMessageWindow::Create() {
    // The desktop as parent: no owner within the program, so the window
    // stands on its own above whatever the user is doing.
    CreateTopLevel({.className = AlarmMessageWindowClass,
                .caption = L"Alarm",
                .style = WS_POPUP,
                .exStyle = WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TOOLWINDOW,  // no taskbar button
                .bounds = {0, 0, layout_.width, layout_.height},
                .owner = GetDesktopWindow()});
    SetOpacity(0);
    ApplyScale(DisplayScale::BaseDpi);
}

void AlarmMessageWindow::ApplyScale(int dpi) {
    const DisplayScale scale(dpi);
    if (timeFont_ && scale == scale_) return;
    scale_ = scale;
    layout_ = AlarmMessageLayout(scale);
    picture_ = loadPicture(scale);
    timeFont_.Reset(CreateFontW(-layout_.fontPixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                L"Arial"));
}

void AlarmMessageWindow::ShowAlarmMessage(AlarmKind alarm, uint8_t hour, uint8_t minute,
                                          const ScreenRect& monitor) {
    // Both alarms may ring before the user answers: the menu answers both.
    if (!Visible()) alarmsShown_.clear();
    if (std::find(alarmsShown_.begin(), alarmsShown_.end(), alarm) == alarmsShown_.end())
        alarmsShown_.push_back(alarm);
    ApplyScale(MonitorDpi(monitor));
    const MessagePlace place = AlarmMessagePlace(monitor, scale_);
    SetWindowPos(Handle(), nullptr, place.left, place.top, layout_.width, layout_.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetOpacity(0);
    timeText_ = Widen(AlarmMessageText(hour, minute));
    InvalidateRect(Handle(), nullptr, FALSE);
    Show();
    BringToFront();
    fade_.Restart();
    SetTimer(Handle(), FadeTimerId, FadeStepMilliseconds, nullptr);  // restarts a running timer
    NotifyAccessibleEvent(EVENT_SYSTEM_ALERT, Handle(), CHILDID_SELF);
}

void AlarmMessageWindow::OnPictureClick() { HideMessage(); }

void AlarmMessageWindow::HideMessage() {
    Hide();
    alarmsShown_.clear();
}

void AlarmMessageWindow::OnContextMenu(POINT at, bool fromKeyboard) {
    if (!Visible()) return;
    if (fromKeyboard) {
        RECT bounds;
        GetWindowRect(Handle(), &bounds);
        at = {bounds.left + layout_.time.left, bounds.top + layout_.time.bottom};
    }
    const MenuHandle menu(CreatePopupMenu());
    if (!menu) return;
    for (const MessageMenuItem& item : MessageMenu) {
        if (item.choice == MessageChoice::Dismiss) AppendMenuW(menu.Get(), MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu.Get(), MF_STRING, static_cast<UINT_PTR>(item.choice), Widen(item.caption).c_str());
    }
    // The menu closes on a click elsewhere only when its owner is in the foreground.
    SetForegroundWindow(Handle());
    const auto choice = static_cast<MessageChoice>(TrackPopupMenuEx(
        menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, Handle(), nullptr));
    PostMessageW(Handle(), WM_NULL, 0, 0);
    if (choice == MessageChoice::None) return;
    const std::vector<AlarmKind> alarms = alarmsShown_;
    HideMessage();
    if (choiceHandler_) choiceHandler_(choice, alarms);
}

void AlarmMessageWindow::OnFadeTimer() {
    const FadeStep step = fade_.Step();
    if (step.stopTimer) {
        KillTimer(Handle(), FadeTimerId);
        return;
    }
    if (step.alpha) SetOpacity(*step.alpha);
    if (step.bringToFront) BringToFront();
}

void AlarmMessageWindow::SetOpacity(uint8_t alpha) {
    SetLayeredWindowAttributes(Handle(), 0, alpha, LWA_ALPHA);
}

// Raises the window in z-order only: a hidden window stays hidden, and the
// user's keyboard focus stays where it is.
void AlarmMessageWindow::BringToFront() {
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// A click is a press and a release: the press must start on the picture
// (the time takes no clicks) and the release come within the window.
void AlarmMessageWindow::OnLeftButtonDown(POINT at) {
    const RECT time{layout_.time.left, layout_.time.top, layout_.time.right, layout_.time.bottom};
    pressedOnPicture_ = !PtInRect(&time, at);
    if (pressedOnPicture_) SetCapture(Handle());
}

void AlarmMessageWindow::OnLeftButtonUp(POINT at) {
    const bool clicked = pressedOnPicture_;
    pressedOnPicture_ = false;
    if (GetCapture() == Handle()) ReleaseCapture();
    RECT client;
    GetClientRect(Handle(), &client);
    if (clicked && PtInRect(&client, at)) OnPictureClick();
}

LRESULT AlarmMessageWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> handled = HandleAccessMessage(message, wParam, lParam)) return *handled;
    switch (message) {
    case WM_TIMER:
        if (wParam == FadeTimerId) OnFadeTimer();
        return 0;
    case WM_LBUTTONDOWN:
        OnLeftButtonDown({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_LBUTTONUP:
        OnLeftButtonUp({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_CONTEXTMENU: {  // the right button's release; -1, -1 from the keyboard
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        OnContextMenu(at, at.x == -1 && at.y == -1);
        return 0;
    }
    // The menu key and Shift+F10 open the menu here, once: their release is
    // kept from the default handling, which would send WM_CONTEXTMENU again.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (wParam == VK_APPS || (wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0)) {
            OnContextMenu({}, true);
            return 0;
        }
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (wParam == VK_APPS || wParam == VK_F10) return 0;
        break;
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

void AlarmMessageWindow::Paint(HDC dc, const RECT& client) {
    if (picture_) {
        const MemoryDc pictureDc(CreateCompatibleDC(dc));
        HGDIOBJ old = SelectObject(pictureDc.Get(), picture_.Get());
        BitBlt(dc, 0, 0, layout_.width, layout_.height, pictureDc.Get(), 0, 0, SRCCOPY);
        SelectObject(pictureDc.Get(), old);
    } else {
        FillRect(dc, &client, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    }

    HGDIOBJ oldFont = SelectObject(dc, timeFont_.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT timeRect{layout_.time.left, layout_.time.top, layout_.time.right, layout_.time.bottom};
    DrawTextW(dc, timeText_.c_str(), static_cast<int>(timeText_.size()), &timeRect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}
