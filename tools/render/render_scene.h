// Renders the clock image the way the program shows it after its first
// tick at a given moment (or right after start-up, before it), at a display
// scale, through the same scene, hand and panel code as the program.
#pragma once

#include <cstdint>

#include "face/scene_pictures.h"
#include "gfx/bitmap32.h"
#include "gfx/display_scale.h"
#include "gfx/text_rasterizer.h"
#include "settings/clock_settings.h"

struct ClockMoment {
    int year = 2026;
    int month = 12;
    int day = 16;
    uint16_t hour = 10;
    uint16_t minute = 8;
    uint16_t second = 30;
    uint16_t millisecond = 0;
};

struct RenderRequest {
    ClockSettings settings;  // SkinIndex, ShowSecondHand and the panel options
    ClockMoment moment;
    DisplayScale scale;
    bool beforeFirstTick = false;
};

// 1 for Sunday to 7 for Saturday.
int DayOfWeek(int year, int month, int day);

// The pictures are those of the request's scale (LoadScenePictures).
Bitmap32 RenderClock(const ScenePictures& pictures, TextRasterizer& text, const RenderRequest& request);

// All ten skins side by side in two rows, each captioned with its menu name,
// on a quiet background; the see-through key colour becomes background.
Bitmap32 RenderContactSheet(const ScenePictures& pictures, TextRasterizer& text, RenderRequest request);
