// The renderer end to end: the command draws the clock at a known time and
// the hands are found along their angles; at twice the scale it draws the
// same clock, as sharp in its own pixels; the FreeType text has the metrics
// the program gets from GDI.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "gfx/area_resample.h"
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

int difference(Colour32 a, Colour32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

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
                const Colour32 c = clock.At(x, y);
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
            const Colour32 c = clock.At(x, y);
            red += c.r > 150 && c.g < 80 && c.b < 80 ? 1 : 0;
        }
    EXPECT_GT(red, 60);
    int differing = 0;
    for (int y = 264; y < 364; ++y)
        for (int x = 43; x < 243; ++x) differing += difference(face.At(x, y), clock.At(x, y)) > 40 ? 1 : 0;
    EXPECT_GT(differing, 400);
}

// Drawn at 2x and shrunk by area to 1x size, the clock is the 1x clock:
// the art tools draw both sets from one drawing, so what differs is only how
// edges are antialiased (a pixel the 1x picture covers by half, the 2x ones
// may cover by 3/8 and 5/8), most of all on the face's numerals. Measured:
// 0.64 and 0.57 levels per channel on average, 0.16 % and 0.14 % of the
// pixels more than 48 levels apart. Every hand set one 2x pixel aside
// (half a 1x pixel) already gives 0.83 levels or 0.26 %, so the bounds
// below leave room for the antialiasing and none for a misplaced layer.
TEST(RenderAtTwiceTheScale, ShrunkItIsTheClockAtTheNormalScale) {
    for (const char* skin : {"0", "6"}) {
        SCOPED_TRACE(skin);
        const std::string options = std::string("--skin ") + skin + " --no-date --time 10:08:30";
        const Bitmap32 normal = render(options, std::string("normal") + skin);
        const Bitmap32 doubled = render(options + " --scale 2", std::string("double") + skin);
        ASSERT_EQ(doubled.Width(), 572);
        ASSERT_EQ(doubled.Height(), 898);
        const Bitmap32 shrunk = ResampleByArea(doubled, 0.5, normal.Width(), normal.Height(), PixelAlpha::Straight);
        long long total = 0;
        int far = 0;
        for (int y = 0; y < normal.Height(); ++y)
            for (int x = 0; x < normal.Width(); ++x) {
                const int d = difference(normal.At(x, y), shrunk.At(x, y));
                total += d;
                far += d > 3 * 48 ? 1 : 0;
            }
        const double pixels = double(normal.Width()) * normal.Height();
        EXPECT_LT(total / pixels / 3, 0.75) << "mean difference per channel";
        EXPECT_LT(far / pixels, 0.002) << "pixels more than 48 levels apart";
    }
}

struct Ink {
    double amount = 0;  // summed luminance difference, in 1x pixels
    double x = 0, y = 0;  // its centre, in 1x pixels
};

// The text's ink in the panel: where `text` differs from the same clock
// with a blank panel, measured in 1x pixels.
Ink panelInk(const Bitmap32& text, const Bitmap32& blank, int scale) {
    Ink ink;
    for (int y = 264 * scale; y < 364 * scale; ++y)
        for (int x = 43 * scale; x < 243 * scale; ++x) {
            const double d = difference(text.At(x, y), blank.At(x, y)) / double(scale * scale);
            ink.amount += d;
            ink.x += d * (x + 0.5) / scale;
            ink.y += d * (y + 0.5) / scale;
        }
    ink.x /= ink.amount;
    ink.y /= ink.amount;
    return ink;
}

// The panel's text at 2x is the 1x text twice as large: its font's em is
// scaled, so it holds as much ink per 1x pixel (glyphs hinted at another
// size differ by a few per cent), centred where the 1x text is. A font left
// at its 1x size would hold a quarter of the ink, a line top left unscaled
// would move the centre by 12 pixels or more.
TEST(RenderAtTwiceTheScale, PanelTextIsTwiceAsLargeInTheSamePlace) {
    const std::string options = "--skin 2 --no-second-hand --time 21:00:00";
    Ink inks[2];
    for (int scale = 1; scale <= 2; ++scale) {
        const std::string scaleOption = scale == 2 ? " --scale 2" : "";
        const std::string name = "panel-text" + std::to_string(scale);
        const Bitmap32 text = render(options + scaleOption + " --date 2026-12-19 --ampm --alarm 07:30", name);
        const Bitmap32 blank = render(options + scaleOption + " --no-date", name + "blank");
        inks[scale - 1] = panelInk(text, blank, scale);
    }
    EXPECT_NEAR(inks[1].amount / inks[0].amount, 1.0, 0.1);
    // Across, the hinted advances add up differently at each size (the 1x
    // date and weekday sit 1.6 pixels left of the panel's middle, the 2x ones
    // 0.1): so 2 pixels; a line placed by an unscaled width is 50 or more off.
    EXPECT_NEAR(inks[1].x, inks[0].x, 2.0);
    EXPECT_NEAR(inks[1].y, inks[0].y, 0.5);
}

// A colour at a point between pixels, bilinearly, channel by channel.
std::array<double, 3> colourAt(const Bitmap32& image, double x, double y) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    std::array<double, 3> mixed{};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const Colour32 c = image.At(std::clamp(x0 + dx, 0, image.Width() - 1), std::clamp(y0 + dy, 0, image.Height() - 1));
            const double w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            mixed[0] += w * c.r, mixed[1] += w * c.g, mixed[2] += w * c.b;
        }
    return mixed;
}

// Two clocks with the same hands over two faces: where a hand covers a
// share `c` of a pixel, the clocks differ by (1 - c) times the faces'
// difference, so the hand's own coverage shows without its shading.
struct TwoFaces {
    Bitmap32 clocks[2];
    Bitmap32 faces[2];

    double coverageAt(double x, double y) const {
        const auto c0 = colourAt(clocks[0], x, y), c1 = colourAt(clocks[1], x, y);
        const auto f0 = colourAt(faces[0], x, y), f1 = colourAt(faces[1], x, y);
        double along = 0, faceSquared = 0;
        for (int i = 0; i < 3; ++i) {
            along += (c0[i] - c1[i]) * (f0[i] - f1[i]);
            faceSquared += (f0[i] - f1[i]) * (f0[i] - f1[i]);
        }
        EXPECT_GT(faceSquared, 3 * 10 * 10) << "faces too alike at " << x << "," << y;
        return 1 - along / faceSquared;
    }
};

// The 10-90 % width, in the image's own pixels, of a hand's edge: across the
// hand at `radius` (96-DPI pixels) from the axis, on the side away from its
// shadow, from where it covers 90 % of a pixel to where it covers 10 %.
double edgeWidth(const TwoFaces& clocks, double scale, double clockwiseDegrees, double radius) {
    const double a = clockwiseDegrees * std::numbers::pi / 180;
    const double ax = (142 + radius * std::sin(a)) * scale, ay = (224.5 - radius * std::cos(a)) * scale;
    const double sign = std::cos(a) + std::sin(a) > 0 ? -1 : 1;
    const double nx = sign * std::cos(a), ny = sign * std::sin(a);
    const double step = 0.05;
    double t90 = NAN;
    for (double t = 0; t < 12 * scale; t += step) {
        const double covered = clocks.coverageAt(ax + t * nx, ay + t * ny);
        if (std::isnan(t90) && covered < 0.9) t90 = t;
        if (covered < 0.1) return t - t90;
    }
    ADD_FAILURE() << "no edge at " << clockwiseDegrees << " degrees";
    return 0;
}

// Sharp at the display's resolution: a hand's edge is no wider in 2x pixels
// than in 1x pixels, where an enlarged 1x picture would make it half as wide
// again or more.
TEST(RenderAtTwiceTheScale, HandEdgesAreNoWiderInTheirOwnPixels) {
    // Skins of one hand set, with faces of different colours.
    for (const auto& [skinA, skinB] : {std::pair{"0", "2"}, std::pair{"6", "9"}}) {
        for (const char* time : {"10:08:30", "03:40:00"}) {
            double widths[2] = {};
            for (int scale = 1; scale <= 2; ++scale) {
                const std::string scaleOption = scale == 2 ? " --scale 2" : "";
                TwoFaces clocks;
                int i = 0;
                for (const char* skin : {skinA, skinB}) {
                    const std::string options = std::string("--skin ") + skin + " --no-date --no-second-hand" + scaleOption;
                    const std::string name = std::string("edge") + skin + "x" + std::to_string(scale);
                    clocks.faces[i] = render(options + " --before-first-tick", name + "face");
                    clocks.clocks[i++] = render(options + " --time " + time, name + "clock");
                }
                const double minuteAngle = std::atoi(time + 3) * 6.0 + std::atoi(time + 6) * 0.1;
                // Many radii, so the edge crosses the pixel grid at every phase.
                constexpr int radii = 41;
                for (int r = 0; r < radii; ++r)
                    widths[scale - 1] += edgeWidth(clocks, scale, minuteAngle, 40 + r) / radii;
            }
            // The 10-90 % measure of an edge that one antialiased pixel carries
            // moves with where the edge crosses the pixel grid: the light
            // hands measure 1.66 pixels at 1x and 1.71 and 1.76 at 2x, the dark
            // ones 1.85 and 1.62 and 1.75; so 0.15 pixels of room. The 1x
            // pictures enlarged instead measure 2.5 to 2.9 pixels.
            EXPECT_LE(widths[1], widths[0] + 0.15)
                << "skins " << skinA << ", " << skinB << " at " << time << ": " << widths[0] << " at 1x";
        }
    }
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
