// Choosing a skin from the menu or stepping through them with the mouse
// wheel. The steps and their order live here; the window supplies each step
// through SkinSelectionHost.
#pragma once

#include <cstdint>

#include "face/skins.h"
#include "platform/pump_wait.h"

class SkinSelectionHost {
public:
    virtual ~SkinSelectionHost() = default;
    virtual uint8_t& SkinIndex() = 0;    // the settings' current skin
    virtual void SaveSettingsAndRearmWake() = 0;     // the settings file
    virtual void ApplySkin() = 0;        // the scene takes the current skin
    virtual void RedrawInfoPanel() = 0;  // in the skin's text colour
    virtual void PlayClick() = 0;        // the click sound
};

// The menu: the skin at `index`, saved and shown; no click, no wait.
void SelectSkin(SkinSelectionHost& host, uint8_t index);

// The wheel's steps also click and then pause for 100 ms, messages still
// flowing, so that each skin shows for a moment.
// Wheel towards the user: the previous skin, 0 wrapping to 9.
void SelectPreviousSkin(SkinSelectionHost& host, MessagePump& pump);
// Wheel away from the user: the next skin, 9 wrapping to 0.
void SelectNextSkin(SkinSelectionHost& host, MessagePump& pump);

// Adds up wheel movement (WM_MOUSEWHEEL's delta, positive away from the
// user) and runs one step per full notch of 120.
class WheelNotches {
public:
    static constexpr int Notch = 120;
    void Add(SkinSelectionHost& host, MessagePump& pump, int delta);

private:
    int pending_ = 0;
};
