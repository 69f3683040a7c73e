// The clock on the desktop: the frame window under the clock window, the
// whole clock as one picture for the fades and the drag, the mouse, the
// corner commands and "Stay on top".
#include "app/form1_win.h"

#include <windowsx.h>

#include "alarms/alarm_message_win.h"
#include "app/clock_image_win.h"
#include "platform/message_pump_win.h"
#include "platform/wide_text_win.h"
#include "settings/settings_page_win.h"
#include "window/composite.h"
#include "window/frame_file_size.h"
#include "window/frame_files_win.h"
#include "window/mouse_routing.h"

namespace {

// Outer bounds in screen coordinates. The zeroed start means a failed call gives an empty
// rectangle at the origin instead of random numbers.
RECT windowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

}  // namespace

// Start-up from the frame file check to the hidden frame window. False
// ends the start quietly (any message has been shown already).
bool ClockWindow::CreateFrameWindow() {
    // The order of the steps matters: the length test comes before loading, and each failure
    // returns before PF is set, so the frame methods below find a null PF and do nothing.
    const std::wstring path = ProgramFolder + L"orm.pro";
    if (!FrameFileLengthAccepted(FrameFileLength(path), ExpectedFrameFileSize)) return false;
    FrameFilesWin files(Handle());
    auto frame = LoadFrameImage(Narrow(path), files);
    if (!frame) return false;
    FrameBitmap = std::move(*frame);
    // The clock window takes the size of the frame image first, because the frame window is
    // created from this window's rectangle a few lines down.
    SetWindowPos(Handle(), nullptr, 0, 0, FrameBitmap.Width(), FrameBitmap.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FrameMouse& mouse = *this;
    PF = std::make_unique<FrameWindow>(mouse);
    // Read from the window's own style, since the stay-on-top setting may have been applied while
    // loading, before a frame window existed to receive it.
    const bool topmost = (GetWindowLongPtrW(Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    return PF->Create(windowRect(Handle()), topmost);
}

// What this window paints, key colour included, drawn straight into a
// bitmap: it does not depend on the window being visible or opaque.
Bitmap32 ClockWindow::ReadOwnPixels() {
    RECT client{};
    GetClientRect(Handle(), &client);
    Bitmap32 pixels(client.right, client.bottom);
    // A client area without pixels ends here, before any GDI object is made that would need
    // freeing.
    if (pixels.Empty()) return pixels;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = client.right;
    // The negative height asks for a top-down bitmap, so row 0 in memory is the top row and
    // matches pixels.Row(0). A positive height would turn the picture upside down.
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(Handle());
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib && bits) {
        HGDIOBJ old = SelectObject(memory, dib);
        Paint(memory, client);
        // GDI may still hold drawing calls in a batch. They must be finished before the memory is
        // read directly.
        GdiFlush();
        // Rows of a 24-bit DIB are padded to a multiple of 4 bytes: a width of 101 gives 303
        // bytes, plus 3 is 306, rounded down to 304.
        const size_t stride = (static_cast<size_t>(client.right) * 3 + 3) & ~size_t{3};
        for (int y = 0; y < client.bottom; ++y) {
            const uint8_t* in = static_cast<const uint8_t*>(bits) + stride * y;
            Color32* out = pixels.Row(y);
            // The source has three bytes a pixel, in the order blue, green, red, and no alpha, so
            // each pixel is made fully opaque here.
            for (int x = 0; x < client.right; ++x, in += 3) out[x] = {in[0], in[1], in[2], 255};
        }
        // The bitmap must be out of the device context before it is deleted; GDI does not delete a
        // selected bitmap.
        SelectObject(memory, old);
    }
    if (dib) DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(Handle(), screen);
    return pixels;
}

// The leading :: picks the free function of the same name; without it the member would hide that
// function.
Bitmap32 ClockWindow::ComposeClockImage() { return ::ComposeClockImage(FrameBitmap, ReadOwnPixels()); }

void ClockWindow::ShowInFrame(const Bitmap32& image, uint8_t alpha) {
    if (PF) UpdateFrameWindow(PF->Handle(), image, alpha);
}

void ClockWindow::ShowFrameBitmap(uint8_t alpha) { ShowInFrame(FrameBitmap, alpha); }

// The colour key is kept in both cases. With on false the alpha flag is left out and Windows
// ignores value.
void ClockWindow::SetMainAlpha(bool on, uint8_t value) {
    SetLayeredWindowAttributes(Handle(), ColorKey, value, LWA_COLORKEY | (on ? LWA_ALPHA : 0));
}

void ClockWindow::ShowMain(bool activate) { ShowWindow(Handle(), activate ? SW_SHOW : SW_SHOWNA); }

void ClockWindow::HideMain() { Hide(); }

// Raises the window within its own group, topmost or normal, without taking the focus. If both
// windows are in the same group, the one raised last lies above the other.
void ClockWindow::BringMainToFront() {
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ClockWindow::ShowFrame() {
    if (PF) ShowWindow(PF->Handle(), SW_SHOWNA);
}

void ClockWindow::BringFrameToFront() {
    if (PF) SetWindowPos(PF->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

ScreenPoint ClockWindow::MainPlace() {
    const RECT r = windowRect(Handle());
    return {r.left, r.top};
}

// Without a frame window the clock window's place stands in, so callers need no special case.
ScreenPoint ClockWindow::FramePlace() {
    if (!PF) return MainPlace();
    const RECT r = windowRect(PF->Handle());
    return {r.left, r.top};
}

void ClockWindow::MoveMain(ScreenPoint place) {
    SetWindowPos(Handle(), nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ClockWindow::MoveFrame(ScreenPoint place) {
    if (PF)
        SetWindowPos(PF->Handle(), nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ClockWindow::DispatchPending() { ProcessMessages(); }

// Blocks the thread, so no messages are handled meanwhile; DispatchPending is the separate step
// for those. The :: reaches the Windows function instead of calling this method again.
void ClockWindow::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

ScreenPoint ClockWindow::Pointer() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

// The capture goes to the frame window, not this one, so moves and releases during a drag arrive
// through the Frame handlers even with the pointer outside both windows.
void ClockWindow::CaptureMouse() {
    if (PF) SetCapture(PF->Handle());
}

// Released only while the frame window holds it, so a capture taken by another window of this
// thread is left alone.
void ClockWindow::ReleaseMouse() {
    if (PF && GetCapture() == PF->Handle()) ReleaseCapture();
}

bool ClockWindow::ButtonDown(MouseButton button) {
    const int key = button == MouseButton::Left ? VK_LBUTTON : button == MouseButton::Middle ? VK_MBUTTON : VK_RBUTTON;
    // The high bit means the button is down. GetKeyState follows the messages already taken from
    // the queue, so the answer changes only as the thread reads its input.
    return (GetKeyState(key) & 0x8000) != 0;
}

bool ClockWindow::PageOrAlarmVisible() {
    return (Form2 && Form2->Visible()) || (Form3 && Form3->Visible());
}

// Presses on either window meet here after routing. The object is passed twice because it plays
// two roles for the drag: the windows, and the source of mouse input.
void ClockWindow::MouseDown(PressSource sender, MouseButton button, int x, int y) {
    drag_.Press(*this, *this, sender, button, x, y);
}

void ClockWindow::FrameMouseDown(MouseButton button, int x, int y) {
    const RoutedPress press = RouteFramePress(x, y);
    MouseDown(press.sender, button, press.x, press.y);
}

void ClockWindow::FrameMouseMove() { drag_.Move(*this, *this); }

void ClockWindow::FrameMouseUp() { drag_.Release(*this, *this); }

void ClockWindow::FrameCaptureLost() { drag_.CaptureLost(*this, *this); }

// Both windows get the same place, so they stay aligned. Nothing is saved here;
// SavePlaceAndSettings later reads the place from the window itself.
void ClockWindow::CornerClick(Corner corner) {
    const RECT r = windowRect(Handle());
    const ScreenPoint place = CornerPlace(corner, ScreenWidth, ScreenHeight, r.right - r.left, r.bottom - r.top);
    MoveFrame(place);
    MoveMain(place);
}

void ClockWindow::SetTopmost(HWND window, bool on) {
    SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Flips the setting between 0 and 1. The frame window changes group first and the clock window
// second, which leaves the clock above its frame.
void ClockWindow::Stay1Click() {
    settings_.StayOnTop ^= 1;
    const bool on = settings_.StayOnTop != 0;
    PopupMenu1.CheckStayOnTop(on);
    if (PF) SetTopmost(PF->Handle(), on);
    SetTopmost(Handle(), on);
    SaveSettings();
}

bool ClockWindow::HandleDesktopMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        // The macros keep the sign of the coordinates, which can be negative while the mouse is
        // captured.
        const RoutedPress press = RouteClockWindowPress(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        const MouseButton button = message == WM_LBUTTONDOWN   ? MouseButton::Left
                                   : message == WM_MBUTTONDOWN ? MouseButton::Middle
                                                               : MouseButton::Right;
        MouseDown(press.sender, button, press.x, press.y);
        return true;
    }
    case WM_MOUSEMOVE:
        drag_.Move(*this, *this);
        return true;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
        drag_.Release(*this, *this);
        return true;
    // The drag is ended first, then the base class gets the message for its own handling.
    case WM_CANCELMODE:
        drag_.CaptureLost(*this, *this);
        result = Window::HandleMessage(message, wParam, lParam);
        return true;
    default:
        return HandleTrayAndMenuMessage(message, wParam, lParam, result);
    }
}
