// The skin steps in their order: the menu's direct choice, and the wheel's
// steps with their click and pause.
#include "face/skin_selection.h"

namespace {

constexpr unsigned WheelStepPauseMilliseconds = 100;

void showStep(SkinSelectionHost& host, MessagePump& pump, uint8_t next) {
    host.SkinIndex() = next;
    host.PlayClick();
    host.SaveSettingsAndRearmWake();
    host.ApplySkin();
    host.RedrawInfoPanel();
    PumpWait(WheelStepPauseMilliseconds, pump);
}

}  // namespace

void SelectSkin(SkinSelectionHost& host, uint8_t index) {
    host.SkinIndex() = index;
    host.SaveSettingsAndRearmWake();
    host.ApplySkin();
    host.RedrawInfoPanel();
}

void SelectPreviousSkin(SkinSelectionHost& host, MessagePump& pump) {
    const uint8_t current = host.SkinIndex();
    showStep(host, pump, current == 0 ? SkinCount - 1 : current - 1);
}

void SelectNextSkin(SkinSelectionHost& host, MessagePump& pump) {
    const uint8_t current = host.SkinIndex();
    showStep(host, pump, current >= SkinCount - 1 ? 0 : current + 1);
}

void WheelNotches::Add(SkinSelectionHost& host, MessagePump& pump, int delta) {
    pending_ += delta;
    // A notch leaves the sum before its step runs: the step's wait may
    // dispatch the next wheel message, which then sees the rest.
    while (pending_ >= Notch || pending_ <= -Notch) {
        if (pending_ > 0) {
            pending_ -= Notch;
            SelectNextSkin(host, pump);
        } else {
            pending_ += Notch;
            SelectPreviousSkin(host, pump);
        }
    }
}
