#include "face/skin_selection.h"

namespace {

void showStep(SkinSelectionHost& host, uint8_t next) {
    host.SkinIndex() = next;
    host.PlayClick();
    host.UpdateSkinMarks();
    host.SaveSettings();
    host.ApplySkin();
    host.RedrawInfoPanel();
    host.PumpWait(100);
}

}  // namespace

void SelectSkin(SkinSelectionHost& host, uint8_t index) {
    host.SkinIndex() = index;
    host.UpdateSkinMarks();
    host.SaveSettings();
    host.ApplySkin();
    host.RedrawInfoPanel();
}

void SelectPreviousSkin(SkinSelectionHost& host) {
    const uint8_t current = host.SkinIndex();
    showStep(host, current == 0 ? SkinCount - 1 : current - 1);
}

void SelectNextSkin(SkinSelectionHost& host) {
    const uint8_t current = host.SkinIndex();
    showStep(host, current >= SkinCount - 1 ? 0 : current + 1);
}

void WheelNotches::Add(SkinSelectionHost& host, int delta) {
    pending_ += delta;
    // A notch leaves the sum before its handler runs: the handler's wait may
    // dispatch the next wheel message, which then sees the rest.
    while (pending_ >= Notch || pending_ <= -Notch) {
        if (pending_ > 0) {
            pending_ -= Notch;
            SelectNextSkin(host);
        } else {
            pending_ += Notch;
            SelectPreviousSkin(host);
        }
    }
}
