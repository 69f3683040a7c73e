// Every place and size of the program's windows and pictures at a display
// scale, made from the 96-DPI facts by DisplayScale's rule: one table, so
// the windows, the scene and the tests cannot disagree about a pixel. The
// clock image's own part is the scene's (SceneGeometry); this adds where
// it lies in its window and the windows' size, each scaled from its own
// 96-DPI coordinate or size.
#pragma once

#include <cstdint>
#include <string_view>

#include "face/scene_geometry.h"
#include "gfx/display_scale.h"

// The clock image's geometry (scale, picture set, panel, cap, hands) and the
// clock and frame windows'. The settings page and the alarm message own
// theirs (PagePlaceAt, AlarmMessageLayout, AlarmMessagePlace).
struct DisplayGeometry : SceneGeometry {
    // The clock window and the frame window: the frame picture's size.
    int windowWidth = 0;
    int windowHeight = 0;
    // Where the clock image (the scene's output) lies in the clock window.
    IntRect clockImage;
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
