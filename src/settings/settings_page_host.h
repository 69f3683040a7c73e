// What the settings page needs of the main window: the settings record, the
// two saves, the start-with-Windows entry, the info panel and the red hand.
#pragma once

#include "settings/clock_settings.h"

class SettingsPageHost {
public:
    virtual ~SettingsPageHost() = default;
    virtual ClockSettings& Settings() = 0;
    // Writes the path file.
    virtual void SaveAlarmPaths() = 0;
    // Writes the settings file.
    virtual void SaveSettings() = 0;
    // The start-with-Windows entry follows StartWithWindows.
    virtual void ApplyStartWithWindows() = 0;
    // Redraws the info panel.
    virtual void RedrawInfoPanel() = 0;
    // Shows or hides the second hand and its shadow (scene layers 6 and 7) at once.
    virtual void ShowSecondHand(bool visible) = 0;
    // The screen's pixels per inch, measured at start-up.
    virtual int PixelsPerInch() const = 0;
};
