/*
 * Turns two kinds of system notification into one answer, whether there is anything to paint.
 * Start registers the window for both, its messages are then passed to OnMessage, which updates
 * one flag for the display and one for the lock, and Stop undoes whichever registrations
 * succeeded. Callers hear only of changes in the combined answer.
 */
#include "platform/visibility_watch_win.h"

#include <wtsapi32.h>

#include <cstring>

#include "platform/system_function_win.h"

namespace {

// GUID_CONSOLE_DISPLAY_STATE: its value is 0 off, 1 on, 2 dimmed.
constexpr GUID ConsoleDisplayState{0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
constexpr DWORD DisplayOff = 0;

using RegisterPower = HPOWERNOTIFY(WINAPI*)(HANDLE, LPCGUID, DWORD);
using UnregisterPower = BOOL(WINAPI*)(HPOWERNOTIFY);
using RegisterSession = BOOL(WINAPI*)(HWND, DWORD);
using UnregisterSession = BOOL(WINAPI*)(HWND);

}  // namespace

// Wine 8 has both registrations as stubs that succeed and never send a
// notification, so there the screen always counts as seen.
void VisibilityWatch::Start(HWND window) {
    // Kept because the session registration is undone by window, while the display's has a handle
    // of its own.
    window_ = window;
    // Windows answers the registration at once with the display's state.
    if (const auto registerPower = SystemFunction<RegisterPower>(L"user32.dll", "RegisterPowerSettingNotification"))
        display_ = registerPower(window, &ConsoleDisplayState, DEVICE_NOTIFY_WINDOW_HANDLE);
    // Where the function is not found, session_ stays false and Stop has nothing to undo.
    if (const auto registerSession =
            SystemFunction<RegisterSession>(L"wtsapi32.dll", "WTSRegisterSessionNotification"))
        session_ = registerSession(window, NOTIFY_FOR_THIS_SESSION) != FALSE;
}

// Clears each mark after undoing it, so a call by hand followed by the destructor's does not
// unregister twice.
void VisibilityWatch::Stop() {
    if (display_) {
        if (const auto unregister =
                SystemFunction<UnregisterPower>(L"user32.dll", "UnregisterPowerSettingNotification"))
            unregister(display_);
        display_ = nullptr;
    }
    if (session_) {
        if (const auto unregister =
                SystemFunction<UnregisterSession>(L"wtsapi32.dll", "WTSUnregisterSessionNotification"))
            unregister(window_);
        session_ = false;
    }
}

std::optional<bool> VisibilityWatch::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Taken before either flag changes, to compare with the answer afterwards.
    const bool before = NothingToPaint();
    if (message == WM_POWERBROADCAST && wParam == PBT_POWERSETTINGCHANGE && lParam) {
        const auto& setting = *reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam);
        // The same message carries other power settings too, and the length is checked before a
        // DWORD is read from the data.
        if (setting.PowerSetting != ConsoleDisplayState || setting.DataLength < sizeof(DWORD)) return std::nullopt;
        DWORD state;
        // Data is a plain byte array, so its bytes are copied and not read through a DWORD
        // pointer.
        memcpy(&state, setting.Data, sizeof state);
        displayOff_ = state == DisplayOff;  // a dimmed display still shows the clock
    } else if (message == WM_WTSSESSION_CHANGE && (wParam == WTS_SESSION_LOCK || wParam == WTS_SESSION_UNLOCK)) {
        locked_ = wParam == WTS_SESSION_LOCK;
    } else {
        return std::nullopt;
    }
    // The flags overlap: if the display goes off while the session is locked, the answer was
    // already true and nothing is reported. Unlocking with the display still off is silent as
    // well; only the display coming on then reports false.
    if (NothingToPaint() == before) return std::nullopt;
    return NothingToPaint();
}
