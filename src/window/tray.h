// The notification-area icon's portable part: its tooltip text and the
// press action that brings the clock back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/busy_mark.h"
#include "platform/pump_wait.h"
#include "settings/clock_settings.h"

// Three lines joined by CR LF: "Orlimo", the time of the tick's sample, and
// the recurrent alarm's time or "Alarm disabled".
std::string TrayTooltipText(const RecurrentAlarm& alarm, uint16_t hour, uint16_t minute);

// The tooltip as the shell last got it. The tick asks on every run, which
// with smooth motion is 16 times a second, but the text changes only with
// the minute or the alarm; handing the shell the same text again costs a
// round trip through the tray process each time.
class TrayTooltip {
public:
    // The text for this moment when it differs from what the shell shows,
    // nothing when the shell shows it already.
    std::optional<std::string> TextIfChanged(const RecurrentAlarm& alarm, uint16_t hour, uint16_t minute);

private:
    std::optional<std::string> shown_;
};

class TrayPressHost {
public:
    virtual ~TrayPressHost() = default;
    // Restores the clock window from minimised, shows it and brings the
    // program to the foreground.
    virtual void RestoreClockWindow() = 0;
};

// Restores the clock under the busy mark, waiting through pump while a drag
// holds it. False when the press came inside the tick's own run and was ignored.
bool RestoreFromTray(BusyMark& busy, MessagePump& pump, TrayPressHost& host);
