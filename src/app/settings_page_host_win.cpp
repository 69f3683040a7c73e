// What the settings page asks of the main window beyond the saves, the
// start-with-Windows entry and the panel, which the tick and the load share.
#include "app/form1_win.h"

void ClockWindow::SaveAlarmPaths() {
    if (store_) store_->SaveAlarmPaths(settings_);
}

// The page's "Show red Hand" switch: the second hand and its shadow appear
// or vanish at once, in one repaint.
void ClockWindow::ShowSecondHand(bool visible) {
    if (!scene_) return;
    scene_->BeginUpdate();
    scene_->SetVisible(SecondShadowLayer, visible);
    scene_->SetVisible(SecondHandLayer, visible);
    scene_->EndUpdate();
    scene_->Changed();
}
