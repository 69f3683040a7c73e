// The renderer end to end: the command draws the clock at a known time and
// the hands are found along their angles; the FreeType text has the metrics
// the program gets from GDI.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "gfx/png_decode.h"
#include "tools/render/freetype_text.h"
#include "tools/render/render_scene.h"

namespace {

Bitmap32 render(const std::string& arguments, const std::string& name) {
    const std::string path = std::string(ORLIMO_RENDER_OUT) + "/" + name + ".png";
    const std::string command = std::string(ORLIMO_RENDER_EXE) + " " + arguments + " -o " + path;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    auto bitmap = DecodePng(bytes);
    EXPECT_TRUE(bitmap) << path;
    return bitmap ? *bitmap : Bitmap32();
}

// A point `radius` pixels from the centre (142, 224.5) along a clockwise
// angle from 12 o'clock, as the pixel that holds it.
std::pair<int, int> along(double clockwiseDegrees, double radius) {
    const double a = clockwiseDegrees * std::numbers::pi / 180;
    return {static_cast<int>(std::floor(142 + radius * std::sin(a))),
            static_cast<int>(std::floor(224.5 - radius * std::cos(a)))};
}

int difference(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct Ray {
    const char* what;
    double clockwiseDegrees;
    double from, to;   // radii to look at: outside the cap and the tails, within the ink
    bool red;          // the second hand: red rather than merely different
    bool expectHand;   // false: a control direction with no hand
};

// 10:08:30: hour 304.25 degrees clockwise from 12, minute 51, second 180.
TEST(Render, HandsLieAlongTheirAnglesAtAKnownTime) {
    const Ray rays[] = {
        {"hour", 304.25, 20, 70, false, true},   {"minute", 51, 20, 105, false, true},
        {"second", 180, 20, 110, true, true},    {"nothing at four", 120, 36, 68, false, false},
        {"nothing at eight", 240, 36, 68, false, false},
    };
    for (const char* skin : {"0", "6"}) {
        const std::string options = std::string("--skin ") + skin + " --date 2026-12-16";
        const Bitmap32 face = render(options + " --before-first-tick", std::string("face") + skin);
        const Bitmap32 clock = render(options + " --time 10:08:30", std::string("clock") + skin);
        ASSERT_EQ(clock.Width(), 286);
        ASSERT_EQ(clock.Height(), 449);
        for (const Ray& ray : rays) {
            int hits = 0, looked = 0;
            for (double r = ray.from; r <= ray.to; r += 1, ++looked) {
                const auto [x, y] = along(ray.clockwiseDegrees, r);
                const Color32 c = clock.At(x, y);
                const bool hand = ray.red ? c.r > c.g + 80 && c.r > c.b + 80 : difference(c, face.At(x, y)) > 40;
                hits += hand ? 1 : 0;
            }
            if (ray.expectHand)
                EXPECT_GE(hits, looked * 9 / 10) << "skin " << skin << ": " << ray.what;
            else
                EXPECT_EQ(hits, 0) << "skin " << skin << ": " << ray.what;
        }
    }
}

TEST(Render, BeforeTheFirstTickThePanelIsHiddenAfterItShowsTheDate) {
    const Bitmap32 face = render("--skin 2 --before-first-tick", "panel-before");
    const Bitmap32 clock = render("--skin 2 --no-second-hand --date 2026-12-19 --time 21:00:00 --ampm", "panel-after");
    // Saturday in red on the weekday line (panel top 264, line top 25).
    int red = 0;
    for (int y = 264 + 25; y < 264 + 46; ++y)
        for (int x = 43; x < 243; ++x) {
            const Color32 c = clock.At(x, y);
            red += c.r > 150 && c.g < 80 && c.b < 80 ? 1 : 0;
        }
    EXPECT_GT(red, 60);
    int differing = 0;
    for (int y = 264; y < 364; ++y)
        for (int x = 43; x < 243; ++x) differing += difference(face.At(x, y), clock.At(x, y)) > 40 ? 1 : 0;
    EXPECT_GT(differing, 400);
}

// Wine's GDI reports bold Arial (Liberation Sans) at em 19 as 21 pixels high
// and "Saturday" as 83 wide; centring depends on matching it.
TEST(FreeTypeText, MatchesTheMetricsOfTheProgramsFont) {
    FreeTypeRasterizer text;
    const FontSpec font{.family = "Arial", .bold = true, .emPixels = 19};
    EXPECT_EQ(text.MeasureWidth("Saturday", font), 83);
    EXPECT_EQ(text.CellHeight(font), 21);
    const GreyMask mask = text.Render("Saturday", font);
    EXPECT_LE(mask.top, 0);
    EXPECT_GE(mask.top + mask.height, 17);
    EXPECT_NEAR(mask.width, 83, 3);
}

}  // namespace
