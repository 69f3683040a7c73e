// What the alarm message window does that needs no window: where it goes,
// what it says, and the steps of its fade.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gfx/bitmap32.h"
#include "gfx/display_scale.h"
#include "platform/screen_rect.h"

struct MessagePlace {
    int32_t Left = 0;
    int32_t Top = 0;
};

// 220 and 170 pixels (at 96 DPI, s times that at a scale s) inside the
// right and bottom edges of the whole monitor (not the work area), so the
// 200 by 150 window keeps 20 pixels clear.
MessagePlace AlarmMessagePlace(const ScreenRect& monitor, DisplayScale scale = DisplayScale{});

// The window at a scale: its size (its picture's), the box its time is
// centred in (a press there is no click) and the time's em in pixels.
struct MessageLayout {
    int width = 0;
    int height = 0;
    IntRect time;
    int fontPixels = 0;
};
MessageLayout AlarmMessageLayout(DisplayScale scale);

// "07:05" for hour 7, minute 5.
std::string AlarmMessageText(uint8_t hour, uint8_t minute);

// One fade step's orders for the window.
struct FadeStep {
    bool StopTimer = false;
    std::optional<uint8_t> Alpha;  // new whole-window opacity, when it changes
    bool BringToFront = false;
};

// Fades in over ten steps to 250 (never the full 255), then pushes the
// window to the front every tenth step until step 100, so that windows opened
// over it in those ten seconds do not bury it; the step after that switches
// the timer off.
class MessageFade {
public:
    // The window has just been shown, perhaps again while still fading: the
    // fade starts over from the first step.
    void Restart() { stepsTaken_ = 0; }

    // One event of the 100-millisecond fade timer.
    FadeStep Step();

private:
    int stepsTaken_ = 0;  // 0 to 100, since the window was last shown
};
