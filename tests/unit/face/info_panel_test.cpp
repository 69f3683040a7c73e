// The info panel: font size, colours, which lines show where, their
// centring, and the redraw that shows the panel on the first tick.
#include "face/info_panel.h"

#include <gtest/gtest.h>

#include "built_in_pictures.h"
#include "face/clock_scene.h"
#include "fake_text_rasterizer.h"

namespace {

constexpr Colour32 Grey = Rgba(128, 128, 128);
constexpr Colour32 LightGrey = Rgba(208, 208, 208);
// White with alpha 0, fully transparent: what a pixel holds where no glyph covers it.
constexpr Colour32 Blank = Rgba(255, 255, 255, 0);

struct FontRow {
    int pixelsPerInch;
    int points;
    int emPixels;
};

TEST(InfoPanel, FontSizeRoundsHalvesToEven) {
    // The points fit 1344 / pixels per inch, with halves going to even: 128 gives 10.5 and so 10,
    // 384 gives 3.5 and so 4. The em follows from the points already rounded: 10 * 128 / 72 = 17.8
    // gives 18, where 10.5 points would give 19.
    const FontRow rows[] = {{96, 14, 19}, {120, 11, 18}, {144, 9, 18}, {128, 10, 18},
                            {384, 4, 21}, {896, 2, 25},  {72, 19, 19}};
    for (const auto& r : rows) {
        EXPECT_EQ(PanelFontPoints(r.pixelsPerInch), r.points) << r.pixelsPerInch;
        const FontSpec font = PanelFont(r.pixelsPerInch);
        EXPECT_EQ(font.emPixels, r.emPixels) << r.pixelsPerInch;
        EXPECT_EQ(font.family, "Arial");
        EXPECT_TRUE(font.bold);
    }
}

TEST(InfoPanel, ColourBySkin) {
    for (uint8_t skin = 0; skin < SkinCount; ++skin) EXPECT_EQ(InfoPanelColour(skin), skin <= 5 ? Grey : LightGrey);
}

// The one-time alarm is on in every result, so the row "alarm shown but disabled" also proves that
// the one-time alarm alone adds no line.
ClockSettings settingsWith(uint8_t date, uint8_t alarm, uint8_t amPm, uint8_t alarmEnabled, uint8_t skin = 0) {
    ClockSettings s;
    s.showDate = date;
    s.showAlarm = alarm;
    s.showAmPm = amPm;
    s.skinIndex = skin;
    s.recurrent.enabled = alarmEnabled;
    s.recurrent.hour = 7;
    s.recurrent.minute = 5;
    s.oneTime.enabled = 1;
    return s;
}

struct LinesRow {
    const char* name;
    ClockSettings settings;
    PanelDate date;
    int hourNow;
    std::vector<PanelLine> lines;
};

TEST(InfoPanel, LinesFollowTheOptions) {
    // The first number is the day of the month; the last is the weekday, counted from 1 for Sunday
    // to 7 for Saturday.
    const PanelDate wednesday{7, "Wednesday", "March", 4};
    const PanelDate saturday{3, "Saturday", "May", 7};
    // The order of the lines is compared too: date, alarm, AM or PM, weekday, although their tops
    // are 50, 75, 0 and 25. An empty date still yields two lines, and its missing month leaves the
    // space in " 0".
    const LinesRow rows[] = {
        {"everything off", settingsWith(0, 0, 0, 1), wednesday, 9, {}},
        {"all on, morning", settingsWith(1, 1, 1, 1), wednesday, 11,
         {{"March 7", 50, Grey}, {"A 07:05", 75, Grey}, {"AM", 0, Grey}, {"Wednesday", 25, Grey}}},
        {"noon is PM", settingsWith(0, 0, 1, 0), wednesday, 12, {{"PM", 0, Grey}}},
        {"alarm shown but disabled", settingsWith(0, 1, 0, 0), wednesday, 9, {}},
        {"weekend in red on a light skin", settingsWith(1, 0, 0, 0, 8), saturday, 0,
         {{"May 3", 50, LightGrey}, {"Saturday", 25, WeekendRed}}},
        {"Sunday too", settingsWith(1, 0, 0, 0, 2), PanelDate{1, "Sunday", "June", 1}, 0,
         {{"June 1", 50, Grey}, {"Sunday", 25, WeekendRed}}},
        {"before the first date", settingsWith(1, 0, 0, 0), PanelDate{}, 0, {{" 0", 50, Grey}, {"", 25, Grey}}},
    };
    for (const auto& row : rows) EXPECT_EQ(PanelLines(row.settings, row.date, row.hourNow), row.lines) << row.name;

    // Hour and minute 0 are a real alarm time, not a sign of no alarm, and both are padded to two
    // digits.
    ClockSettings midnightAlarm = settingsWith(0, 1, 0, 1);
    midnightAlarm.recurrent.hour = 0;
    midnightAlarm.recurrent.minute = 0;
    EXPECT_EQ(PanelLines(midnightAlarm, {}, 0).at(0).text, "A 00:00");
}

TEST(InfoPanel, TheWeekendIsTheTwoDaysWhoseNamesStartWithS) {
    for (uint8_t day = 1; day <= 7; ++day)
        EXPECT_EQ(IsWeekend(day), WeekdayNames[day - 1].front() == 'S') << WeekdayNames[day - 1];
    // Day 0 is checked outside the loop because there it would index WeekdayNames at -1.
    EXPECT_FALSE(IsWeekend(0)) << "before the first date";
}

TEST(InfoPanel, LinesAreCentredTruncatingTowardZero) {
    // (200 - 211) / 2 is -5.5 and must give -5, where rounding down would give -6. In the same way
    // width 201 gives 0, not -1.
    const std::pair<int, int> cases[] = {{121, 39}, {211, -5}, {200, 0}, {0, 100}, {1, 99}, {201, 0}, {203, -1}};
    for (const auto& [width, left] : cases) EXPECT_EQ(LineLeft(200, width), left) << width;
}

TEST(InfoPanel, TextIsPlacedByItsNormalWidthAndDrawnFromSixteenTimesTheSize) {
    FakeTextRasterizer text;
    const FontSpec font = PanelFont(96);
    // "AM" is 19 wide: left (200 - 19) / 2 = 90; a forced 211 starts at -5.
    text.forcedWidths["Wednesday"] = 211;
    const std::vector<PanelLine> lines = {{"AM", 0, Grey}, {"Wednesday", 25, WeekendRed}};
    const Bitmap32 panel = DrawInfoPanel(BuiltInPictures().panel, lines, text, font);

    // Centring uses the width at em 19, while the glyphs are drawn at em 304. The fake scales a
    // forced width with the em, 211 * 304 / 19 = 3376, so the large mask is exactly 16 times as
    // wide.
    ASSERT_EQ(text.measured.size(), 2u);
    EXPECT_EQ(text.measured[0].emPixels, 19);
    ASSERT_EQ(text.rendered.size(), 2u);
    EXPECT_EQ(text.rendered[0].emPixels, 19 * 16);

    // The "AM" box covers columns 90 to 108 and rows 0 to 18; these probe two opposite corners and
    // the first pixels outside.
    EXPECT_EQ(panel.At(89, 0), Blank);
    EXPECT_EQ(panel.At(90, 0), Grey);
    EXPECT_EQ(panel.At(108, 18), Grey);
    EXPECT_EQ(panel.At(109, 0), Blank);
    EXPECT_EQ(panel.At(90, 19), Blank);
    // 211 wide from -5: cut off on both sides.
    EXPECT_EQ(panel.At(0, 25), WeekendRed);
    EXPECT_EQ(panel.At(199, 43), WeekendRed);
    EXPECT_EQ(panel.At(100, 44), Blank);
}

TEST(InfoPanel, NothingToShowLeavesTheBlankPanel) {
    FakeTextRasterizer text;
    const Bitmap32& blank = BuiltInPictures().panel;
    EXPECT_EQ(DrawInfoPanel(blank, {}, text, PanelFont(96)), blank);
    EXPECT_EQ(blank.Width(), 200);
    EXPECT_EQ(blank.Height(), 100);
    for (int y = 0; y < blank.Height(); ++y)
        for (int x = 0; x < blank.Width(); ++x) ASSERT_EQ(blank.At(x, y), Blank);
}

TEST(InfoPanel, RedrawShowsThePanelOnlyDuringTheFirstTick) {
    FakeTextRasterizer text;
    ClockScene scene(BuiltInPictures());
    scene.BuildScene(6);
    const ClockSettings settings = settingsWith(1, 0, 0, 0, 6);
    const PanelDate date{24, "Thursday", "December", 5};

    scene.RedrawInfoPanel(settings, date, false, 10, text, PanelFont(96));
    EXPECT_FALSE(scene.LayerAt(PanelLayer).visible);

    // Read after the redraw that leaves the panel hidden, so the count below covers the second
    // redraw alone.
    const uint64_t repaints = scene.ClockImage().RepaintCount();
    scene.RedrawInfoPanel(settings, date, true, 10, text, PanelFont(96));
    EXPECT_TRUE(scene.LayerAt(PanelLayer).visible);
    EXPECT_EQ(scene.ClockImage().RepaintCount(), repaints + 1);
    // "Thursday": 8 block glyphs of 9 = 76 wide, left 62, top 25 in the panel at (43, 264).
    EXPECT_EQ(scene.ClockImage().Output().At(43 + 62, 264 + 25), LightGrey);
    EXPECT_EQ(scene.LayerAt(PanelLayer).bitmap.At(62, 25), LightGrey);
}

}  // namespace
