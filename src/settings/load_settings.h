// The start-up load: defaults, the settings file, the limits, the settings
// that take effect at once, and the save that repairs a bad file. The record
// decides the start-with-Windows entry; without a record the entry stays as
// it is found (an installer may have written it) and the record follows it.
// A window place left of or above the primary monitor is kept only where
// another monitor lies.
#pragma once

#include <cstdint>

#include "settings/clock_settings.h"
#include "settings/settings_store.h"

// What the load applies to the window and the system as it goes.
class SettingsLoadEffects {
public:
    virtual ~SettingsLoadEffects() = default;
    virtual void ApplyStartWithWindows() = 0;
    // Whether the start-with-Windows entry is in the registry now.
    virtual bool StartsWithWindows() const = 0;
    // The window's topmost style.
    virtual void ApplyStayOnTop(bool on) = 0;
    // Whether a monitor lies at this point of the virtual screen.
    virtual bool IsOnAMonitor(int32_t left, int32_t top) const = 0;
};

void LoadSettings(ClockSettings& settings, int32_t screenWidth, int32_t screenHeight,
                  SettingsStore& store, SettingsLoadEffects& effects);
