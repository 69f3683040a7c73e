#include "face/clock_face.h"

void ClockFace::Load(uint8_t skinIndex, std::function<void(const IntRect&)> onRepaint) {
    pictures_ = LoadScenePictures();
    if (!pictures_) return;
    scene_ = std::make_unique<ClockScene>(*pictures_);
    panelShown_.reset();
    scene_->ClockImage().OnRepaint(std::move(onRepaint));
    if (!scene_->BuildScene(skinIndex)) scene_.reset();
}

const Bitmap32* ClockFace::Image() const { return scene_ ? &scene_->ClockImage().Output() : nullptr; }

void ClockFace::TurnHands(const HandAngles& angles, bool showSecondHand) {
    if (scene_) ::TurnHands(*scene_, angles, showSecondHand);
}

void ClockFace::ShowHands(bool showSecondHand) {
    if (scene_) scene_->ShowHands(showSecondHand);
}

void ClockFace::SetSecondHandVisible(bool visible) {
    if (scene_) scene_->SetSecondHandVisible(visible);
}

void ClockFace::ApplySkin(uint8_t skinIndex) {
    if (scene_) scene_->ApplySkin(skinIndex);
}

void ClockFace::RedrawInfoPanel(const ClockSettings& settings, const PanelDate& date, bool firstTick,
                                int hourNow) {
    if (!scene_) return;
    auto shown = std::pair{PanelLines(settings, date, hourNow), PanelFont(pixelsPerInch_)};
    if (!firstTick && panelShown_ == shown) return;
    ::RedrawInfoPanel(*scene_, settings, date, firstTick, hourNow, text_, pixelsPerInch_);
    panelShown_ = std::move(shown);
}
