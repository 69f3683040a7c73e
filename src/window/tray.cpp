/*
 * Builds the tray icon's tooltip text, passes it on only when it differs from the last one, and
 * restores the clock window while holding the busy mark.
 */
#include "window/tray.h"

std::string TrayTooltipText(const RecurrentAlarm& alarm, uint16_t hour, uint16_t minute) {
    const std::string time = TwoNumbersText(static_cast<uint8_t>(hour), static_cast<uint8_t>(minute), " : ");
    if (alarm.enabled != 0)
        return "Orlimo\r\nTime    " + time + "\r\nAlarm  " + TwoNumbersText(alarm.hour, alarm.minute, " : ");
    return "Orlimo\r\nTime  " + time + "\r\nAlarm disabled";
}

std::optional<std::string> TrayTooltip::TextIfChanged(const RecurrentAlarm& alarm, uint16_t hour, uint16_t minute) {
    std::string text = TrayTooltipText(alarm, hour, minute);
    if (shown_ == text) return std::nullopt;
    shown_ = text;
    return text;
}

bool RestoreFromTray(BusyMark& busy, MessagePump& pump, TrayPressHost& host) {
    // Returning here leaves the mark untouched; it is set and cleared only once the wait succeeds.
    if (!WaitForBusyMark(busy, pump)) return false;
    busy.holder = BusyHolder::TrayPress;
    host.RestoreClockWindow();
    busy.Clear();
    return true;
}
