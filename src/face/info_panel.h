// The info panel: up to four centred lines (AM/PM, weekday, month and day,
// the recurrent alarm) drawn anti-aliased on a fresh transparent 200 x 100
// bitmap (s times that at a display scale s), which becomes the scene's
// PanelLayer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/bitmap32.h"
#include "gfx/display_scale.h"
#include "gfx/text_rasterizer.h"
#include "platform/clock_reading.h"
#include "settings/clock_settings.h"

inline constexpr std::array<std::string_view, 7> WeekdayNames{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 12> MonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The date texts the tick keeps for the panel.
struct PanelDate {
    uint8_t shownDay = 0;
    std::string dayName;
    std::string monthName;
    uint8_t dayOfWeek = 0;  // as ClockReading's; 0 before the first date
};

inline constexpr Colour32 WeekendRed = Rgba(192, 16, 16);

// Grey on the dark faces, light grey on the light ones.
Colour32 InfoPanelColour(uint8_t skinIndex);

struct PanelLine {
    std::string text;
    int top = 0;
    Colour32 colour;

    bool operator==(const PanelLine&) const = default;
};

// The lines in drawing order: date (top 50), alarm (75), AM/PM (0) and
// weekday (25) in 96-DPI units, each only when its options say so.
// `hourNow` is the hour of the local time at the moment of drawing.
std::vector<PanelLine> PanelLines(const ClockSettings& settings, const PanelDate& date, int hourNow);

// Left edge of a centred line, (panel width - text width) / 2 truncated toward zero.
inline int LineLeft(int panelWidth, int textWidth) { return (panelWidth - textWidth) / 2; }

// A copy of the blank panel (drawn for `scale`) with the lines drawn on it:
// each placed by its width at the normal size, drawn from a rendering at 16
// times the size, its top scaled.
Bitmap32 DrawInfoPanel(const Bitmap32& blank, const std::vector<PanelLine>& lines,
                       TextRasterizer& rasterizer, const FontSpec& font, DisplayScale scale = DisplayScale());
