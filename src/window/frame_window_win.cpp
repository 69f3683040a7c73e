/*
 * Runs the layered window under the clock and the pictures it shows. Mouse messages are passed to
 * the FrameMouse handlers, and a close request goes to the application instead of closing this
 * window. A FramePicture copies its bitmap into a device context once, and each Show hands that
 * same context to the system with another constant alpha.
 */
#include "window/frame_window_win.h"

#include <windowsx.h>

#include "platform/dib_win.h"
#include "platform/window_class_names.h"
#include "window/application_window_win.h"

bool FrameWindow::Create(const RECT& bounds, bool topmost) {
    // Not owned by the clock window: an owned window always lies above its owner.
    return CreateTopLevel({.className = FrameWindowClass,
                       .caption = L"Orlimo",
                       .style = WS_POPUP,
                       .exStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | (topmost ? WS_EX_TOPMOST : 0u),
                       .bounds = bounds,
                       .owner = ApplicationWindow()});
}

LRESULT FrameWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        // The GET_X_LPARAM and GET_Y_LPARAM macros keep the sign; LOWORD would turn a coordinate
        // of -1 into 65535.
        mouse_.FrameMouseDown(MouseButton::Left, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MBUTTONDOWN:
        mouse_.FrameMouseDown(MouseButton::Middle, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        mouse_.FrameMouseDown(MouseButton::Right, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSEMOVE:
        mouse_.FrameMouseMove();
        return 0;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
        mouse_.FrameMouseUp();
        return 0;
    case WM_CAPTURECHANGED:
        // lParam is the window gaining the capture, so taking it ourselves is no loss.
        // ReleaseCapture also sends this message, with a null window, so FrameCaptureLost runs
        // after an ordinary release too and must tolerate that.
        if (reinterpret_cast<HWND>(lParam) != Handle()) mouse_.FrameCaptureLost();
        return 0;
    case WM_CANCELMODE:
        mouse_.FrameCaptureLost();
        break;
    case WM_CLOSE:  // only the clock window decides about closing
        RequestApplicationClose();
        return 0;
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

FramePicture::FramePicture(const Bitmap32& picture) {
    // After an early return old_ stays null, and Show then does nothing.
    if (picture.Empty()) return;
    const BITMAPINFO info = TopDownBitmapInfo(picture.Width(), picture.Height());
    void* bits = nullptr;
    memory_.Reset(CreateCompatibleDC(nullptr));
    dib_.Reset(CreateDIBSection(memory_.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dib_ || !bits) return;
    // Rows of four-byte pixels need no padding, so one copy moves the whole picture: 200 by 100
    // pixels is 80000 bytes. The DIB section owns the memory behind bits.
    CopyMemory(bits, picture.Bytes(), static_cast<size_t>(picture.Width()) * picture.Height() * 4);
    old_ = SelectObject(memory_.Get(), dib_.Get());
}

// The picture leaves the device context before the members delete both.
FramePicture::~FramePicture() {
    if (old_) SelectObject(memory_.Get(), old_);
}

void FramePicture::Show(HWND window, uint8_t alpha) const {
    if (!window || !old_) return;
    // UpdateLayeredWindow fails on a window without this style; the other style bits are kept.
    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
    RECT place;
    GetWindowRect(window, &place);
    POINT destination{place.left, place.top};
    // Passing the window's present place and size means that the call changes the picture alone.
    SIZE size{place.right - place.left, place.bottom - place.top};
    POINT source{0, 0};
    // AC_SRC_ALPHA expects premultiplied colours. The constant alpha multiplies each pixel's own:
    // 128 under a constant 128 shows at about 64.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    const ScreenDc screen(GetDC(nullptr));
    UpdateLayeredWindow(window, screen.Get(), &destination, &size, memory_.Get(), &source, 0, &blend, ULW_ALPHA);
}
