// The scene's layers built and reskinned from the pictures, with the rules
// for where each hand turns and how strong its shadow is.
#include "face/clock_scene.h"

namespace {

constexpr float HalfWidth = ClockWidth / 2.0f;    // 143
constexpr float HalfHeight = ClockHeight / 2.0f;  // 224.5

HandPicture pictureOf(SceneLayer layer) { return static_cast<HandPicture>(layer - HourShadowLayer); }

// Where the pivot of a rotating layer lands: the centre for hands, displaced
// down and to the right for shadows.
PointF handPosition(SceneLayer layer) {
    switch (layer) {
    case HourShadowLayer: return {HalfWidth + 2, HalfHeight + 2};
    case MinuteShadowLayer: return {HalfWidth + 3 - 1, HalfHeight + 3};
    case SecondShadowLayer: return {HalfWidth + 4 - 1, HalfHeight + 4};
    default: return {HalfWidth - 1, HalfHeight};
    }
}

// The pivot in a hand or shadow bitmap of the given size, by the skin's rule.
PointF handPivot(SceneLayer layer, uint8_t skin, int width, int height) {
    const bool dark = SkinAt(skin).hands == HandSet::Dark;
    int tail = 0;  // rows below the pivot
    switch (layer) {
    case HourShadowLayer:
    case HourHandLayer: tail = dark ? 29 : 0; break;
    case MinuteShadowLayer:
    case MinuteHandLayer: tail = dark ? 28 : 0; break;
    default: tail = dark ? 24 : 64; break;
    }
    return {width / 2.0f, static_cast<float>(height - tail)};
}

}  // namespace

uint8_t LayerMasterAlpha(SceneLayer layer) {
    const bool shadow = layer == HourShadowLayer || layer == MinuteShadowLayer || layer == SecondShadowLayer;
    return shadow ? 48 : 255;
}

ClockScene::ClockScene(const ScenePictures& pictures) : pictures_(pictures) {}

bool ClockScene::BuildScene(uint8_t skinIndex) {
    const uint8_t skin = skinIndex < SkinCount ? skinIndex : 0;
    const auto black = LoadSceneBackground();
    auto own = LoadSkinPictures(skin);
    if (!black || !own) return false;
    image_.BeginUpdate();
    image_.RemoveAllLayers();
    image_.SetBackground(*black);

    image_.AddPositioned(std::move(own->face), 0, 0, 255, true);
    const Bitmap32& panel = pictures_.panel;
    image_.AddPositioned(panel, (ClockWidth - panel.Width()) / 2, ClockHeight / 2 + 40, 255, false);

    for (int i = HourShadowLayer; i <= SecondHandLayer; ++i) {
        const auto layer = static_cast<SceneLayer>(i);
        Bitmap32& picture = own->hands[pictureOf(layer)];
        const PointF pivot = handPivot(layer, skin, picture.Width(), picture.Height());
        image_.AddRotating(std::move(picture), pivot, handPosition(layer), LayerMasterAlpha(layer), false);
    }
    image_.AddPositioned(std::move(own->hands[CapPicture]), ClockWidth / 2 - 16 - 1, ClockHeight / 2 - 16 + 1, 255,
                         true);
    image_.EndUpdate();
    image_.Changed();
    return true;
}

void ClockScene::setHandPicture(SceneLayer layer, uint8_t skin, Bitmap32 picture) {
    const PointF pivot = handPivot(layer, skin, picture.Width(), picture.Height());
    image_.SetBitmap(layer, std::move(picture));
    image_.SetPivot(layer, pivot);
    image_.SetPosition(layer, handPosition(layer));
    image_.SetMasterAlpha(layer, LayerMasterAlpha(layer));
}

bool ClockScene::ApplySkin(uint8_t skinIndex) {
    const uint8_t skin = skinIndex < SkinCount ? skinIndex : 0;
    auto own = LoadSkinPictures(skin);
    if (!own) return false;
    image_.BeginUpdate();
    image_.SetBitmap(FaceLayer, std::move(own->face));
    image_.SetMasterAlpha(FaceLayer, 255);
    for (int i = HourShadowLayer; i <= SecondHandLayer; ++i) {
        const auto layer = static_cast<SceneLayer>(i);
        setHandPicture(layer, skin, std::move(own->hands[pictureOf(layer)]));
    }
    image_.SetBitmap(CapLayer, std::move(own->hands[CapPicture]));
    image_.SetMasterAlpha(CapLayer, 255);
    image_.EndUpdate();
    image_.Changed();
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
    image_.Changed();
}

void ClockScene::SetSecondHandVisible(bool visible) {
    image_.BeginUpdate();
    image_.SetVisible(SecondShadowLayer, visible);
    image_.SetVisible(SecondHandLayer, visible);
    image_.EndUpdate();
    image_.Changed();
}
