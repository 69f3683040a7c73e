// The clock face as the program shows it: the scene built from the
// built-in pictures, its hands, its skin and its info panel, drawn with the
// screen's own text at the display's scale. Until Load succeeds every call
// does nothing, so a damaged picture leaves an empty clock, not a crash.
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

    // Decodes the pictures and builds the scene in the skin at the display
    // scale. onRepaint hears of every area of the clock image that changed.
    void Load(uint8_t skinIndex, std::function<void(const IntRect&)> onRepaint);

    // The display's scale; 96 DPI until set. Before Load it is the scale Load
    // builds at. After it the scene is built again from the new scale's
    // pictures, keeping the skin, the hands' angles, what is shown and the
    // panel's lines, and the whole new image is repainted once. When the new
    // scale's pictures do not decode, the clock stays at the scale it has.
    void SetDisplayScale(DisplayScale scale);
    // The scale the clock image is drawn at.
    DisplayScale Scale() const { return scale_; }

    // The clock image, s times the 96-DPI size, or nothing before Load.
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
    // The panel's lines and font that RedrawInfoPanel draws for the same
    // settings, date and hour at the current scale: what start-up has drawn
    // ahead for the first tick must be exactly these.
    std::pair<std::vector<PanelLine>, FontSpec> PanelToDraw(const ClockSettings& settings, const PanelDate& date,
                                                           int hourNow) const;

private:
    TextRasterizer& text_;
    DisplayScale scale_;
    std::function<void(const IntRect&)> onRepaint_;
    // The scene refers to its pictures, so both live on the heap and move together.
    std::unique_ptr<ScenePictures> pictures_;
    std::unique_ptr<ClockScene> scene_;
    std::optional<std::pair<std::vector<PanelLine>, FontSpec>> panelShown_;
};
