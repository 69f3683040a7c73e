/*
 * Fills the settings record with its defaults and brings loaded values back into range, mostly by
 * resetting a bad value to a fixed one, not to the nearest limit. Each limit changes only its own
 * fields, so their order does not matter.
 */
#include "settings/clock_settings.h"

void SetDefaults(ClockSettings& settings, int32_t screenWidth, int32_t screenHeight) {
    settings = ClockSettings{};
    // On a 1920 by 1080 screen this gives left (1920 - 334) / 2 = 793 and top (1080 - 494) / 2 =
    // 293.
    settings.windowLeft = CentredOffset(screenWidth, InitialWindowWidth);
    settings.windowTop = CentredOffset(screenHeight, InitialWindowHeight);
}

void LimitAlarmTimes(ClockSettings& settings) {
    // Generic because the two alarm types share no base, only the field names. Hour 24 becomes 0,
    // not 23.
    auto limitTime = [](auto& alarm) {
        if (alarm.hour >= 24) alarm.hour = 0;
        if (alarm.minute >= 60) alarm.minute = 0;
    };
    limitTime(settings.recurrent);
    limitTime(settings.oneTime);
    // Only the upper end is limited: 13 becomes 1, while 0 stays and matches no month.
    if (settings.oneTime.month >= 13) settings.oneTime.month = 1;
    if (settings.oneTime.day >= 32) settings.oneTime.day = 1;
}

void LimitSmoothMotion(ClockSettings& settings) {
    if (!SmoothMotionOn(settings)) settings.smoothMotion = 0;
}

void LimitSkinIndex(ClockSettings& settings) {
    settings.skinIndex = ShownSkin(settings.skinIndex);
}

void LimitSpareByte(ClockSettings& settings) {
    if (settings.spareByte > 1) settings.spareByte = 0;
}

void LimitWindowPlace(ClockSettings& settings) {
    // Each coordinate is limited alone: (-50, 200) becomes (0, 200). There is no upper limit here.
    if (settings.windowLeft < 0) settings.windowLeft = 0;
    if (settings.windowTop < 0) settings.windowTop = 0;
}

std::string TwoDigits(uint8_t number) {
    // std::to_string sees the byte as a number, not a character: 7 gives "7", then "07".
    std::string text = std::to_string(number);
    return text.size() == 1 ? "0" + text : text;
}

std::string TwoNumbersText(uint8_t first, uint8_t second, std::string_view separator) {
    return TwoDigits(first) + std::string(separator) + TwoDigits(second);
}
