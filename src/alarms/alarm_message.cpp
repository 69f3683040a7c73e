/*
 * Works out plain values for the message window to act on; only the fade keeps state between
 * calls, its count of steps.
 */
#include "alarms/alarm_message.h"

#include "settings/clock_settings.h"

MessagePlace AlarmMessagePlace(const ScreenRect& monitor, DisplayScale scale) {
    return {monitor.right - scale.Pixels(220), monitor.bottom - scale.Pixels(170)};
}

MessageLayout AlarmMessageLayout(DisplayScale scale) {
    return {scale.Pixels(200), scale.Pixels(150), scale.Pixels(IntRect{64, 56, 64 + 81, 56 + 22}), scale.Pixels(19)};
}

std::string AlarmMessageText(uint8_t hour, uint8_t minute) {
    return TwoNumbersText(hour, minute);
}

FadeStep MessageFade::Step() {
    FadeStep step;
    if (stepsTaken_ >= 100) {
        step.stopTimer = true;
        return step;
    }
    ++stepsTaken_;
    // Step 1 gives 25 and step 10 gives 250; later steps leave alpha empty, so the window keeps
    // its opacity.
    if (stepsTaken_ <= 10) step.alpha = static_cast<uint8_t>(stepsTaken_ * 25);
    step.bringToFront = stepsTaken_ % 10 == 0;
    return step;
}

int SnoozeMinutesOf(MessageChoice choice) {
    for (const MessageMenuItem& item : MessageMenu)
        if (item.choice == choice) return item.snoozeMinutes;
    return 0;
}
