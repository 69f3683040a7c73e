#include "window/tray.h"

#include "window/drag.h"

std::string TrayHintText(const RecurrentAlarm& alarm, uint16_t hour, uint16_t minute) {
    const std::string time = p013(static_cast<uint8_t>(hour)) + " : " + p013(static_cast<uint8_t>(minute));
    if (alarm.Enabled != 0)
        return "Orlimo\r\nTime    " + time + "\r\nAlarm  " + p013(alarm.Hour) + " : " + p013(alarm.Minute);
    return "Orlimo\r\nTime  " + time + "\r\nAlarm disabled";
}

bool RestoreFromTray(BusyMark& busy, TrayPressHost& host) {
    if (!WaitForBusyMark(busy, [&](int ms) { host.PumpWait(ms); })) return false;
    busy.holder = BusyHolder::TrayPress;
    host.RestoreMainWindow();
    busy.Clear();
    return true;
}
