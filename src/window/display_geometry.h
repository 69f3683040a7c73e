// Every place and size of the program's windows and pictures at a display
// scale, made from the 96-DPI facts by DisplayScale's rule: one table, so
// the windows, the scene and the tests cannot disagree about a pixel.
// Places are scaled from their own 96-DPI coordinate, a picture's size from
// its own 96-DPI size (as the art tools draw it), and a positioned picture
// lies at its scaled place with its scaled size; where a hand turns, and its
// pivot in its picture, are scaled exactly, so every hand and shadow keeps
// one axis and the cap's knob (drawn by the art tools for the cap's rounded
// place) sits on it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "face/clock_scene.h"
#include "face/skins.h"
#include "gfx/display_scale.h"
#include "settings/settings_page_layout.h"

// The rotating layers, HourShadowLayer to SecondHandLayer, in layer order.
inline constexpr int RotatingLayerCount = SecondHandLayer - HourShadowLayer + 1;

struct DisplayGeometry {
    DisplayScale scale;
    AssetChoice pictures;  // which set of built-in pictures, and its shrink

    // The clock window and the frame window: the frame picture's size.
    int windowWidth = 0;
    int windowHeight = 0;
    // Where the clock image (the scene's output) lies in the clock window.
    IntRect clockImage;

    // In the clock image: the info panel's layer, its lines' em, the cap.
    IntRect panel;
    int panelFontPixels = 0;
    IntRect cap;
    // Where each rotating layer's pivot lands, and its pivot in its picture
    // by hand set (light, dark).
    std::array<PointF, RotatingLayerCount> handPositions{};
    std::array<std::array<PointF, RotatingLayerCount>, 2> handPivots{};

    // The alarm message window: its size, the box its time is centred in,
    // the time's em, and how far inside the screen's right and bottom edges
    // its top-left corner lies.
    int messageWidth = 0;
    int messageHeight = 0;
    IntRect messageTime;
    int messageFontPixels = 0;
    int messageRightInset = 0;
    int messageBottomInset = 0;

    // The settings page: its size and its edit boxes' em.
    int pageWidth = 0;
    int pageHeight = 0;
    int pageEditFontPixels = 0;

    // A control's place on the page, from the page's control table.
    PageRect PagePlace(PageRect units) const;
    PointF HandPivot(SceneLayer layer, HandSet hands) const {
        return handPivots[hands == HandSet::Dark][layer - HourShadowLayer];
    }
    PointF HandPosition(SceneLayer layer) const { return handPositions[layer - HourShadowLayer]; }
};

DisplayGeometry GeometryAt(DisplayScale scale);

// The frame image for a scale: "orm.pro" at 96 DPI, which the program
// checks and shows as it is; at any other scale the 2x file "orm2x.pro",
// shrunk by `shrink` (enlarged above 2x).
struct FrameChoice {
    std::string_view fileName;
    uint64_t expectedSize = 0;  // the length the file must have
    double shrink = 1.0;
};

FrameChoice FrameFileFor(DisplayScale scale);
