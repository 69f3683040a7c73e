/*
 * Carries the clock window from its creation to its exit. Create makes the layered window,
 * attaches the timer and runs FormCreate; after that HandleMessage sorts what arrives, sending
 * timer messages to OnTimer and offering unknown ones to HandleDesktopMessage before the base
 * class. OnTimer hands the local time to the tick, with this object as the receiver of its duties.
 * Changes in the scene come back as invalidated areas, which Paint then draws. Settings are saved
 * through a store that exists only once FormCreate has found the data folder.
 */
#include "app/form1_win.h"

#include <windowsx.h>

#include "app/clock_image_win.h"
#include "platform/dib_win.h"
#include "platform/program_path_win.h"
#include "platform/message_pump_win.h"
#include "platform/wide_text_win.h"
#include "platform/window_class_names.h"
#include "window/fades.h"

ClockWindow::ClockWindow() : AutoRunner1(runKey_, Narrow(ExecutablePath())) {}

ClockWindow::~ClockWindow() = default;

void ClockWindow::Create() {
    CreateTopLevel({.className = ClockWindowClass,
                .caption = L"Orlimo",
                .style = WS_POPUP,
                .exStyle = WS_EX_LAYERED,
                .bounds = {0, 0, InitialWindowWidth, InitialWindowHeight}});
    Timer1.Attach(Handle());
    FormCreate();
}

void ClockWindow::Attach(SettingsPageWindow* settingsPage, AlarmMessageWindow* alarmWindow) {
    Form2 = settingsPage;
    Form3 = alarmWindow;
}

// The place is read while the window still stands, and the timer is stopped before the wait and
// the fade so that no new tick is started during them.
void ClockWindow::Exit1Click() {
    SavePlaceAndSettings();
    Timer1.SetEnabled(false);
    ::PumpWait(120);
    if (Visible() && PF) FadeOutClock(*this, 200);
    // While the loop still runs: this class never sees its window's WM_DESTROY.
    CoolTrayIcon1.Remove();
    TerminateApplication();
}

// Also when Windows ends the session (log-off, shut-down, the alarm's own
// power-off) without a close request.
void ClockWindow::SavePlaceAndSettings() {
    RECT bounds;
    GetWindowRect(Handle(), &bounds);
    settings_.WindowLeft = bounds.left;
    settings_.WindowTop = bounds.top;
    SaveSettings();
}

void ClockWindow::SaveSettings() {
    // Without a store, as when start-up ended early, saving does nothing.
    if (store_) store_->SaveSettings(settings_);
}

void ClockWindow::OnTimer() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    // Windows counts weekdays from 0 for Sunday; the reading counts from 1, so Saturday's 6
    // becomes 7.
    const ClockReading reading{now.wHour,
                               now.wMinute,
                               now.wSecond,
                               now.wMilliseconds,
                               static_cast<uint8_t>(now.wDay),
                               static_cast<uint8_t>(now.wMonth),
                               static_cast<uint8_t>(now.wDayOfWeek + 1)};
    try {
        tick_.Timer1Timer(reading, settings_, *this);
    } catch (const std::exception&) {
        // A failed duty must not stop the clock; the busy mark is already clear.
    }
}

LRESULT ClockWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:  // WMclose: every close request is the menu's "Exit"
        Exit1Click();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // A zero wParam means the session end was called off, so nothing is saved.
        if (wParam) SavePlaceAndSettings();
        return 0;
    case WM_TIMER:
        if (wParam == Timer1.Id()) OnTimer();
        return 0;
    case WM_MOUSEWHEEL: {
        WindowsMessagePump pump;
        wheel_.Add(*this, pump, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    }
    default:
        if (LRESULT result; HandleDesktopMessage(message, wParam, lParam, result)) return result;
        return Window::HandleMessage(message, wParam, lParam);
    }
}

void ClockWindow::Paint(HDC dc, const RECT& client) {
    // Whatever keeps the key colour is transparent on the screen, so the whole area is filled
    // before the clock image goes on top.
    HBRUSH key = CreateSolidBrush(ColorKey);
    FillRect(dc, &client, key);
    DeleteObject(key);
    if (scene_) PaintBitmap(dc, scene_->ClockImage().Output(), ClockImageLeft, ClockImageTop);
}

void ClockWindow::CreateClockImage() {
    pictures_ = LoadScenePictures();
    if (!pictures_) return;
    scene_ = std::make_unique<ClockScene>(*pictures_);
    scene_->ClockImage().OnRepaint([this](const IntRect& dirty) {
        // The scene reports areas relative to the clock image; the offset turns them into client
        // coordinates.
        const RECT area{ClockImageLeft + dirty.left, ClockImageTop + dirty.top,
                        ClockImageLeft + dirty.right, ClockImageTop + dirty.bottom};
        InvalidateRect(Handle(), &area, FALSE);
    });
}
