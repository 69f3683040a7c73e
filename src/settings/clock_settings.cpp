#include "settings/clock_settings.h"

void SetDefaults(ClockSettings& settings, int32_t screenWidth, int32_t screenHeight) {
    settings = ClockSettings{};
    settings.WindowLeft = CentredOffset(screenWidth, InitialWindowWidth);
    settings.WindowTop = CentredOffset(screenHeight, InitialWindowHeight);
}

void LimitAlarmTimes(ClockSettings& settings) {
    auto limitTime = [](auto& alarm) {
        if (alarm.Hour >= 24) alarm.Hour = 0;
        if (alarm.Minute >= 60) alarm.Minute = 0;
    };
    limitTime(settings.Recurrent);
    limitTime(settings.OneTime);
    if (settings.OneTime.Month >= 13) settings.OneTime.Month = 1;
    if (settings.OneTime.Day >= 32) settings.OneTime.Day = 1;
}

void LimitSmoothMotion(ClockSettings& settings) {
    if (!SmoothMotionOn(settings)) settings.SmoothMotion = 0;
}

void LimitSkinIndex(ClockSettings& settings) {
    settings.SkinIndex = ShownSkin(settings.SkinIndex);
}

void LimitSpareByte(ClockSettings& settings) {
    if (settings.SpareByte > 1) settings.SpareByte = 0;
}

void LimitWindowPlace(ClockSettings& settings) {
    if (settings.WindowLeft < 0) settings.WindowLeft = 0;
    if (settings.WindowTop < 0) settings.WindowTop = 0;
}

std::string TwoDigits(uint8_t number) {
    std::string text = std::to_string(number);
    return text.size() == 1 ? "0" + text : text;
}

std::string TwoNumbersText(uint8_t first, uint8_t second, std::string_view separator) {
    return TwoDigits(first) + std::string(separator) + TwoDigits(second);
}
