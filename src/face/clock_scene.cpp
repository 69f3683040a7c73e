// The scene's layers built and reskinned from the pictures, at the places
// the scene's geometry gives them, with the rule for how strong a shadow is.
#include "face/clock_scene.h"

namespace {

// Counts from the hour shadow, which gives picture 0. This holds only while the hand pictures are
// listed in the same order as the hand layers.
HandPicture pictureOf(SceneLayer layer) { return static_cast<HandPicture>(layer - HourShadowLayer); }

}  // namespace

// A shadow at 48 of 255 covers with about 19 percent strength.
uint8_t LayerAlphaOf(SceneLayer layer) {
    const bool shadow = layer == HourShadowLayer || layer == MinuteShadowLayer || layer == SecondShadowLayer;
    return shadow ? 48 : 255;
}

ClockScene::ClockScene(const ScenePictures& pictures, DisplayScale scale)
    : pictures_(pictures), geometry_(SceneGeometryAt(scale)), image_(geometry_.width, geometry_.height) {}

bool ClockScene::BuildScene(uint8_t skinIndex) {
    const uint8_t skin = ShownSkin(skinIndex);
    const auto black = LoadSceneBackground(geometry_.scale);
    auto own = LoadSkinPictures(skin, geometry_.scale);
    // Both are decoded before any layer is touched, so a failure leaves the image and the skin
    // number as they were.
    if (!black || !own) return false;
    skin_ = skin;
    const HandSet hands = SkinAt(skin).hands;
    const SceneGeometry& g = geometry_;
    image_.BeginUpdate();
    image_.RemoveAllLayers();
    image_.SetBackground(*black);

    // The order of these calls sets both the stacking and the layer numbers: face, panel, three
    // pairs of shadow and hand, cap. Later calls address layers by those numbers, so a layer added
    // elsewhere in the row would shift the ones above it.
    image_.AddUpright(std::move(own->face), 0, 0, 255, true);
    image_.AddUpright(pictures_.panel, g.panel.left, g.panel.top, 255, false);

    for (int i = HourShadowLayer; i <= SecondHandLayer; ++i) {
        const auto layer = static_cast<SceneLayer>(i);
        // Each hand picture is moved out of the decoded set, which is why the loop may take it
        // only once.
        image_.AddTurned(std::move(own->hands[pictureOf(layer)]), g.HandPivot(layer, hands), g.HandPosition(layer),
                           LayerAlphaOf(layer), false);
    }
    image_.AddUpright(std::move(own->hands[CapPicture]), g.cap.left, g.cap.top, 255, true);
    image_.EndUpdate();
    image_.ComposeChanges();
    return true;
}

// Pivot and position are set along with the picture, since the pivot depends on the skin's hand
// set; a new picture with the old pivot could turn about the wrong point. The caller holds the
// update open, so no half-changed hand is painted.
void ClockScene::SetHandPicture(SceneLayer layer, HandSet hands, Bitmap32 picture) {
    image_.SetBitmap(layer, std::move(picture));
    image_.SetPivot(layer, geometry_.HandPivot(layer, hands));
    image_.SetPosition(layer, geometry_.HandPosition(layer));
    image_.SetLayerAlpha(layer, LayerAlphaOf(layer));
}

bool ClockScene::ApplySkin(uint8_t skinIndex) {
    const uint8_t skin = ShownSkin(skinIndex);
    auto own = LoadSkinPictures(skin, geometry_.scale);
    // Returning before the skin number changes keeps Skin() in step with what the layers show.
    if (!own) return false;
    skin_ = skin;
    image_.BeginUpdate();
    image_.SetBitmap(FaceLayer, std::move(own->face));
    image_.SetLayerAlpha(FaceLayer, 255);
    // Angles and visible flags are not written here, so a hidden second hand stays hidden and the
    // others keep their time.
    for (int i = HourShadowLayer; i <= SecondHandLayer; ++i) {
        const auto layer = static_cast<SceneLayer>(i);
        SetHandPicture(layer, SkinAt(skin).hands, std::move(own->hands[pictureOf(layer)]));
    }
    image_.SetBitmap(CapLayer, std::move(own->hands[CapPicture]));
    image_.SetLayerAlpha(CapLayer, 255);
    image_.EndUpdate();
    image_.ComposeChanges();
    return true;
}

void ClockScene::ShowHands(bool withSecondHand) {
    image_.BeginUpdate();
    for (SceneLayer layer : {HourShadowLayer, HourHandLayer, MinuteShadowLayer, MinuteHandLayer})
        image_.SetVisible(layer, true);
    if (withSecondHand) {
        image_.SetVisible(SecondShadowLayer, true);
        image_.SetVisible(SecondHandLayer, true);
    }
    image_.EndUpdate();
    image_.ComposeChanges();
}

void ClockScene::SetSecondHandVisible(bool visible) {
    image_.BeginUpdate();
    image_.SetVisible(SecondShadowLayer, visible);
    image_.SetVisible(SecondHandLayer, visible);
    image_.EndUpdate();
    image_.ComposeChanges();
}

void ClockScene::TurnHands(const HandAngles& angles, bool showSecondHand) {
    BeginUpdate();
    SetAngle(HourShadowLayer, angles.hour);
    SetAngle(HourHandLayer, angles.hour);
    SetAngle(MinuteShadowLayer, angles.minute);
    SetAngle(MinuteHandLayer, angles.minute);
    // With false the second pair keeps its last angle, so a hand made visible again stands there
    // until the next turn.
    if (showSecondHand) {
        SetAngle(SecondShadowLayer, angles.second);
        SetAngle(SecondHandLayer, angles.second);
    }
    EndUpdate();
    ComposeChanges();
}

void ClockScene::RedrawInfoPanel(const ClockSettings& settings, const PanelDate& date, bool firstTick, int hourNow,
                                 TextRasterizer& rasterizer, const FontSpec& font) {
    BeginUpdate();
    if (firstTick) SetVisible(PanelLayer, true);
    // The text is drawn on the blank panel picture and not on the layer's current bitmap, so
    // earlier lines do not show through.
    SetPanelBitmap(
        DrawInfoPanel(pictures_.panel, PanelLines(settings, date, hourNow), rasterizer, font, geometry_.scale));
    image_.SetLayerAlpha(PanelLayer, 255);
    EndUpdate();
    ComposeChanges();
}
