// What the fades and the drag need from the two windows of the clock: the
// colour-keyed clock window and the per-pixel-alpha frame window under it,
// and a clock and a sleep of their own so that the tests can fake time.
#pragma once

#include <cstdint>

struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

enum class MouseButton { Left, Middle, Right };

class FadeAndDragHost {
public:
    virtual ~FadeAndDragHost() = default;

    // Builds the composite: the frame image with the clock window's current
    // pixels over it, kept for ShowComposite.
    virtual void ComposeFrameAndClock() = 0;
    // The frame window shows the composite at this constant alpha. A fade's
    // steps reuse one composite and change only the alpha.
    virtual void ShowComposite(uint8_t alpha) = 0;
    // The frame window shows the plain frame image at this alpha; the
    // composite is no longer needed.
    virtual void ShowPlainFrame(uint8_t alpha) = 0;

    // The clock window's whole-window alpha, on with a value or off.
    virtual void SetClockAlpha(bool on, uint8_t value) = 0;
    // Shows the clock window and makes it the active window.
    virtual void ShowClock() = 0;
    virtual void HideClock() = 0;
    virtual void BringClockToFront() = 0;
    virtual void ShowFrame() = 0;
    virtual void BringFrameToFront() = 0;
    virtual ScreenPoint ClockPlace() = 0;
    virtual ScreenPoint FramePlace() = 0;
    virtual void MoveClock(ScreenPoint place) = 0;
    virtual void MoveFrame(ScreenPoint place) = 0;

    // Dispatches every pending window message once.
    virtual void DispatchPending() = 0;
    // Sleeps without dispatching anything.
    virtual void Sleep(unsigned milliseconds) = 0;
    // Milliseconds on a clock that does not jump.
    virtual uint64_t Milliseconds() = 0;
};
