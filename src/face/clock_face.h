// The clock face as the program shows it: the scene built from the
// built-in pictures, its hands, its skin and its info panel, drawn with the
// screen's own text at the screen's pixels per inch. Until Load succeeds
// every call does nothing, so a damaged picture leaves an empty clock, not
// a crash.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "face/clock_scene.h"
#include "face/hand_angles.h"
#include "face/info_panel.h"
#include "gfx/text_rasterizer.h"
#include "settings/clock_settings.h"

class ClockFace {
public:
    explicit ClockFace(TextRasterizer& text) : text_(text) {}

    // Decodes the pictures and builds the scene in the skin. onRepaint hears
    // of every area of the clock image that changed.
    void Load(uint8_t skinIndex, std::function<void(const IntRect&)> onRepaint);

    // The clock image, or nothing before Load.
    const Bitmap32* Image() const;

    void TurnHands(const HandAngles& angles, bool showSecondHand);
    // The hour and minute hands with their shadows appear; the second hand
    // too when it is shown. One repaint.
    void ShowHands(bool showSecondHand);
    // The second hand and its shadow appear or vanish at once, one repaint.
    void SetSecondHandVisible(bool visible);
    void ApplySkin(uint8_t skinIndex);
    // A new panel from the settings and the tick's date texts; the first
    // tick also shows the panel layer. Lines the panel already shows in the
    // same font are not drawn again: with smooth motion the tick asks on
    // every run of a fifth second, 16 times for one change at most.
    void RedrawInfoPanel(const ClockSettings& settings, const PanelDate& date, bool firstTick, int hourNow);

    // The screen's pixels per inch, which sizes the panel's font.
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    int PixelsPerInch() const { return pixelsPerInch_; }

private:
    TextRasterizer& text_;
    int pixelsPerInch_ = 96;
    std::optional<ScenePictures> pictures_;
    std::unique_ptr<ClockScene> scene_;
    std::optional<std::pair<std::vector<PanelLine>, FontSpec>> panelShown_;
};
