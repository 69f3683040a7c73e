// The clock image's 96-DPI facts and their table at a scale.
#include "face/scene_geometry.h"

#include <cmath>

#include "gfx/round_half_even.h"

namespace {

constexpr PointF handAxis{ClockWidth / 2.0f - 1, ClockHeight / 2.0f};  // (142, 224.5)
// Each shadow's axis lies this far right of and below the hands' axis.
constexpr std::array<PointF, TurnedLayerCount> axisOffsets{{
    {3, 2}, {0, 0}, {3, 3}, {0, 0}, {4, 4}, {0, 0},
}};
// Pivots in the 96-DPI pictures: hour and minute hands of the light set on
// their pictures' bottom edge, the rest above a tail.
constexpr std::array<std::array<PointF, TurnedLayerCount>, 2> pivots{{
    {{{11, 110}, {11, 110}, {8, 146}, {8, 146}, {5, 136}, {5, 136}}},
    {{{10, 96}, {10, 96}, {15, 132}, {15, 132}, {10, 136}, {10, 136}}},
}};
constexpr int panelWidth = 200, panelHeight = 100;  // the blank panel picture's size
constexpr int panelLeft = (ClockWidth - panelWidth) / 2, panelTop = ClockHeight / 2 + 40;
constexpr int capSize = 32;
constexpr int capLeft = ClockWidth / 2 - capSize / 2 - 1, capTop = ClockHeight / 2 - capSize / 2 + 1;

}  // namespace

SceneGeometry SceneGeometryAt(DisplayScale scale) {
    SceneGeometry g;
    g.scale = scale;
    g.pictures = ChooseAssetSet(scale);
    g.width = scale.Pixels(ClockWidth);
    g.height = scale.Pixels(ClockHeight);
    const int left = scale.Pixels(panelLeft), top = scale.Pixels(panelTop);
    g.panel = {left, top, left + scale.Pixels(panelWidth), top + scale.Pixels(panelHeight)};
    g.panelFontPixels = PanelFontAt(scale).emPixels;
    // The art tools draw the cap's knob for the cap's rounded place in their
    // set; a shrunk set's cap goes where that place shrinks to, which keeps
    // the knob within half a pixel of the axis.
    const DisplayScale drawn(AssetSetDpi(g.pictures.set));
    const auto shrunk = [&](int units) {
        return static_cast<int>(std::floor(drawn.Pixels(units) * g.pictures.shrink + 0.5));
    };
    g.cap = {shrunk(capLeft), shrunk(capTop), shrunk(capLeft) + scale.Pixels(capSize),
             shrunk(capTop) + scale.Pixels(capSize)};
    for (int i = 0; i < TurnedLayerCount; ++i) {
        g.handPositions[i] = scale.Exact({handAxis.x + axisOffsets[i].x, handAxis.y + axisOffsets[i].y});
        for (int set = 0; set < 2; ++set) g.handPivots[set][i] = scale.Exact(pivots[set][i]);
    }
    return g;
}

int PanelFontPoints(int pixelsPerInch) {
    const int ppi = DisplayScale(pixelsPerInch).Dpi();
    return RoundHalfEven(1344, ppi);
}

FontSpec PanelFont(int pixelsPerInch) {
    const int ppi = DisplayScale(pixelsPerInch).Dpi();
    const int points = PanelFontPoints(ppi);
    // As MulDiv(points, ppi, 72): halves away from zero.
    return {.family = "Arial", .bold = true, .emPixels = (points * ppi * 2 + 72) / 144};
}

FontSpec PanelFontAt(DisplayScale scale) {
    FontSpec font = PanelFont(DisplayScale::BaseDpi);
    font.emPixels = scale.Pixels(font.emPixels);
    return font;
}
