#include "window/drag.h"

void Drag::Press(FadeAndDragHost& windows, DragInput& input, PressSource source, MouseButton button, int x,
                 int y) {
    // The pointer's place at the press, from the press itself: the drag may
    // start well after it (a wait for the mark, a slow hide), and the frame
    // keeps the offset to the pointer that it had at the press.
    const ScreenPoint origin = source == PressSource::FrameWindow ? windows.FramePlace() : windows.ClockPlace();
    StartDrag(windows, input, button, {origin.x + x, origin.y + y});
}

void Drag::StartDrag(FadeAndDragHost& windows, DragInput& input, MouseButton button, ScreenPoint pressed) {
    if (!WaitForBusyMark(busy_, pump_)) return;
    dragging_ = true;
    busy_.holder = BusyHolder::Drag;
    windows.ComposeFrameAndClock();
    windows.ShowComposite(255);
    // The clock window goes out of sight by its whole-window alpha, not by
    // hiding: it keeps the keyboard focus, and a hidden focus window costs
    // the frame window its mouse capture under Wine, which would end every
    // drag at its first move.
    windows.SetClockAlpha(true, 0);
    windows.ShowFrame();
    grabFrame_ = windows.FramePlace();
    grabPointer_ = pressed;
    input.CaptureMouse();
    // The release may have come and gone while the press waited.
    if (!input.ButtonDown(button)) Release(windows, input);
}

void Drag::Move(FadeAndDragHost& windows, DragInput& input) {
    if (!dragging_) return;
    const ScreenPoint pointer = input.Pointer();
    windows.MoveFrame({grabFrame_.x + pointer.x - grabPointer_.x, grabFrame_.y + pointer.y - grabPointer_.y});
}

void Drag::Release(FadeAndDragHost& windows, DragInput& input) {
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (wasDragging) input.ReleaseMouse();
    const ScreenPoint place = windows.FramePlace();
    windows.MoveClock(place);
    windowLeft_ = place.x;
    windowTop_ = place.y;
    windows.SetClockAlpha(false, 255);
    windows.ShowClock();
    windows.BringClockToFront();
    windows.ShowPlainFrame(255);
    // Only the drag's own mark: a stray release inside the tick's run must
    // not clear the mark under the tick.
    if (busy_.holder == BusyHolder::Drag) busy_.Clear();
}

void Drag::CaptureLost(FadeAndDragHost& windows, DragInput& input) {
    if (dragging_) Release(windows, input);
}
