// The clock's menu: every command in the order shown, with its caption, its
// mark and what it does. Built anew at each opening, so the marks show the
// settings as they are and a snoozed alarm's item is there while it waits.
#include "app/clock_window_win.h"

#include <shellapi.h>

#include "face/skins.h"
#include "platform/ui_apartment_win.h"
#include "platform/wide_text_win.h"
#include "window/maker_site.h"

namespace {

// Opens a page or an address with the program the system associates with
// it, as large as it can be asked for; the target goes as one file name, so
// folders with spaces are no matter.
void openMaximized(HWND owner, const std::wstring& target) {
    EnterUiApartment();
    ShellExecuteW(owner, nullptr, target.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
}

}  // namespace

std::vector<MenuCommand> ClockWindow::MenuCommands() {
    std::vector<MenuCommand> skins;
    const uint8_t shownSkin = ShownSkin(settings_.Record().skinIndex);
    for (uint8_t skin = 0; skin < SkinCount; ++skin)
        skins.push_back(MarkedMenuItem(Widen(Skins[skin].caption), MenuMark::Radio, skin == shownSkin,
                                       [this, skin] { SelectSkin(*this, skin); }));
    const auto moveTo = [this](Corner corner) {
        return [this, corner] { desktop_.MoveToCorner(corner, ClockMonitor()); };
    };

    std::vector<MenuCommand> commands;
    for (const AlarmActions::SnoozeShown& snooze : alarms_.PendingSnoozes())
        commands.push_back(MenuItem(Widen(CancelSnoozeCaption(snooze.ringsAt)),
                                    [this, alarm = snooze.alarm] { alarms_.CancelSnooze(alarm); }));
    commands.insert(commands.end(), {
        MenuItem(L"Settings page", [this] { settingsPage_.ShowPage(); }),
        Submenu(L"Select skin", std::move(skins)),
        MenuItem(L"Quillfen site", [this] { OpenMakerSite(); }),
        Submenu(L"Position", {MenuItem(L"Top-Right", moveTo(Corner::TopRight)),
                              MenuItem(L"Bottom-Right", moveTo(Corner::BottomRight)),
                              MenuItem(L"Top-Left", moveTo(Corner::TopLeft)),
                              MenuItem(L"Bottom-Left", moveTo(Corner::BottomLeft))}),
        MarkedMenuItem(L"Stay on top", MenuMark::Check, settings_.Record().stayOnTop != 0,
                       [this] { ToggleStayOnTop(); }),
        MenuItem(L"Help file", [this] { OpenHelpPage(); }),
        MenuItem(L"Exit", [this] { Exit(); }),
    });
    return commands;
}

void ClockWindow::OpenMakerSite() { openMaximized(Handle(), Widen(AssembleMakerSite(ScrambledMakerSite()))); }

void ClockWindow::OpenHelpPage() { openMaximized(Handle(), programFolder_ + L"orm.htm"); }

void ClockWindow::ToggleStayOnTop() {
    ClockSettings& s = settings_.Record();
    s.stayOnTop = ToggledByMenu(s.stayOnTop);
    ApplyStayOnTop(s.stayOnTop != 0);
    SaveSettingsAndRearmWake();
}
