/*
 * Plays the clock's fades by stepping one composite through changing alphas on the frame window
 * while the clock window is hidden. Each fade composes once, hands the shared step loop its alpha
 * curve and ends by putting the plain frame back. The order of showing and hiding keeps one whole
 * clock on screen at every handover.
 */
#include "window/fades.h"

#include "gfx/round_half_even.h"

namespace {

uint8_t heldToByte(int value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

// Whole milliseconds per step: 500 over 40 steps gives 12, so the fade takes about 480. A duration
// of zero or less gives 0, and the steps run without sleeping.
unsigned stepSleep(int duration, int steps) { return duration > 0 ? static_cast<unsigned>(duration / steps) : 0; }

// Shows each step's alpha, then sleeps until that step's beat has passed.
template <typename AlphaOf>
void runSteps(FadeAndDragHost& windows, int steps, unsigned beat, AlphaOf alphaOf,
              const std::function<void()>& underWay = {}) {
    const uint64_t begin = windows.Milliseconds();
    for (int step = 1; step <= steps; ++step) {
        windows.ShowComposite(alphaOf(step));
        if (step == 1 && underWay) underWay();
        // Counted from the start of the fade, not from the previous step, so a late step shortens
        // the next sleeps instead of delaying the whole fade.
        const uint64_t due = begin + uint64_t{beat} * static_cast<unsigned>(step);
        const uint64_t now = windows.Milliseconds();
        if (due > now) windows.Sleep(static_cast<unsigned>(due - now));
    }
}

}  // namespace

// Step 2 is 102 / 4 = 25.5, which goes to the even 26.
uint8_t FadeInAlpha(int step) { return heldToByte(RoundHalfEven(51 * step, 4)); }

uint8_t FadeOutAlpha(int step) { return heldToByte(255 - RoundHalfEven(51 * step, 8)); }

void FadeInClock(FadeAndDragHost& windows, int duration, const std::function<void()>& underWay) {
    // The composite is drawn in memory, so the clock window stays hidden
    // until the fade is over.
    windows.ComposeFrameAndClock();
    // Alpha 0 is set before the window is shown, so nothing flashes up ahead of the first step.
    windows.ShowComposite(0);
    windows.ShowFrame();
    windows.DispatchPending();
    runSteps(windows, FadeInSteps, stepSleep(duration, FadeInSteps), FadeInAlpha, underWay);
    windows.ShowClock();
    windows.ShowPlainFrame(255);
}

void FadeOutClock(FadeAndDragHost& windows, int duration) {
    windows.BringClockToFront();
    windows.ComposeFrameAndClock();
    windows.ShowComposite(255);
    // The opaque composite already stands in for the clock window here, and its pixels have been
    // taken.
    windows.HideClock();
    runSteps(windows, FadeOutSteps, stepSleep(duration, FadeOutSteps), FadeOutAlpha);
    windows.ShowPlainFrame(0);
}
