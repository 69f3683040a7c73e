// What the tick and the skin commands ask of the main window.
#include "app/form1_win.h"

#include "face/hand_angles.h"
#include "face/info_panel.h"
#include "platform/message_pump_win.h"
#include "platform/wide_text_win.h"
#include "window/taskbar_button_win.h"

void TForm1::ApplyAutoRun() { AutoRunner1.SetAutoRun(settings_.AutoRun != 0); }

void TForm1::ApplyStayOnTop(bool on) {
    PopupMenu1.CheckStayOnTop(on);
    if (PF) SetTopmost(PF->Handle(), on);
    SetTopmost(Handle(), on);
}

void TForm1::UpdateTrayHint(uint16_t hour, uint16_t minute) {
    CoolTrayIcon1.SetHint(Widen(TrayHintText(settings_.Recurrent, hour, minute)));
}

void TForm1::CheckAlarms(const ClockReading& r) {
    alarms_.CheckAlarms({static_cast<uint8_t>(r.Hour), static_cast<uint8_t>(r.Minute),
                         static_cast<uint8_t>(r.Second), r.Day, r.Month, r.DayOfWeek});
}

void TForm1::CheckChimes(uint16_t hour, uint16_t minute, uint16_t second) {
    ::CheckChimes(hour, minute, second, settings_, chimeMarks_, soundBank_);
}

void TForm1::TurnHands(const HandAngles& angles, bool showRedHand) {
    if (scene_) ::TurnHands(*scene_, angles, showRedHand);
}

void TForm1::p018() {
    if (!scene_) return;
    SYSTEMTIME now;
    GetLocalTime(&now);
    RedrawInfoPanel(*scene_, settings_, tick_.Panel, tick_.FirstTick, now.wHour, textRasterizer_,
                    ScreenPixelsPerInch);
}

void TForm1::ShowHands(bool showRedHand) {
    if (!scene_) return;
    scene_->BeginUpdate();
    for (SceneLayer layer : {HourShadowLayer, HourHandLayer, MinuteShadowLayer, MinuteHandLayer})
        scene_->SetVisible(layer, true);
    if (showRedHand) {
        scene_->SetVisible(SecondShadowLayer, true);
        scene_->SetVisible(SecondHandLayer, true);
    }
    scene_->EndUpdate();
    scene_->Changed();
}

void TForm1::HideTaskbarButton() { RemoveTaskbarButton(Handle()); }

void TForm1::SetTimerInterval(unsigned milliseconds) { Timer1.SetInterval(milliseconds); }

void TForm1::PlayClick() { soundBank_.StartPlayer(Player::AudioPlayer3); }

void TForm1::UpdateSkinMarks() { PopupMenu1.CheckSkin(settings_.SkinIndex); }

void TForm1::ApplySkin() {
    if (scene_) scene_->ApplySkin(settings_.SkinIndex);
}

void TForm1::PumpWait(int milliseconds) { ::PumpWait(static_cast<unsigned>(milliseconds)); }
