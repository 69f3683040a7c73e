// The two windows of the clock as the fades, the drag and the placement
// commands see them: the colour-key clock window ("main") and the
// per-pixel-alpha frame window under it ("frame").
#pragma once

#include <cstdint>

struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

enum class MouseButton { Left, Middle, Right };

class ClockWindows {
public:
    virtual ~ClockWindows() = default;

    // Builds the composite: the frame image with the clock window's current
    // pixels over it, kept for ShowComposite.
    virtual void ComposeClockImage() = 0;
    // The frame window shows the composite at this constant alpha. A fade's
    // steps reuse one composite and change only the alpha.
    virtual void ShowComposite(uint8_t alpha) = 0;
    // The frame window shows the plain frame image at this alpha; the
    // composite is no longer needed.
    virtual void ShowFrameBitmap(uint8_t alpha) = 0;

    // The clock window's whole-window alpha, on with a value or off.
    virtual void SetMainAlpha(bool on, uint8_t value) = 0;
    // Shows the clock window and makes it the active window.
    virtual void ShowMain() = 0;
    virtual void HideMain() = 0;
    virtual void BringMainToFront() = 0;
    virtual void ShowFrame() = 0;
    virtual void BringFrameToFront() = 0;
    virtual ScreenPoint MainPlace() = 0;
    virtual ScreenPoint FramePlace() = 0;
    virtual void MoveMain(ScreenPoint place) = 0;
    virtual void MoveFrame(ScreenPoint place) = 0;

    // Dispatches every pending window message once.
    virtual void DispatchPending() = 0;
    // Sleeps without dispatching anything.
    virtual void Sleep(unsigned milliseconds) = 0;
    // Milliseconds on a clock that does not jump.
    virtual uint64_t Milliseconds() = 0;
};
