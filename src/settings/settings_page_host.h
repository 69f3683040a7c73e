// What the settings page needs of the main window: the settings record, the
// two saves, the start-with-Windows entry, the info panel and the second hand.
#pragma once

#include "settings/clock_settings.h"

class SettingsPageHost {
public:
    virtual ~SettingsPageHost() = default;
    // The record the page edits in place.
    virtual ClockSettings& Settings() = 0;
    // Writes the path file (the alarms' sound files and actions).
    virtual void SaveAlarmPaths() = 0;
    // Writes the settings file.
    virtual void SaveSettingsAndRearmWake() = 0;
    // The page's OK has taken everything over and saved it.
    virtual void PageAccepted() = 0;
    // An alarm's on switch has just changed in the record.
    virtual void AlarmSwitched() = 0;
    // Adds or removes the start-with-Windows entry as StartWithWindows says.
    virtual void ApplyStartWithWindows() = 0;
    // Redraws the info panel from the record as it is now.
    virtual void RedrawInfoPanel() = 0;
    // Shows or hides the second hand and its shadow together, in one repaint.
    virtual void SetSecondHandVisible(bool visible) = 0;
    // Smooth motion has just been switched in the record: the tick takes its
    // new pace now, not at its next run.
    virtual void SmoothMotionSwitched() = 0;
};
