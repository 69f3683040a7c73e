// The icon in the notification area and the popup menu: the press on the
// icon, the menu's commands, the help page and the maker's site.
#include "app/form1_win.h"

#include <shellapi.h>

#include "platform/wide_text_win.h"
#include "settings/settings_page_win.h"
#include "window/maker_site.h"

namespace {

// Presses on the tray icon arrive as this message, the mouse message in lParam.
constexpr UINT TrayCallbackMessage = WM_APP + 1;

// Opens a page or an address with the program the system associates with it.
void OpenMaximized(HWND owner, const std::wstring& target) {
    ShellExecuteW(owner, nullptr, target.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
}

}  // namespace

void ClockWindow::AddTrayIcon() { CoolTrayIcon1.Add(Handle(), TrayCallbackMessage); }

void ClockWindow::CoolTrayIcon1MouseDown(MouseButton button) {
    if (!RestoreFromTray(busy_, *this)) return;
    if (button == MouseButton::Right) {
        POINT pointer{};
        GetCursorPos(&pointer);
        OpenMenuAt({pointer.x, pointer.y});
    }
}

void ClockWindow::RestoreMainWindow() {
    if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
    if (!Visible()) Show();
    SetForegroundWindow(Handle());
}

void ClockWindow::OpenMenuAt(ScreenPoint place) { MenuCommand(PopupMenu1.TrackAt(Handle(), {place.x, place.y})); }

void ClockWindow::MenuCommand(UINT command) {
    if (command >= FirstSkinItem && command < FirstSkinItem + SkinCount) {
        SelectSkin(*this, static_cast<uint8_t>(command - FirstSkinItem));
        return;
    }
    switch (command) {
    case Settings1: return Settings1Click();
    case Quillfen1: return Quillfen1Click();
    case opRight1: return CornerClick(Corner::TopRight);
    case BottomRight1: return CornerClick(Corner::BottomRight);
    case opLeft1: return CornerClick(Corner::TopLeft);
    case BottomLeft1: return CornerClick(Corner::BottomLeft);
    case Stay1: return Stay1Click();
    case Helpfile1: return Helpfile1Click();
    case Exit1: return Exit1Click();
    default: return;  // the menu closed without a choice
    }
}

void ClockWindow::Settings1Click() {
    if (Form2) Form2->ShowPage();
}

// The page opens in the default browser, as large as it can be asked for;
// the path goes as the file itself, so folders with spaces are no matter.
void ClockWindow::Helpfile1Click() { OpenMaximized(Handle(), ProgramFolder + L"orm.htm"); }

void ClockWindow::Quillfen1Click() { OpenMaximized(Handle(), Widen(AssembleMakerSite(ScrambledMakerSite()))); }

bool ClockWindow::HandleTrayAndMenuMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case TrayCallbackMessage:
        switch (static_cast<UINT>(lParam)) {
        case WM_LBUTTONDOWN: CoolTrayIcon1MouseDown(MouseButton::Left); break;
        case WM_MBUTTONDOWN: CoolTrayIcon1MouseDown(MouseButton::Middle); break;
        case WM_RBUTTONDOWN: CoolTrayIcon1MouseDown(MouseButton::Right); break;
        default: break;
        }
        return true;
    case WM_MEASUREITEM:
        result = PopupMenu1.MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return result != 0;
    case WM_DRAWITEM:
        result = PopupMenu1.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return result != 0;
    default:
        if (message == TrayIcon::TaskbarCreatedMessage()) {
            CoolTrayIcon1.AddAgain();
            return true;
        }
        return false;
    }
}
