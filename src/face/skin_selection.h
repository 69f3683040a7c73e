// Choosing a skin from the menu or stepping through them with the mouse
// wheel. The steps and their order live here; the window supplies each step
// through SkinSelectionHost.
#pragma once

#include <cstdint>

#include "face/skins.h"

class SkinSelectionHost {
public:
    virtual ~SkinSelectionHost() = default;
    virtual uint8_t& SkinIndex() = 0;     // ClockSettings::SkinIndex
    virtual void UpdateSkinMarks() = 0;   // check mark on the current skin's menu item
    virtual void SaveSettings() = 0;              // save the settings file
    virtual void ApplySkin() = 0;         // the scene takes the current skin
    virtual void RedrawInfoPanel() = 0;              // redraw the info panel
    virtual void PlayClick() = 0;         // StartPlayer(Click)
    virtual void PumpWait(int milliseconds) = 0;
};

// The menu: the skin at `index`, saved and shown; no click, no wait.
void SelectSkin(SkinSelectionHost& host, uint8_t index);

// Wheel towards the user: the previous skin, 0 wrapping to 9.
void SelectPreviousSkin(SkinSelectionHost& host);
// Wheel away from the user: the next skin, 9 wrapping to 0.
void SelectNextSkin(SkinSelectionHost& host);

// Adds up wheel movement (WM_MOUSEWHEEL's delta, positive away from the
// user) and runs one handler per full notch of 120.
class WheelNotches {
public:
    static constexpr int Notch = 120;
    void Add(SkinSelectionHost& host, int delta);

private:
    int pending_ = 0;
};
