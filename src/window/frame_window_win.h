// The frame window: a borderless per-pixel-alpha window under the
// clock window that shows the frame image, or the whole clock during fades
// and drags. It paints nothing itself; a FramePicture sets what it shows.
#pragma once

#include <windows.h>

#include "gfx/bitmap32.h"
#include "platform/owned_handle_win.h"
#include "platform/window_win.h"
#include "window/fade_and_drag_host.h"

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

// A premultiplied picture of the frame window's size, held in a device
// context as the window takes it, so that it can be shown again at another
// constant alpha without being copied or converted again.
class FramePicture {
public:
    explicit FramePicture(const Bitmap32& picture);
    ~FramePicture();
    FramePicture(const FramePicture&) = delete;
    FramePicture& operator=(const FramePicture&) = delete;

    // The window shows the picture times the constant alpha, where it stands.
    void Show(HWND window, uint8_t alpha) const;

private:
    MemoryDc memory_;
    GdiObject<HBITMAP> dib_;  // selected into memory_ from the constructor to the destructor
    HGDIOBJ old_ = nullptr;
};
