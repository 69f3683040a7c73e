// Moving the clock with the left or middle button. During a drag
// the clock window is out of sight and stays put while the frame window,
// showing the whole clock, follows the pointer; the release puts the clock
// window at the frame window's new place.
#pragma once

#include <cstdint>

#include "platform/busy_mark.h"
#include "platform/pump_wait.h"
#include "window/fade_and_drag_host.h"

// Who a press came from: the clock window outside the clock image, the
// frame window, or the clock image inside the clock window.
enum class PressSource { ClockWindow, FrameWindow, ClockImage };

// What a drag needs beyond the two windows.
class DragInput {
public:
    virtual ~DragInput() = default;
    virtual ScreenPoint Pointer() = 0;
    // The frame window takes the mouse for the drag, so the release comes
    // back even when the button is let go elsewhere.
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    virtual bool ButtonDown(MouseButton button) = 0;
};

class Drag {
public:
    // The window's new place goes to the settings' WindowLeft and WindowTop
    // (in memory only; the exit saves it). Waits for the mark go through pump.
    Drag(BusyMark& busy, MessagePump& pump, int32_t& windowLeft, int32_t& windowTop)
        : busy_(busy), pump_(pump), windowLeft_(windowLeft), windowTop_(windowTop) {}

    // x and y are in the clock window's client coordinates.
    void Press(FadeAndDragHost& windows, DragInput& input, PressSource source, MouseButton button, int x, int y);
    void Move(FadeAndDragHost& windows, DragInput& input);
    void Release(FadeAndDragHost& windows, DragInput& input);
    // The mouse capture went elsewhere (WM_CAPTURECHANGED, WM_CANCELMODE):
    // the release will never come, so its steps run now.
    void CaptureLost(FadeAndDragHost& windows, DragInput& input);

    bool Dragging() const { return dragging_; }

private:
    void StartDrag(FadeAndDragHost& windows, DragInput& input, MouseButton button, ScreenPoint pressed);

    BusyMark& busy_;
    MessagePump& pump_;
    bool dragging_ = false;
    int32_t& windowLeft_;
    int32_t& windowTop_;
    ScreenPoint grabFrame_;
    ScreenPoint grabPointer_;
};

