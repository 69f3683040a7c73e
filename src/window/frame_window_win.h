// The frame window: a borderless per-pixel-alpha window under the
// clock window that shows the frame image, or the whole clock during fades
// and drags. It paints nothing itself; UpdateFrameWindow sets its picture.
#pragma once

#include <windows.h>

#include "gfx/bitmap32.h"
#include "platform/window_win.h"
#include "window/clock_windows.h"

// Where the frame window's mouse goes: the clock window's handlers.
class FrameMouse {
public:
    virtual ~FrameMouse() = default;
    virtual void FrameMouseDown(MouseButton button, int x, int y) = 0;
    virtual void FrameMouseMove() = 0;
    virtual void FrameMouseUp() = 0;
    virtual void FrameCaptureLost() = 0;
};

class FrameWindow : public Window {
public:
    explicit FrameWindow(FrameMouse& mouse) : mouse_(mouse) {}

    // Hidden, at the clock window's place and size, in the topmost band when
    // the clock window is. Owned by the application window and a tool
    // window: it never gets a taskbar button.
    bool Create(const RECT& bounds, bool topmost);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC, const RECT&) override {}

private:
    FrameMouse& mouse_;
};

// UpdateFrameWindow: the window shows the premultiplied picture (the
// window's size) times the constant alpha, where it stands.
void UpdateFrameWindow(HWND window, const Bitmap32& picture, uint8_t alpha);
