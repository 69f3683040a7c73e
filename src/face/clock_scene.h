// The clock scene: nine layers over a black 286 x 449 image (at 96 DPI;
// s times that at a display scale s), face at the bottom, then the info
// panel, each hand above its shadow, the cap on top. BuildScene makes them
// once; ApplySkin swaps in another skin's pictures.
#pragma once

#include <cstdint>

#include "face/hand_angles.h"
#include "face/info_panel.h"
#include "face/scene_geometry.h"
#include "face/scene_pictures.h"
#include "gfx/layered_image.h"

// 48 for the shadows, 255 for everything else.
uint8_t LayerAlphaOf(SceneLayer layer);

class ClockScene {
public:
    // The pictures must be those of the scale's picture set (LoadScenePictures).
    explicit ClockScene(const ScenePictures& pictures, DisplayScale scale = DisplayScale());
    ClockScene(const ClockScene&) = delete;
    ClockScene& operator=(const ClockScene&) = delete;

    // Creates the nine layers for the skin: face and cap visible, the panel
    // and the hands hidden at angle 0. Called once. False, and nothing
    // built, when the background or the skin's pictures do not decode.
    bool BuildScene(uint8_t skinIndex);
    // Puts the skin's face, hands, shadows and cap into the layers, keeping
    // every angle and visible flag and the panel. The skin's pictures are
    // decoded here and live on only in the layers. False, and the skin
    // shown kept, when they do not decode.
    bool ApplySkin(uint8_t skinIndex);

    // The first tick's reveal: the hour and minute hands with their shadows,
    // and the second hand with its shadow when asked; one repaint. A second
    // hand already shown stays shown.
    void ShowHands(bool withSecondHand);
    // The second hand and its shadow appear or vanish together, in one repaint.
    void SetSecondHandVisible(bool visible);

    // One update: each shadow, then its hand, to its angle; the second pair
    // only when the second hand is shown. One repaint.
    void TurnHands(const HandAngles& angles, bool showSecondHand);
    // The panel drawn anew on its blank at the scene's scale: the layer shown
    // while the first tick runs, one repaint.
    void RedrawInfoPanel(const ClockSettings& settings, const PanelDate& date, bool firstTick, int hourNow,
                         TextRasterizer& rasterizer, const FontSpec& font);

    // Layer access for the tick, the info panel and the tests.
    void SetAngle(SceneLayer layer, float degrees) { image_.SetAngle(layer, degrees); }
    void SetVisible(SceneLayer layer, bool visible) { image_.SetVisible(layer, visible); }
    void SetPanelBitmap(Bitmap32 panel) { image_.SetBitmap(PanelLayer, std::move(panel)); }
    const Layer& LayerAt(SceneLayer layer) const { return image_.LayerAt(layer); }

    // Changes between BeginUpdate and EndUpdate are painted by one ComposeChanges.
    void BeginUpdate() { image_.BeginUpdate(); }
    void EndUpdate() { image_.EndUpdate(); }
    void ComposeChanges() { image_.ComposeChanges(); }

    // The image itself: its Output() is what the window shows, SetRepaintHandler()
    // how the window hears what the last repaint changed.
    LayeredImage& ClockImage() { return image_; }
    const LayeredImage& ClockImage() const { return image_; }
    const ScenePictures& Pictures() const { return pictures_; }
    const SceneGeometry& Geometry() const { return geometry_; }
    // The skin shown: the last one built or applied.
    uint8_t Skin() const { return skin_; }

private:
    void SetHandPicture(SceneLayer layer, HandSet hands, Bitmap32 picture);

    const ScenePictures& pictures_;
    SceneGeometry geometry_;
    LayeredImage image_;
    uint8_t skin_ = 0;
};
