// The info panel's lines, colours and font size from the settings, and the
// panel bitmap drawn and put into the scene.
#include "face/info_panel.h"

#include "face/skins.h"
#include "gfx/round_half_even.h"
#include "gfx/text_coverage.h"

namespace {

constexpr int TopAmPm = 0;
constexpr int TopWeekday = 25;
constexpr int TopDate = 50;
constexpr int TopAlarm = 75;

}  // namespace

Color32 InfoPanelColor(uint8_t skinIndex) {
    return HasDarkFace(skinIndex) ? Rgba(128, 128, 128) : Rgba(208, 208, 208);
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

std::vector<PanelLine> PanelLines(const ClockSettings& settings, const PanelDate& date, int hourNow) {
    const Color32 colour = InfoPanelColor(settings.SkinIndex);
    std::vector<PanelLine> lines;
    if (settings.ShowDate) lines.push_back({date.MonthName + " " + std::to_string(date.LastDay), TopDate, colour});
    if (settings.ShowAlarm && settings.Recurrent.Enabled)
        lines.push_back({"A " + TwoNumbersText(settings.Recurrent.Hour, settings.Recurrent.Minute), TopAlarm,
                         colour});
    if (settings.ShowAmPm) lines.push_back({hourNow < 12 ? "AM" : "PM", TopAmPm, colour});
    if (settings.ShowDate) {
        const bool weekend = !date.DayName.empty() && date.DayName.front() == 'S';
        lines.push_back({date.DayName, TopWeekday, weekend ? WeekendRed : colour});
    }
    return lines;
}

Bitmap32 DrawInfoPanel(const Bitmap32& blank, const std::vector<PanelLine>& lines, TextRasterizer& rasterizer,
                       const FontSpec& font, DisplayScale scale) {
    Bitmap32 panel = blank;
    for (const PanelLine& line : lines) {
        const int left = LineLeft(panel.Width(), rasterizer.MeasureWidth(line.text, font));
        DrawAntialiasedText(panel, rasterizer, font, line.text, left, scale.Pixels(line.top), line.colour);
    }
    return panel;
}

void RedrawInfoPanel(ClockScene& scene, const ClockSettings& settings, const PanelDate& date, bool firstTick,
                     int hourNow, TextRasterizer& rasterizer, const FontSpec& font) {
    scene.BeginUpdate();
    if (firstTick) scene.SetVisible(PanelLayer, true);
    scene.SetPanelBitmap(DrawInfoPanel(scene.Pictures().panel, PanelLines(settings, date, hourNow), rasterizer,
                                       font, scene.Geometry().scale));
    scene.ClockImage().SetMasterAlpha(PanelLayer, 255);
    scene.EndUpdate();
    scene.Changed();
}
