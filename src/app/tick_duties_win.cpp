// What the tick and the skin commands ask of the main window.
#include "app/form1_win.h"

#include "face/hand_angles.h"
#include "face/info_panel.h"
#include "platform/message_pump_win.h"
#include "platform/wide_text_win.h"
#include "window/taskbar_button_win.h"

void ClockWindow::ApplyStartWithWindows() { AutoRunner1.SetAutoRun(settings_.AutoRun != 0); }

void ClockWindow::ApplyStayOnTop(bool on) {
    PopupMenu1.CheckStayOnTop(on);
    if (PF) SetTopmost(PF->Handle(), on);
    SetTopmost(Handle(), on);
}

void ClockWindow::UpdateTrayTooltip(uint16_t hour, uint16_t minute) {
    CoolTrayIcon1.SetTooltip(Widen(TrayTooltipText(settings_.Recurrent, hour, minute)));
}

void ClockWindow::CheckAlarms(const ClockReading& r) {
    alarms_.CheckAlarms(r);
}

// The leading :: reaches the free function of this name. Without it the lookup would stop at this
// member, which takes three arguments, and the call would not compile. The same holds for the
// hands, the panel and the wait below.
void ClockWindow::CheckChimes(uint16_t hour, uint16_t minute, uint16_t second) {
    ::CheckChimes(hour, minute, second, settings_, chimeMarks_, soundBank_);
}

void ClockWindow::TurnHands(const HandAngles& angles, bool showSecondHand) {
    // Without a scene the turn is dropped. Nothing is lost by that, since the angles are absolute
    // positions and not steps added to the last ones.
    if (scene_) ::TurnHands(*scene_, angles, showSecondHand);
}

void ClockWindow::RedrawInfoPanel() {
    if (!scene_) return;
    SYSTEMTIME now;
    // The duty is called without a time, so the hour for the panel is read here from the local
    // clock.
    GetLocalTime(&now);
    ::RedrawInfoPanel(*scene_, settings_, tick_.Panel, tick_.FirstTick, now.wHour, textRasterizer_,
                    ScreenPixelsPerInch);
}

void ClockWindow::ShowHands(bool showSecondHand) {
    if (!scene_) return;
    // The flags are set inside one update, and Changed follows once for all of them. Passing false
    // leaves the second pair as it was; it does not hide it.
    scene_->BeginUpdate();
    for (SceneLayer layer : {HourShadowLayer, HourHandLayer, MinuteShadowLayer, MinuteHandLayer})
        scene_->SetVisible(layer, true);
    if (showSecondHand) {
        scene_->SetVisible(SecondShadowLayer, true);
        scene_->SetVisible(SecondHandLayer, true);
    }
    scene_->EndUpdate();
    scene_->Changed();
}

void ClockWindow::HideTaskbarButton() { RemoveTaskbarButton(Handle()); }

void ClockWindow::SetTimerInterval(unsigned milliseconds) { Timer1.SetInterval(milliseconds); }

void ClockWindow::PlayClick() { soundBank_.StartPlayer(Player::Click); }

void ClockWindow::UpdateSkinMarks() { PopupMenu1.CheckSkin(settings_.SkinIndex); }

void ClockWindow::ApplySkin() {
    if (scene_) scene_->ApplySkin(settings_.SkinIndex);
}

void ClockWindow::PumpWait(int milliseconds) { ::PumpWait(static_cast<unsigned>(milliseconds)); }
