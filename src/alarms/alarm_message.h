// What the alarm message window does that needs no window: where it goes,
// what it says, and the steps of its fade.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/bitmap32.h"
#include "gfx/display_scale.h"
#include "platform/screen_rect.h"

struct MessagePlace {
    int32_t left = 0;
    int32_t top = 0;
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

// What the message's popup menu (a right click, the menu key or Shift+F10)
// offers for the alarms it shows.
enum class MessageChoice : uint8_t { None, Snooze5, Snooze10, Snooze15, Snooze30, Dismiss };

struct MessageMenuItem {
    MessageChoice choice;
    std::string_view caption;
    int snoozeMinutes;  // 0 for "Dismiss"
};

// The menu in its order; a separator stands before "Dismiss".
inline constexpr std::array<MessageMenuItem, 5> MessageMenu{{
    {MessageChoice::Snooze5, "Snooze 5 minutes", 5},
    {MessageChoice::Snooze10, "Snooze 10 minutes", 10},
    {MessageChoice::Snooze15, "Snooze 15 minutes", 15},
    {MessageChoice::Snooze30, "Snooze 30 minutes", 30},
    {MessageChoice::Dismiss, "Dismiss", 0},
}};

// The snooze's minutes of a choice; 0 for "Dismiss" and for none.
int SnoozeMinutesOf(MessageChoice choice);

// One fade step's orders for the window.
struct FadeStep {
    bool stopTimer = false;
    std::optional<uint8_t> alpha;  // new whole-window opacity, when it changes
    bool bringToFront = false;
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
