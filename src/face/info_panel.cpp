// The info panel's lines and colours from the settings, and the panel
// bitmap drawn with them.
#include "face/info_panel.h"

#include "face/skins.h"
#include "gfx/text_coverage.h"

namespace {

// Tops in 96-DPI units, one 25-unit slot per line. The slots are fixed, so a line that is switched
// off leaves its place blank and the others do not move up.
constexpr int TopAmPm = 0;
constexpr int TopWeekday = 25;
constexpr int TopDate = 50;
constexpr int TopAlarm = 75;

}  // namespace

Colour32 InfoPanelColour(uint8_t skinIndex) {
    return HasDarkFace(skinIndex) ? Rgba(128, 128, 128) : Rgba(208, 208, 208);
}

std::vector<PanelLine> PanelLines(const ClockSettings& settings, const PanelDate& date, int hourNow) {
    const Colour32 colour = InfoPanelColour(settings.skinIndex);
    std::vector<PanelLine> lines;
    if (settings.showDate) lines.push_back({date.monthName + " " + std::to_string(date.shownDay), TopDate, colour});
    // The alarm line needs both its display option and the recurrent alarm itself switched on.
    if (settings.showAlarm && settings.recurrent.enabled)
        lines.push_back({"A " + TwoNumbersText(settings.recurrent.hour, settings.recurrent.minute), TopAlarm,
                         colour});
    if (settings.showAmPm) lines.push_back({hourNow < 12 ? "AM" : "PM", TopAmPm, colour});
    // One option governs both date texts. The weekday turns red on weekends whatever the skin,
    // while the other lines keep the skin's grey.
    if (settings.showDate) {
        lines.push_back({date.dayName, TopWeekday, IsWeekend(date.dayOfWeek) ? WeekendRed : colour});
    }
    return lines;
}

Bitmap32 DrawInfoPanel(const Bitmap32& blank, const std::vector<PanelLine>& lines, TextRasterizer& rasterizer,
                       const FontSpec& font, DisplayScale scale) {
    // Drawing on a copy keeps `blank` free of old text for the next redraw.
    Bitmap32 panel = blank;
    for (const PanelLine& line : lines) {
        // The panel's width is already scaled, so `font` must be sized for the same scale. Text
        // wider than the panel gets a negative left: 230 in 200 gives -15.
        const int left = LineLeft(panel.Width(), rasterizer.MeasureWidth(line.text, font));
        DrawAntialiasedText(panel, rasterizer, font, line.text, left, scale.Pixels(line.top), line.colour);
    }
    return panel;
}
