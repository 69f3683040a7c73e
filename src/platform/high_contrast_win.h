// Whether the user has high contrast on, read afresh at each call: windows
// ask when they paint, so a change (WM_SETTINGCHANGE, WM_SYSCOLORCHANGE)
// needs only a repaint.
#pragma once

bool HighContrastOn();
