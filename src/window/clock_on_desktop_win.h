// The clock on the desktop as two windows: the colour-keyed clock window
// with the clock image, and under it the per-pixel-alpha frame window with
// the soft frame, which shows the whole clock alone while it fades or is
// dragged. Owns the frame image and window, the fades, the drag, and the
// corner and stay-on-top commands.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gfx/bitmap32.h"
#include "platform/busy_mark.h"
#include "platform/pump_wait.h"
#include "platform/screen_rect.h"
#include "window/clock_image_place.h"
#include "window/fade_and_drag_host.h"
#include "window/display_geometry.h"
#include "window/drag.h"
#include "window/frame_image.h"
#include "window/frame_window_win.h"
#include "window/mouse_routing.h"
#include "window/placement_commands.h"

// What the two windows need from the program around them.
class ClockOnDesktopOwner {
public:
    virtual ~ClockOnDesktopOwner() = default;
    // The clock image the clock window shows (at clockImage in it); none
    // before the scene is built.
    virtual const Bitmap32* ClockImage() = 0;
    // While the settings page or the alarm message is open, a right press on
    // the clock image also brings the clock to the front.
    virtual bool PageOrAlarmVisible() = 0;
    virtual void OpenMenuAt(ScreenPoint place) = 0;
};

class ClockOnDesktop : private FadeAndDragHost, private DragInput, private FrameMouse {
public:
    // A drag's new place goes to windowLeft and windowTop.
    ClockOnDesktop(ClockOnDesktopOwner& owner, BusyMark& busy, MessagePump& pump, int32_t& windowLeft,
                   int32_t& windowTop)
        : owner_(owner), pump_(pump), drag_(busy, pump, windowLeft, windowTop) {}

    // The clock window, as soon as it exists.
    void Attach(HWND clockWindow) { clock_ = clockWindow; }

    // Checks and loads the frame image beside the program for the
    // geometry's scale, sizes the clock window to it and creates the hidden
    // frame window. False ends the start quietly: any message has been
    // shown already.
    bool CreateFrame(const std::wstring& programFolder, const DisplayGeometry& geometry);
    // Both windows at another scale, at this place and size: the frame
    // picture for it is loaded first, and when it cannot be, nothing changes
    // (false; the user has been told why).
    bool ChangeScale(const std::wstring& programFolder, const DisplayGeometry& geometry, const ScreenRect& window);

    // The whole clock fading in over 200 ms; underWay runs once its first
    // step is on the screen.
    void FadeIn(const std::function<void()>& underWay);
    // The whole clock fading out over 200 ms, when it is on the screen.
    void FadeOut();

    // Both windows flush with two edges of this monitor.
    void MoveToCorner(Corner corner, const ScreenRect& monitor);
    // Both windows to this place.
    void MoveTo(ScreenPoint place);
    // Both windows in or out of the topmost band.
    void SetStayOnTop(bool on);

    // The clock window's mouse, in its client coordinates.
    void PressOnClockWindow(MouseButton button, int x, int y);
    void MouseMoved();
    void MouseReleased();
    void CaptureLost();

private:
    // FadeAndDragHost
    void ComposeFrameAndClock() override;
    void ShowComposite(uint8_t alpha) override;
    void ShowPlainFrame(uint8_t alpha) override;
    void SetClockAlpha(bool on, uint8_t value) override;
    void ShowClock() override;
    void HideClock() override;
    void BringClockToFront() override;
    void ShowFrame() override;
    void BringFrameToFront() override;
    ScreenPoint ClockPlace() override;
    ScreenPoint FramePlace() override;
    void MoveClock(ScreenPoint place) override;
    void MoveFrame(ScreenPoint place) override;
    void DispatchPending() override;
    void Sleep(unsigned milliseconds) override;
    uint64_t Milliseconds() override;

    // DragInput
    ScreenPoint Pointer() override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    bool ButtonDown(MouseButton button) override;

    // A right press opens the menu; the other buttons go to the drag.
    void Press(const RoutedPress& press, MouseButton button);

    // FrameMouse: the frame window's presses go to the same drag.
    void FrameMouseDown(MouseButton button, int x, int y) override;
    void FrameMouseMove() override { MouseMoved(); }
    void FrameMouseUp() override { MouseReleased(); }
    void FrameCaptureLost() override { CaptureLost(); }

    ClockOnDesktopOwner& owner_;
    MessagePump& pump_;
    HWND clock_ = nullptr;
    IntRect clockImage_ = NormalClockImage;  // in the clock window, at the scale shown
    std::optional<StoredFramePicture> framePicture_;
    // While the clock fades in: the decoded frame, then the picture the
    // frame window rests on after.
    std::optional<Bitmap32> fadeFrame_;
    std::unique_ptr<FramePicture> restPicture_;
    // Only while a fade or a drag shows the whole clock.
    std::unique_ptr<FramePicture> composite_;
    std::unique_ptr<FrameWindow> frame_;
    Drag drag_;
};
