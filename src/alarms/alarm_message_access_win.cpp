// The alarm message for screen readers and the keyboard: an alert whose
// name carries the time as shown ("Alarm 07:30"), its default action the
// click that hides it, and the keys that do the same once it has the focus.
#include <oleacc.h>

#include "alarms/alarm_message_win.h"

namespace {

// A screen reader's default action, run after its call has returned (the
// message window has no other message of its own).
constexpr UINT HideRequestMessage = WM_APP + 1;

}  // namespace

std::optional<LRESULT> AlarmMessageWindow::HandleAccessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETOBJECT:
        if (LRESULT object = accessible_.Answer(Handle(), *this, wParam, lParam)) return object;
        break;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_SPACE || wParam == VK_ESCAPE) {
            OnPictureClick();
            return 0;
        }
        break;
    case HideRequestMessage:
        if (Visible()) OnPictureClick();
        return 0;
    default:
        break;
    }
    return std::nullopt;
}

AccessibleItem AlarmMessageWindow::AccessibleItemOf(int) const {
    AccessibleItem item;
    item.name = L"Alarm " + timeText_;
    item.role = ROLE_SYSTEM_ALERT;
    item.defaultAction = L"Hide";
    item.state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_ALERT_HIGH | (Visible() ? 0 : STATE_SYSTEM_INVISIBLE) |
                 (GetFocus() == Handle() ? STATE_SYSTEM_FOCUSED : 0);
    GetWindowRect(Handle(), &item.screen);
    return item;
}

int AlarmMessageWindow::AccessibleFocus() const { return GetFocus() == Handle() ? 0 : -1; }

bool AlarmMessageWindow::DoAccessibleAction(int) {
    PostMessageW(Handle(), HideRequestMessage, 0, 0);
    return true;
}

bool AlarmMessageWindow::TakeAccessibleFocus(int) {
    if (!Visible()) return false;
    SetForegroundWindow(Handle());
    SetFocus(Handle());
    return GetFocus() == Handle();
}
