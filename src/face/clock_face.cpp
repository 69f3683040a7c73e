// The face's scene, rebuilt whole when the display's scale changes.
#include "face/clock_face.h"

void ClockFace::Load(uint8_t skinIndex, std::function<void(const IntRect&)> onRepaint) {
    onRepaint_ = std::move(onRepaint);
    // The scene holds a reference to the pictures, so it goes before they are replaced further
    // down. If decoding then fails, the null scene is what turns the other calls into no-ops.
    scene_.reset();
    // Forgotten with the old scene, or the next redraw could find its lines unchanged and leave
    // the new panel blank.
    panelShown_.reset();
    auto pictures = LoadScenePictures(scale_);
    if (!pictures) return;
    pictures_ = std::make_unique<ScenePictures>(std::move(*pictures));
    scene_ = std::make_unique<ClockScene>(*pictures_, scale_);
    scene_->ClockImage().SetRepaintHandler(onRepaint_);
    if (!scene_->BuildScene(skinIndex)) scene_.reset();
}

void ClockFace::SetDisplayScale(DisplayScale scale) {
    if (scale == scale_) return;
    // Also the way after a failed Load: the scale is only noted for the next one.
    if (!scene_) {
        scale_ = scale;
        return;
    }
    // Everything new is built in locals, so each early return below leaves the old scene, pictures
    // and scale in use together.
    auto loaded = LoadScenePictures(scale);
    if (!loaded) return;
    auto pictures = std::make_unique<ScenePictures>(std::move(*loaded));
    auto scene = std::make_unique<ClockScene>(*pictures, scale);
    if (!scene->BuildScene(scene_->Skin())) return;

    scene->BeginUpdate();
    for (int i = 0; i < SceneLayerCount; ++i) {
        const auto layer = static_cast<SceneLayer>(i);
        if (scene_->LayerAt(layer).kind == LayerKind::Turned) scene->SetAngle(layer, scene_->LayerAt(layer).angle);
        scene->SetVisible(layer, scene_->LayerAt(layer).visible);
    }
    const FontSpec font = PanelFontAt(scale);
    if (panelShown_) {
        // Drawn again from the remembered lines, because the old bitmap has the old scale's size.
        // The font is noted too, so the next redraw with the same lines compares equal and is
        // skipped.
        scene->SetPanelBitmap(DrawInfoPanel(pictures->panel, panelShown_->first, text_, font, scale));
        panelShown_->second = font;
    }
    scene->EndUpdate();
    // Every pixel of the new image, in one repaint.
    scene->ClockImage().SetRepaintHandler(onRepaint_);
    scene->ClockImage().InvalidateAll();
    scene->ComposeChanges();

    // The old scene is released before the pictures it refers to. Moving the pointers leaves the
    // new pictures where they are, so the new scene's reference stays good.
    scene_ = std::move(scene);
    pictures_ = std::move(pictures);
    scale_ = scale;
}

const Bitmap32* ClockFace::Image() const { return scene_ ? &scene_->ClockImage().Output() : nullptr; }

void ClockFace::TurnHands(const HandAngles& angles, bool showSecondHand) {
    if (scene_) scene_->TurnHands(angles, showSecondHand);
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
    auto shown = PanelToDraw(settings, date, hourNow);
    // The first tick passes even with equal lines, because that call also makes the panel layer
    // visible.
    if (!firstTick && panelShown_ == shown) return;
    scene_->RedrawInfoPanel(settings, date, firstTick, hourNow, text_, shown.second);
    panelShown_ = std::move(shown);
}

std::pair<std::vector<PanelLine>, FontSpec> ClockFace::PanelToDraw(const ClockSettings& settings,
                                                                   const PanelDate& date, int hourNow) const {
    return {PanelLines(settings, date, hourNow), PanelFontAt(scale_)};
}
