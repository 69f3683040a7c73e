/*
 * Fills one record in a fixed order: the defaults go in before the store reads, so they stand when
 * it finds no record, and the limits run before the save, so the store receives limited values.
 */
#include "settings/load_settings.h"

void LoadSettings(ClockSettings& settings, int32_t screenWidth, int32_t screenHeight,
                  SettingsStore& store, SettingsLoadEffects& effects) {
    SetDefaults(settings, screenWidth, screenHeight);
    if (!store.ReadSettings(settings)) settings.startWithWindows = effects.StartsWithWindows() ? 1 : 0;
    LimitAlarmTimes(settings);
    LimitSmoothMotion(settings);
    effects.ApplyStartWithWindows();
    effects.ApplyStayOnTop(settings.stayOnTop != 0);
    LimitSkinIndex(settings);
    LimitSpareByte(settings);
    if (!effects.IsOnAMonitor(settings.windowLeft, settings.windowTop)) LimitWindowPlace(settings);
    store.SaveSettings(settings);
}
