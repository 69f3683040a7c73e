#include "window/fades.h"

namespace {

// numerator / denominator rounded to nearest, halves to the even neighbour.
int roundHalfEven(int numerator, int denominator) {
    const int whole = numerator / denominator;
    const int twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && whole % 2 != 0)) return whole + 1;
    return whole;
}

uint8_t heldToByte(int value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

unsigned stepSleep(int duration, int steps) { return duration > 0 ? static_cast<unsigned>(duration / steps) : 0; }

}  // namespace

uint8_t FadeInAlpha(int step) { return heldToByte(roundHalfEven(51 * step, 4)); }

uint8_t FadeOutAlpha(int step) { return heldToByte(255 - roundHalfEven(51 * step, 8)); }

void FadeInClock(ClockWindows& windows, int duration) {
    windows.SetMainAlpha(true, 0);
    windows.ShowFrame();
    // Unseen at alpha 0, so no reason to take the focus from anyone yet.
    windows.ShowMain(false);
    windows.DispatchPending();
    windows.ComposeClockImage();
    windows.ShowComposite(0);
    windows.HideMain();
    windows.SetMainAlpha(false, 255);
    windows.DispatchPending();
    const unsigned sleep = stepSleep(duration, FadeInSteps);
    for (int step = 1; step <= FadeInSteps; ++step) {
        windows.ShowComposite(FadeInAlpha(step));
        windows.Sleep(sleep);
    }
    windows.ShowMain(true);
    windows.ShowFrameBitmap(255);
}

void FadeOutClock(ClockWindows& windows, int duration) {
    windows.BringMainToFront();
    windows.ComposeClockImage();
    windows.ShowComposite(255);
    windows.HideMain();
    const unsigned sleep = stepSleep(duration, FadeOutSteps);
    for (int step = 1; step <= FadeOutSteps; ++step) {
        windows.ShowComposite(FadeOutAlpha(step));
        windows.Sleep(sleep);
    }
    windows.ShowFrameBitmap(0);
}
