// The settings page for the keyboard, screen readers and high contrast: the
// tab round over every switch, box and button, Space, Enter and Esc, the
// focus rectangle once the keyboard was used, the page's accessible object
// (each control a simple child, in PageReadingOrder), and in high contrast
// the boxes in system colours and rings around the checked switches and
// the focus.
#include <oleacc.h>

#include "platform/high_contrast_win.h"
#include "platform/wide_text_win.h"
#include "settings/settings_page_win.h"

namespace {

// A screen reader's default action, run after its call has returned: a
// file chooser must not open inside another process's request. (The
// page's other message, RestoreFocusMessage, is WM_APP + 1.)
constexpr UINT AccessActionMessage = WM_APP + 2;

PageKey pageKeyOf(WPARAM key) {
    switch (key) {
    case VK_TAB: return GetKeyState(VK_SHIFT) < 0 ? PageKey::ShiftTab : PageKey::Tab;
    case VK_SPACE: return PageKey::Space;
    case VK_RETURN: return PageKey::Enter;
    case VK_ESCAPE: return PageKey::Escape;
    default: return PageKey::Other;
    }
}

long systemRole(AccessRole role) {
    switch (role) {
    case AccessRole::CheckButton: return ROLE_SYSTEM_CHECKBUTTON;
    case AccessRole::Text: return ROLE_SYSTEM_TEXT;
    case AccessRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    }
    return ROLE_SYSTEM_CLIENT;
}

}  // namespace

std::optional<LRESULT> SettingsPageWindow::HandleAccessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETOBJECT:
        if (LRESULT object = accessible_.Answer(Handle(), *this, wParam, lParam)) return object;
        break;
    case WM_KEYDOWN:  // the keyboard on a switch or button, which have no window of their own
        if (OnKey(wParam)) return 0;
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        RepaintFocus();
        break;
    case WM_UPDATEUISTATE:  // the system's rule for focus rectangles, e.g. after Alt
        if (HIWORD(wParam) & UISF_HIDEFOCUS) {
            if (LOWORD(wParam) == UIS_CLEAR) keyboardCues_ = true;
            if (LOWORD(wParam) == UIS_SET) keyboardCues_ = false;
            RepaintFocus();
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:  // a read-only edit box asks as a static
        if (HighContrastOn()) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        break;
    case WM_SETTINGCHANGE:  // high contrast turned on or off
    case WM_SYSCOLORCHANGE:
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        break;
    case AccessActionMessage:
        if (Visible() && wParam < PageReadingOrder().size()) RunControl(static_cast<int>(wParam));
        return 0;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<PageControlKind> SettingsPageWindow::FocusedKind() const {
    if (!focus_) return std::nullopt;
    return PageReadingOrder()[*focus_].kind;
}

bool SettingsPageWindow::OnKey(WPARAM key) {
    switch (DecideKey(pageKeyOf(key), FocusedKind())) {
    case PageKeyAction::None:
        return false;
    case PageKeyAction::NextControl:
    case PageKeyAction::PreviousControl:
        ShowKeyboardCues();
        MoveFocus(NextInTabRound(focus_, pageKeyOf(key) == PageKey::ShiftTab));
        return true;
    case PageKeyAction::Toggle:
    case PageKeyAction::Press:
        ShowKeyboardCues();
        RunControl(*focus_);
        return true;
    case PageKeyAction::Save:  // as a click on OK
        if (page_) page_->ClickButton(PageButton::Save);
        return true;
    case PageKeyAction::Close:  // as Alt+F4: closed without saving
        HidePage();
        return true;
    }
    return false;
}

void SettingsPageWindow::ShowKeyboardCues() {
    if (keyboardCues_) return;
    keyboardCues_ = true;
    SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    RepaintFocus();
}

void SettingsPageWindow::MoveFocus(int index) {
    const PageControl& control = PageReadingOrder()[index];
    if (control.kind == PageControlKind::Edit) {  // the box's WM_SETFOCUS moves focus_
        HWND box = edit(control.AsEdit());
        SetFocus(box);
        SendMessageW(box, EM_SETSEL, 0, -1);
        return;
    }
    RepaintFocus();
    focus_ = index;
    lastFocus_ = Handle();  // the page holds the keyboard for its drawn controls
    if (GetFocus() != Handle()) SetFocus(Handle());
    RepaintFocus();
    NotifyAccessibleEvent(EVENT_OBJECT_FOCUS, Handle(), index + 1);
}

void SettingsPageWindow::OnEditFocused(HWND box) {
    RepaintFocus();
    focus_.reset();
    for (int i = 0; i < PageEditCount; ++i)
        if (edits_[i] == box) focus_ = ReadingIndexOf(static_cast<PageEdit>(i));
    RepaintFocus();
}

void SettingsPageWindow::OnSwitchShown(PageSwitch control) {
    RepaintAround(SwitchPlace(control));  // its high-contrast ring lies outside it
    if (const std::optional<int> index = ReadingIndexOf(control))
        NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE, Handle(), *index + 1);
}

LRESULT SettingsPageWindow::AnswerEditObject(HWND box, WPARAM wParam, LPARAM lParam) {
    for (int i = 0; i < PageEditCount; ++i)
        if (edits_[i] == box) return editObjects_[i].Answer(box, editViews_[i], wParam, lParam);
    return 0;
}

void SettingsPageWindow::RunControl(int index) {
    const PageControl& control = PageReadingOrder()[index];
    if (!page_) return;
    if (control.kind == PageControlKind::Switch) page_->ToggleSwitch(control.AsSwitch());
    if (control.kind == PageControlKind::Button) page_->ClickButton(control.AsButton());
}

// Over the artwork: the rings PageRings decides, each one pixel wide.
void SettingsPageWindow::DrawRings(HDC dc) {
    HWND focused = GetFocus();
    const bool here = focused && (focused == Handle() || IsChild(Handle(), focused));
    for (const PageRing& ring : PageRings(look_.switches, here ? focus_ : std::nullopt, keyboardCues_,
                                          HighContrastOn())) {
        const PageRect place = placeOf(ring.place);
        const RECT r{place.left, place.top, place.left + place.width, place.top + place.height};
        switch (ring.colour) {
        case RingColour::Dotted: DrawFocusRect(dc, &r); break;
        case RingColour::Window: FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOW)); break;
        case RingColour::WindowText: FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWTEXT)); break;
        case RingColour::Highlight: FrameRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT)); break;
        }
    }
}

void SettingsPageWindow::RepaintFocus() {
    if (focus_) RepaintAround(PlaceOf(PageReadingOrder()[*focus_]));
}

// The canvas stays; Paint draws the rings over it again.
void SettingsPageWindow::RepaintAround(const PageRect& units) {
    if (!Handle()) return;
    const PageRect place = placeOf({units.left - 4, units.top - 4, units.width + 8, units.height + 8});
    const RECT r{place.left, place.top, place.left + place.width, place.top + place.height};
    InvalidateRect(Handle(), &r, FALSE);
}

RECT SettingsPageWindow::ScreenPlaceOf(int index) const {
    const PageRect place = placeOf(PlaceOf(PageReadingOrder()[index]));
    POINT origin{0, 0};
    ClientToScreen(Handle(), &origin);
    return {origin.x + place.left, origin.y + place.top, origin.x + place.left + place.width,
            origin.y + place.top + place.height};
}

int SettingsPageWindow::AccessibleChildCount() const { return static_cast<int>(PageReadingOrder().size()); }

AccessibleItem SettingsPageWindow::AccessibleItemOf(int child) const {
    AccessibleItem item;
    const long shown = Visible() ? 0 : STATE_SYSTEM_INVISIBLE;
    const bool focused = AccessibleFocus() == child;
    if (child == 0) {
        item.name = L"Settings";
        item.role = ROLE_SYSTEM_DIALOG;
        item.state = STATE_SYSTEM_FOCUSABLE | shown | (focused ? STATE_SYSTEM_FOCUSED : 0);
        GetWindowRect(Handle(), &item.screen);
        return item;
    }
    const PageControl& control = PageReadingOrder()[child - 1];
    item.name = Widen(control.name);
    item.role = systemRole(RoleOf(control.kind));
    item.defaultAction = Widen(DefaultActionOf(control.kind));
    item.state = STATE_SYSTEM_FOCUSABLE | shown | (focused ? STATE_SYSTEM_FOCUSED : 0);
    if (control.kind == PageControlKind::Switch && LooksChecked(look_.switches[control.id]))
        item.state |= STATE_SYSTEM_CHECKED;
    if (control.kind == PageControlKind::Edit) {
        item.value = Widen(EditText(control.AsEdit()));
        if (EditAt(control.AsEdit()).readOnly) item.state |= STATE_SYSTEM_READONLY;
    }
    item.screen = ScreenPlaceOf(child - 1);
    return item;
}

int SettingsPageWindow::AccessibleFocus() const {
    HWND focused = GetFocus();
    if (!focused || (focused != Handle() && !IsChild(Handle(), focused))) return -1;
    return focus_ ? *focus_ + 1 : 0;
}

int SettingsPageWindow::AccessibleChildAt(POINT screen) const {
    for (int i = 0; i < AccessibleChildCount(); ++i) {
        const RECT r = ScreenPlaceOf(i);
        if (PtInRect(&r, screen)) return i + 1;
    }
    RECT window;
    GetWindowRect(Handle(), &window);
    return PtInRect(&window, screen) ? 0 : -1;
}

bool SettingsPageWindow::DoAccessibleAction(int child) {
    if (child < 1 || child > AccessibleChildCount()) return false;
    if (PageReadingOrder()[child - 1].kind == PageControlKind::Edit) return false;
    PostMessageW(Handle(), AccessActionMessage, static_cast<WPARAM>(child - 1), 0);
    return true;
}

bool SettingsPageWindow::TakeAccessibleFocus(int child) {
    if (!Visible() || child < 0 || child > AccessibleChildCount()) return false;
    SetForegroundWindow(Handle());
    if (child == 0) {
        SetFocus(edit(PageEdit::OffPageFocus));
        return true;
    }
    MoveFocus(child - 1);
    return true;
}
