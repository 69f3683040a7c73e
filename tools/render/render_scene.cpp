// Draws the clock as the program shows it after its first tick, through the
// program's own scene, hand and panel code, and the ten skins side by side.
#include "tools/render/render_scene.h"

#include <chrono>
#include <cmath>

#include "face/clock_scene.h"
#include "face/hand_angles.h"
#include "face/info_panel.h"
#include "gfx/key_colour.h"
#include "gfx/text_coverage.h"

// Builds a scene for one skin, brings it to the state of its first tick unless told to stop before
// it, and returns the image; the contact sheet repeats this for each skin and pastes the results
// into a grid. Every clock gets a new scene, while the pictures and the text rasterizer are
// shared.
int DayOfWeek(int year, int month, int day) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // c_encoding counts from 0 for Sunday: 2026-12-16, a Wednesday, gives 3 and so returns 4.
    return static_cast<int>(weekday{sys_days{date}}.c_encoding()) + 1;
}

Bitmap32 RenderClock(const ScenePictures& pictures, TextRasterizer& text, const RenderRequest& request) {
    const ClockSettings& settings = request.settings;
    const ClockMoment& t = request.moment;
    ClockScene scene(pictures, request.scale);
    scene.BuildScene(settings.skinIndex);
    if (request.beforeFirstTick) return scene.ClockImage().Output();

    // The first tick: hands to the time, the panel, then everything shown.
    const bool showSecondHand = settings.showSecondHand != 0;
    scene.TurnHands(HandAnglesAt(t.hour, t.minute, t.second, t.millisecond), showSecondHand);
    const int dayOfWeek = DayOfWeek(t.year, t.month, t.day);
    // The name tables are indexed from 0, weekday and month count from 1: weekday 4 reads entry 3,
    // month 12 entry 11.
    const PanelDate date{static_cast<uint8_t>(t.day), std::string(WeekdayNames[static_cast<size_t>(dayOfWeek - 1)]),
                         std::string(MonthNames[static_cast<size_t>(t.month - 1)]), static_cast<uint8_t>(dayOfWeek)};
    scene.RedrawInfoPanel(settings, date, true, t.hour, text, PanelFontAt(request.scale));
    scene.ShowHands(showSecondHand);
    return scene.ClockImage().Output();
}

namespace {

// A soft vertical gradient, light at the top.
Colour32 backgroundAt(int y, int height) {
    // Runs from 0 on the top row to 1 on the bottom one; the max keeps a one-row image from
    // dividing by zero.
    const double f = static_cast<double>(y) / std::max(1, height - 1);
    const auto mix = [f](int top, int bottom) { return static_cast<uint8_t>(std::lround(top + (bottom - top) * f)); };
    return Rgba(mix(226, 188), mix(230, 194), mix(236, 204));
}

}  // namespace

// The request is taken by value because the loop overwrites its skin; its other options apply to
// every clock.
Bitmap32 RenderContactSheet(const ScenePictures& pictures, TextRasterizer& text, RenderRequest request) {
    constexpr int columns = 5;
    constexpr int rows = 2;
    constexpr int margin = 28;
    constexpr int gap = 28;
    constexpr int captionHeight = 34;
    const SceneGeometry cell = SceneGeometryAt(request.scale);
    const int clockWidth = cell.width, clockHeight = cell.height;
    // Margins, gaps and captions are fixed pixels; only the cells follow the scale. Clocks of 286
    // by 449 make a sheet 1598 wide and 1050 high.
    const int width = margin * 2 + columns * clockWidth + (columns - 1) * gap;
    const int height = margin * 2 + rows * (clockHeight + captionHeight) + (rows - 1) * gap;
    Bitmap32 sheet(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) sheet.At(x, y) = backgroundAt(y, height);

    const FontSpec captionFont{.family = "Arial", .bold = true, .emPixels = 17};
    for (int skin = 0; skin < SkinCount; ++skin) {
        request.settings.skinIndex = static_cast<uint8_t>(skin);
        const Bitmap32 clock = RenderClock(pictures, text, request);
        // Skins fill each row from the left: skin 7 lands in column 2 of row 1, at left 656 and
        // top 539 for clocks of that size.
        const int left = margin + (skin % columns) * (clockWidth + gap);
        const int top = margin + (skin / columns) * (clockHeight + captionHeight + gap);
        for (int y = 0; y < clockHeight; ++y)
            for (int x = 0; x < clockWidth; ++x)
                if (!(clock.At(x, y) == KeyColour)) sheet.At(left + x, top + y) = clock.At(x, y);

        const std::string caption(Skins[static_cast<size_t>(skin)].caption);
        // Starts fully transparent, so that Over below leaves the gradient visible around the
        // letters.
        Bitmap32 label(clockWidth, captionHeight, Rgba(255, 255, 255, 0));
        DrawAntialiasedText(label, text, captionFont, caption, (clockWidth - text.MeasureWidth(caption, captionFont)) / 2,
                            10, Rgba(70, 76, 86));
        for (int y = 0; y < captionHeight; ++y)
            for (int x = 0; x < clockWidth; ++x) {
                Colour32& dst = sheet.At(left + x, top + clockHeight + y);
                dst = Over(dst, label.At(x, y));
            }
    }
    return sheet;
}
