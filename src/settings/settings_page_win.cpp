// The settings page's Win32 side: creating the edit boxes and tooltips, the
// mouse on the page, and painting the composed picture; the keyboard and
// screen readers are settings_page_access_win.cpp's.
#include "settings/settings_page_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include "platform/dib_win.h"
#include "platform/display_dpi_win.h"
#include "platform/file_dialog_win.h"
#include "platform/wide_text_win.h"
#include "platform/window_class_names.h"

namespace {

constexpr COLORREF EditGround = RGB(236, 236, 236);
constexpr COLORREF EditInk = RGB(36, 88, 128);
// A message private to this window: FocusEdit posts it, and HandleMessage then moves the keyboard
// to lastFocus_.
constexpr UINT RestoreFocusMessage = WM_APP + 1;
// The boxes get the ids 100 to 107 in PageEdit order; EditProc subtracts this to find a box's
// index again.
constexpr int FirstEditId = 100;

RECT rectOf(const PageRect& r) { return {r.left, r.top, r.left + r.width, r.top + r.height}; }

// Tests the scaled places, so x and y are client pixels. The places do not overlap, so the order
// of the search does not matter.
std::optional<PageSwitch> switchUnder(int x, int y, DisplayScale scale) {
    for (int i = 0; i < PageSwitchCount; ++i) {
        const auto control = static_cast<PageSwitch>(i);
        if (PagePlaceAt(SwitchPlace(control), scale).Contains(x, y)) return control;
    }
    return std::nullopt;
}

}  // namespace

SettingsPageWindow::SettingsPageWindow() = default;

SettingsPageWindow::~SettingsPageWindow() = default;

void SettingsPageWindow::Create() {
    // No taskbar button (the program has none), above every normal window.
    CreateTopLevel({.className = SettingsPageWindowClass,
                .caption = L"Settings",
                .style = WS_POPUP | WS_CLIPCHILDREN,
                .exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW,
                .bounds = {0, 0, PageWidth, PageHeight}});
    // The boxes and tooltips need the page's handle, so they come after the window. All are made
    // at 96 DPI places; ApplyScale moves them before the page is first shown.
    OnCreate();
    if (askedBeforeCreated_) ShowPage();
}

void SettingsPageWindow::OnCreate() {
    // Kept as a member because the boxes' colour messages hand out this same brush each time, and
    // the system does not delete it.
    editBrush_.Reset(CreateSolidBrush(EditGround));
    CreateEdits();
    CreateTooltips();
}

void SettingsPageWindow::CreateEdits() {
    for (int i = 0; i < PageEditCount; ++i) {
        const EditControl& edit = EditAt(static_cast<PageEdit>(i));
        DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
        if (edit.tabStop) style |= WS_TABSTOP;
        if (edit.readOnly) style |= ES_READONLY;
        HWND box = CreateWindowExW(0, L"EDIT", edit.id == PageEdit::OffPageFocus ? L"0" : L"", style, edit.place.left,
                                   edit.place.top, edit.place.width, edit.place.height, Handle(),
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstEditId + i)),
                                   GetModuleHandleW(nullptr), nullptr);
        edits_[i] = box;
        // A box that could not be made stays null in edits_, and the code that uses the boxes
        // skips it.
        if (!box) continue;
        // Limits only what the user enters; text put in by SetEditText is not cut.
        if (edit.maxLength) SendMessageW(box, EM_LIMITTEXT, edit.maxLength, 0);
        const std::optional<int> index = ReadingIndexOf(edit.id);  // the parking box speaks as the page
        // Accessible children count from 1, and 0 means the page itself, hence the index plus one.
        editViews_[i].Attach(*this, index ? *index + 1 : 0, box);
        // Must be set before the procedure is swapped: EditProc finds the page through it, and
        // without it would send the box's messages to DefWindowProcW instead of the EDIT class.
        SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        editProcs_[i] = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SettingsPageWindow::EditProc)));
    }
}

void SettingsPageWindow::CreateTooltips() {
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    if (!tooltips_) return;
    for (int i = 0; i < PageButtonCount; ++i) {
        const ButtonControl& button = ButtonAt(static_cast<PageButton>(i));
        if (button.hint.empty()) continue;
        std::wstring text = Widen(button.hint);
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;  // also understood by the older common controls
        // The tooltip control subclasses the page to watch the mouse itself, so no mouse messages
        // have to be relayed to it.
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = Handle();
        // ApplyScale finds a tool again by the window and this id, so both places must number the
        // buttons alike.
        tool.uId = static_cast<UINT_PTR>(i + 1);
        tool.rect = rectOf(button.place);
        tool.lpszText = text.data();  // copied by the control
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void SettingsPageWindow::Attach(SettingsPageHost& host) {
    host_ = &host;
    // The page's logic calls back into this window through the view interface. Until this has run
    // page_ is null, which is why its users test it. The host is not owned and must outlive the
    // window.
    page_ = std::make_unique<SettingsPage>(host, static_cast<SettingsPageView&>(*this));
}

void SettingsPageWindow::ApplyScale(int dpi) {
    const DisplayScale scale(dpi);
    // A missing font means no scale was ever applied. The first call must then go on even when the
    // scale equals the default, or the boxes would have no font or margins.
    if (editFont_ && scale == scale_) return;
    scale_ = scale;
    SetWindowPos(Handle(), nullptr, 0, 0, scale.Pixels(PageWidth), scale.Pixels(PageHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A negative height asks for the height of the characters rather than of the line cell; at
    // twice the scale it is -30.
    editFont_.Reset(CreateFontW(-scale.Pixels(PageEditFontPixels), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif"));
    // Thin inner margins: "00:00" in this font just fits the 42-pixel boxes.
    const int margin = scale.Pixels(1);
    for (int i = 0; i < PageEditCount; ++i) {
        HWND box = edits_[i];
        if (!box) continue;
        const PageRect place = placeOf(EditAt(static_cast<PageEdit>(i)).place);
        SetWindowPos(box, nullptr, place.left, place.top, place.width, place.height, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(editFont_.Get()), FALSE);
        // Comes after the font, because setting a font can reset an edit box's margins.
        SendMessageW(box, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
    }
    if (tooltips_) {
        for (int i = 0; i < PageButtonCount; ++i) {
            TTTOOLINFOW tool{};
            tool.cbSize = TTTOOLINFOW_V2_SIZE;
            tool.hwnd = Handle();
            tool.uId = static_cast<UINT_PTR>(i + 1);
            tool.rect = rectOf(placeOf(ButtonAt(static_cast<PageButton>(i)).place));
            // Save has no tool, so the message for its id, 3, finds nothing and changes nothing.
            SendMessageW(tooltips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
    buttons_ = FlatButtons(scale_);
    pictures_.reset();  // drawn again for this scale when next shown
    canvas_ = Bitmap32{};
    canvasStale_ = true;
}

void SettingsPageWindow::ShowPage() {
    if (!Handle()) {
        askedBeforeCreated_ = true;
        return;
    }
    if (Visible()) {
        BringToFront();
        return;
    }
    // It first opens centred on the primary screen, later where it stays.
    const ScreenRect primary{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // The scale must be settled before the next two steps: centring uses the scaled size, and
    // OnShow loads the pictures at scale_. A page already placed takes the DPI of its own monitor.
    ApplyScale(placed_ ? WindowDpi(Handle()) : MonitorDpi(primary));
    PlaceOnFirstShow();
    Show();  // OnShow runs as the window turns visible
    BringToFront();
}

void SettingsPageWindow::BringToFront() {
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(Handle());
}

// Centred on the screen the first time, and there it stays.
void SettingsPageWindow::PlaceOnFirstShow() {
    if (placed_) return;
    // On a 1920 by 1080 screen at scale 1 this gives left 560 and top 240.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - scale_.Pixels(PageWidth)) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - scale_.Pixels(PageHeight)) / 2;
    SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Set only after the move: from here on WM_WINDOWPOSCHANGING refuses every change of position,
    // and would have refused this one too.
    placed_ = true;
}

void SettingsPageWindow::OnShow() {
    // Decoded while the page is open only: the 800 by 600 background and
    // the canvas are 4 MB that a clock which just shows the time never needs.
    if (!pictures_) pictures_ = LoadPagePictures(scale_);
    PlaceOnFirstShow();
    buttons_ = FlatButtons(scale_);
    // Copied straight into the look without RepaintButtons, since the whole canvas is marked stale
    // below anyway.
    look_.buttons = buttons_.States();
    focus_.reset();
    BOOL alwaysCues = FALSE;  // the user's choice to see focus rectangles always
    // If the system cannot be asked, the cues stay off until the keyboard is used.
    keyboardCues_ = SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &alwaysCues, 0) && alwaysCues;
    if (page_) page_->Fill();
    canvasStale_ = true;
}

void SettingsPageWindow::ShowSwitch(PageSwitch control, SwitchLook look) {
    // Nothing is drawn here: the look is recorded and its area invalidated, and the next Paint
    // composes it.
    look_.switches[static_cast<int>(control)] = look;
    RepaintArea(placeOf(SwitchPlace(control)));
    OnSwitchShown(control);
}

void SettingsPageWindow::SetEditText(PageEdit control, std::string_view text) {
    if (HWND box = edit(control)) SetWindowTextW(box, Widen(text).c_str());
}

std::string SettingsPageWindow::EditText(PageEdit control) const {
    HWND box = edit(control);
    if (!box) return {};
    // One more than the length, for the closing null that GetWindowTextW writes. "07:30" needs 6
    // characters; the call returns 5, and the string is cut back to that. The length asked for may
    // be too large, so the copied count decides.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

// The page may only be turning visible: the focus moves once it is.
void SettingsPageWindow::FocusEdit(PageEdit control) {
    // Stored at once, so that an activation arriving before the posted message also gives the
    // keyboard to this box.
    lastFocus_ = edit(control);
    PostMessageW(Handle(), RestoreFocusMessage, 0, 0);
}

std::optional<std::string> SettingsPageWindow::ChooseFile(FileChooser chooser) {
    const FileChooserText text = ChooserText(chooser);
    // A reference, so the assignment below updates the stored choice. The four choosers remember
    // separately, and a cancelled dialog leaves the old choice as it was.
    std::wstring& last = lastChoices_[static_cast<int>(chooser)];
    const std::optional<std::wstring> chosen = ChooseFileToOpen(Handle(), Widen(text.title), Widen(text.filter), last);
    if (!chosen) return std::nullopt;
    last = *chosen;
    return Narrow(last);
}

void SettingsPageWindow::HidePage() {
    if (GetCapture() == Handle()) ReleaseCapture();
    // Hidden before the pictures go, because Paint fills a page without pictures with the plain
    // button colour.
    Hide();
    pictures_.reset();
    canvas_ = Bitmap32{};
}

void SettingsPageWindow::RepaintArea(const PageRect& area) {
    canvasStale_ = true;
    const RECT r = rectOf(area);
    // No erasing, since the picture covers the area and a cleared background would flicker. The
    // canvas is composed whole, but only the invalid area reaches the screen.
    InvalidateRect(Handle(), &r, FALSE);
}

void SettingsPageWindow::RepaintButtons() {
    const auto states = buttons_.States();
    for (int i = 0; i < PageButtonCount; ++i) {
        // look_ holds the states last passed on for drawing, so only buttons that differ from it
        // are repainted.
        if (states[i] == look_.buttons[i]) continue;
        look_.buttons[i] = states[i];
        RepaintArea(placeOf(ButtonAt(static_cast<PageButton>(i)).place));
    }
}

void SettingsPageWindow::OnMouseDown(int x, int y, bool left) {
    // Any button toggles a switch, a double click twice: the window class
    // asks for no double clicks, so each press arrives as a press.
    if (const auto control = switchUnder(x, y, scale_); control && page_) page_->ToggleSwitch(*control);
    if (left && buttons_.LeftDown(x, y)) {
        // With the capture, the release reaches the page even when the mouse has left it.
        SetCapture(Handle());
        RepaintButtons();
    }
}

void SettingsPageWindow::OnMouseMove(int x, int y) {
    if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
        // A request is used up by one WM_MOUSELEAVE, which clears the flag so that the next move
        // asks again. If the request fails, the flag stays false and the next move retries.
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
    }
    if (buttons_.MouseMove(x, y)) RepaintButtons();
}

void SettingsPageWindow::OnLeftButtonUp(int x, int y) {
    if (!buttons_.Pressing()) return;
    // Must come before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED at once,
    // and a press still open then would be ended there without a click.
    const std::optional<PageButton> clicked = buttons_.LeftUp(x, y);
    if (GetCapture() == Handle()) ReleaseCapture();
    RepaintButtons();
    // Last, because a click can open a file dialog with its own message loop, or hide the page; by
    // now the button is up and marked for repainting.
    if (clicked && page_) page_->ClickButton(*clicked);
}

LRESULT CALLBACK SettingsPageWindow::EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* page = reinterpret_cast<SettingsPageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const int index = GetDlgCtrlID(window) - FirstEditId;
    // The index is checked before use, and a box without a stored procedure gets the default
    // handling.
    WNDPROC original = page && index >= 0 && index < PageEditCount ? page->editProcs_[index] : nullptr;
    if (!original) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_KEYDOWN:
        // True means the page has used the key, so the box never sees it.
        if (page->OnKey(wParam)) return 0;
        break;
    case WM_GETOBJECT:
        if (LRESULT object = page->AnswerEditObject(window, wParam, lParam)) return object;
        break;
    // The character is a message of its own, so swallowing the key press above does not hold it
    // back.
    case WM_CHAR:
        // Tab, Enter and Escape mean nothing in a box of one line; keep it from beeping.
        if (wParam == L'\t' || wParam == L'\r' || wParam == 27) return 0;
        break;
    case WM_SETFOCUS:
        // Noted for a click into a box as well as for the keyboard, so activation returns to the
        // right one. The message still goes on to the box, which needs it for its caret.
        page->lastFocus_ = window;
        page->OnEditFocused(window);
        break;
    default:
        break;
    }
    return CallWindowProcW(original, window, message, wParam, lParam);
}

LRESULT SettingsPageWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> handled = HandleAccessMessage(message, wParam, lParam)) return *handled;
    switch (message) {
    case WM_SHOWWINDOW:
        // A nonzero lParam means the system shows the page for another reason, such as its owner
        // being restored; filling it then would overwrite what the user has typed.
        if (wParam && lParam == 0) OnShow();
        break;
    case RestoreFocusMessage:
        // The page may have been hidden again between the posting and now.
        if (Visible() && lastFocus_) SetFocus(lastFocus_);
        return 0;
    case WM_ACTIVATE:
        // Back to the box that had the keyboard, not the window itself.
        if (LOWORD(wParam) != WA_INACTIVE && lastFocus_) {
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_CLOSE:  // Alt+F4 closes the page without saving, and drops its pictures as OK does
        HidePage();
        // Handled here so that the default, which destroys the window, does not run; ShowPage can
        // open the same window again.
        return 0;
    case WM_DPICHANGED:  // moved onto a monitor of another scale
        ApplyScale(HIWORD(wParam));
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    case WM_WINDOWPOSCHANGING:
        // Only the position is pinned; the size may still change, as ApplyScale needs.
        if (placed_) reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOMOVE;
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {  // a read-only edit box asks as a static
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, EditInk);
        SetBkColor(dc, EditGround);
        // The brush fills the box around the text, and the background colour set above fills
        // behind the letters; both are EditGround, so no seam shows.
        return reinterpret_cast<LRESULT>(editBrush_.Get());
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        OnMouseDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), message == WM_LBUTTONDOWN);
        if (message == WM_XBUTTONDOWN) return TRUE;
        return 0;
    case WM_MOUSEMOVE:
        // The signed macros matter while the mouse is captured: 10 pixels left of the page must
        // read as -10, not 65526.
        OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSELEAVE:
        trackingLeave_ = false;
        if (buttons_.MouseLeave()) RepaintButtons();
        return 0;
    case WM_LBUTTONUP:
        OnLeftButtonUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        // Capture taken away mid-press: the press ends without a click.
        if (buttons_.Pressing() && reinterpret_cast<HWND>(lParam) != Handle()) {
            // This point lies outside every button, so no button counts as clicked.
            buttons_.LeftUp(-1, -1);
            RepaintButtons();
        }
        return 0;
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

void SettingsPageWindow::Paint(HDC dc, const RECT& client) {
    if (!pictures_) {
        FillRect(dc, &client, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        return;
    }
    // A page that was merely uncovered is copied from the canvas again without composing it.
    if (canvasStale_ || canvas_.Empty()) {
        ComposePage(canvas_, *pictures_, look_);
        canvasStale_ = false;
    }
    PaintBitmap(dc, canvas_, 0, 0);
    // The rings go onto the window after the copy and not into canvas_, so the canvas never holds
    // an old ring that would have to be removed.
    DrawRings(dc);
}
