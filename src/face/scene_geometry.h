// The clock image's own geometry at a display scale: its size, where the
// info panel and the cap lie, where each hand and shadow turns and its pivot
// in its picture, and the panel's em. Made from the 96-DPI facts by
// DisplayScale's rule; at 96 DPI it is the scene as it always was. Places
// are scaled from their own coordinate and pictures' sizes from their own
// size (as the art tools draw them); where a hand turns, and its pivot, are
// scaled exactly, so every hand and shadow keeps one axis.
#pragma once

#include <array>

#include "face/skins.h"
#include "gfx/display_scale.h"
#include "gfx/text_rasterizer.h"

inline constexpr int ClockWidth = 286;
inline constexpr int ClockHeight = 449;

// The layer indices, which are also the drawing order.
enum SceneLayer : int {
    FaceLayer = 0,
    PanelLayer = 1,
    HourShadowLayer = 2,
    HourHandLayer = 3,
    MinuteShadowLayer = 4,
    MinuteHandLayer = 5,
    SecondShadowLayer = 6,
    SecondHandLayer = 7,
    CapLayer = 8,
    SceneLayerCount = 9,
};

// The rotating layers, HourShadowLayer to SecondHandLayer, in layer order.
inline constexpr int TurnedLayerCount = SecondHandLayer - HourShadowLayer + 1;

struct SceneGeometry {
    DisplayScale scale;
    AssetChoice pictures;  // which set of built-in pictures, and its shrink

    int width = 0;  // the clock image
    int height = 0;
    // The info panel's layer, its lines' em, the cap's layer.
    IntRect panel;
    int panelFontPixels = 0;
    IntRect cap;
    // Where each rotating layer's pivot lands, and its pivot in its picture
    // by hand set (light, dark).
    std::array<PointF, TurnedLayerCount> handPositions{};
    std::array<std::array<PointF, TurnedLayerCount>, 2> handPivots{};

    PointF HandPivot(SceneLayer layer, HandSet hands) const {
        return handPivots[hands == HandSet::Dark][layer - HourShadowLayer];
    }
    PointF HandPosition(SceneLayer layer) const { return handPositions[layer - HourShadowLayer]; }
};

SceneGeometry SceneGeometryAt(DisplayScale scale);

// The info panel's font, sized like the rest of the clock image.
// round(1344 / pixels per inch), halves to the even neighbour: 96 gives 14.
// 1344 is 14 x 96, so the text keeps about its 96-DPI size in pixels on a
// screen that reports another DPI, and still fits the panel.
int PanelFontPoints(int pixelsPerInch);
// Bold "Arial" at that size: its em in pixels is points * ppi / 72, rounded.
FontSpec PanelFont(int pixelsPerInch);
// The panel's font at a display scale: the 96-DPI em scaled like any other
// length, so the text grows with the panel and 96 DPI keeps its size.
FontSpec PanelFontAt(DisplayScale scale);
