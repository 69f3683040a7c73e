// The scaled geometry: today's places at 96 DPI, the table at 125, 150 and
// 200 %, what must hold at every scale, and the art tools' scaled pictures
// drawn to the same places.
#include "window/display_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "alarms/alarm_message.h"
#include "face/built_in_pictures.h"
#include "face/info_panel.h"
#include "gfx/area_resample.h"
#include "gfx/png_decode.h"
#include "settings/clock_settings.h"
#include "settings/settings_page_layout.h"
#include "window/clock_image_place.h"
#include "window/frame_file_size.h"

namespace {

// The settings page's and the alarm message's own facts at a scale, held
// side by side with the clock's: the message's size, the box its time is
// centred in and how far inside the screen's right and
// bottom edges its corner lies; the page's size and its edit boxes' em.
struct OtherWindows {
    int messageWidth = 0;
    int messageHeight = 0;
    IntRect messageTime;
    int messageRightInset = 0;
    int messageBottomInset = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int pageEditFontPixels = 0;
};

OtherWindows otherWindowsAt(DisplayScale scale) {
    const MessageLayout message = AlarmMessageLayout(scale);
    // Where AlarmMessagePlace puts the window on a screen of no size.
    const MessagePlace origin = AlarmMessagePlace(ScreenRect{}, scale);
    return {message.width, message.height, message.time, -origin.left, -origin.top,
            scale.Pixels(PageWidth), scale.Pixels(PageHeight), scale.Pixels(PageEditFontPixels)};
}

constexpr int testedDpis[] = {96, 120, 144, 168, 192};

Bitmap32 assetFile(const std::string& name) {
    std::ifstream in(std::string(ORLIMO_ASSETS_DIR "/") + name, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto picture = DecodePng(bytes);
    if (!picture) ADD_FAILURE() << name << " does not decode";
    return picture ? std::move(*picture) : Bitmap32();
}

// A picture's alpha summed along rows (by column) or columns (by row),
// as fractions of the whole.
std::vector<double> alphaProfile(const Bitmap32& picture, bool byColumn) {
    std::vector<double> profile(byColumn ? picture.Width() : picture.Height());
    double sum = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            profile[byColumn ? x : y] += picture.At(x, y).a;
            sum += picture.At(x, y).a;
        }
    for (double& value : profile) value /= sum;
    return profile;
}

// How far the ink of `moved` lies from that of `reference` along one axis,
// in pixels: the shift that best lays one profile over the other. Unlike
// the ink's centre it does not move where thin strokes overlap and their
// alpha adds up differently at another resolution.
double profileShift(const std::vector<double>& reference, const std::vector<double>& moved) {
    const auto at = [&](double position) {
        const int i = static_cast<int>(std::floor(position));
        const double f = position - i;
        const auto value = [&](int k) { return k >= 0 && k < int(moved.size()) ? moved[k] : 0.0; };
        return value(i) * (1 - f) + value(i + 1) * f;
    };
    double best = 0, bestCost = 1e300;
    for (int step = -300; step <= 300; ++step) {
        const double shift = step / 100.0;
        double cost = 0;
        for (size_t y = 0; y < reference.size(); ++y) cost += std::pow(reference[y] - at(y + shift), 2);
        if (cost < bestCost) bestCost = cost, best = shift;
    }
    return best;
}

// Where a scaled picture's ink lies against the 96-DPI picture's, in the
// scaled picture's pixels: it is shrunk back to 96 DPI and laid over it.
PointF inkShift(const Bitmap32& normal, const Bitmap32& scaled, double factor) {
    const Bitmap32 back = ResampleByArea(scaled, 1 / factor, normal.Width(), normal.Height(), PixelAlpha::Straight);
    return {static_cast<float>(factor * profileShift(alphaProfile(normal, true), alphaProfile(back, true))),
            static_cast<float>(factor * profileShift(alphaProfile(normal, false), alphaProfile(back, false)))};
}

TEST(DisplayGeometry, AtNinetySixDpiIsTodaysProgram) {
    const DisplayGeometry g = GeometryAt(DisplayScale());
    const OtherWindows o = otherWindowsAt(g.scale);
    EXPECT_EQ(g.pictures.set, AssetSet::Normal);
    EXPECT_FALSE(g.pictures.Resampled());
    EXPECT_EQ(g.windowWidth, InitialWindowWidth);
    EXPECT_EQ(g.windowHeight, InitialWindowHeight);
    EXPECT_EQ(g.clockImage, (IntRect{ClockImageLeft, ClockImageTop, ClockImageLeft + ClockImageWidth,
                                      ClockImageTop + ClockImageHeight}));
    EXPECT_EQ(g.panelFontPixels, PanelFont(96).emPixels);

    // The scene as it builds itself today, for a skin of each hand set.
    for (uint8_t skin : {0, 6}) {
        ClockScene scene(BuiltInPictures());
        scene.BuildScene(skin);
        const Layer& panel = scene.LayerAt(PanelLayer);
        EXPECT_EQ(g.panel, (IntRect{panel.left, panel.top, panel.left + panel.bitmap.Width(),
                                    panel.top + panel.bitmap.Height()}));
        const Layer& cap = scene.LayerAt(CapLayer);
        EXPECT_EQ(g.cap, (IntRect{cap.left, cap.top, cap.left + cap.bitmap.Width(), cap.top + cap.bitmap.Height()}));
        for (int i = HourShadowLayer; i <= SecondHandLayer; ++i) {
            const auto layer = static_cast<SceneLayer>(i);
            EXPECT_EQ(g.HandPosition(layer), scene.LayerAt(layer).position) << "skin " << int(skin) << " layer " << i;
            EXPECT_EQ(g.HandPivot(layer, SkinAt(skin).hands), scene.LayerAt(layer).pivot)
                << "skin " << int(skin) << " layer " << i;
        }
    }

    const Bitmap32 message = assetFile("message/alarm.png");
    EXPECT_EQ(o.messageWidth, message.Width());
    EXPECT_EQ(o.messageHeight, message.Height());
    const MessagePlace place = AlarmMessagePlace(ScreenRect{0, 0, 1920, 1080});
    EXPECT_EQ(o.messageRightInset, 1920 - place.left);
    EXPECT_EQ(o.messageBottomInset, 1080 - place.top);

    EXPECT_EQ(o.pageWidth, PageWidth);
    EXPECT_EQ(o.pageHeight, PageHeight);
    for (int i = 0; i < PageButtonCount; ++i) {
        const PageRect place = ButtonAt(static_cast<PageButton>(i)).place;
        EXPECT_EQ(PagePlaceAt(place, g.scale), place);
    }
    for (int i = 0; i < PageEditCount; ++i) {
        const PageRect place = EditAt(static_cast<PageEdit>(i)).place;
        EXPECT_EQ(PagePlaceAt(place, g.scale), place);
    }
}

TEST(DisplayGeometry, TableAtEachScale) {
    struct Row {
        int dpi;
        int windowWidth, windowHeight;
        IntRect clockImage, panel, cap;
        PointF axis;
        int panelFont, messageWidth, messageHeight, messageRightInset, messageBottomInset;
        IntRect messageTime;
        int pageWidth, pageHeight, pageFont;
    };
    const Row rows[] = {
        {96, 334, 494, {22, 19, 308, 468}, {43, 264, 243, 364}, {126, 209, 158, 241}, {142, 224.5f},
         19, 200, 150, 220, 170, {64, 56, 145, 78}, 800, 600, 15},
        {120, 418, 618, {28, 24, 386, 585}, {54, 330, 304, 455}, {158, 262, 198, 302}, {177.5f, 280.625f},
         24, 250, 188, 275, 213, {80, 70, 181, 98}, 1000, 750, 19},
        {144, 501, 741, {33, 29, 462, 703}, {65, 396, 365, 546}, {189, 314, 237, 362}, {213, 336.75f},
         29, 300, 225, 330, 255, {96, 84, 218, 117}, 1200, 900, 23},
        {192, 668, 988, {44, 38, 616, 936}, {86, 528, 486, 728}, {252, 418, 316, 482}, {284, 449},
         38, 400, 300, 440, 340, {128, 112, 290, 156}, 1600, 1200, 30},
    };
    for (const Row& r : rows) {
        const DisplayGeometry g = GeometryAt(DisplayScale(r.dpi));
        const OtherWindows o = otherWindowsAt(g.scale);
        SCOPED_TRACE(r.dpi);
        EXPECT_EQ(g.windowWidth, r.windowWidth);
        EXPECT_EQ(g.windowHeight, r.windowHeight);
        EXPECT_EQ(g.clockImage, r.clockImage);
        EXPECT_EQ(g.panel, r.panel);
        EXPECT_EQ(g.cap, r.cap);
        EXPECT_EQ(g.HandPosition(HourHandLayer), r.axis);
        EXPECT_EQ(g.panelFontPixels, r.panelFont);
        EXPECT_EQ(o.messageWidth, r.messageWidth);
        EXPECT_EQ(o.messageHeight, r.messageHeight);
        EXPECT_EQ(o.messageRightInset, r.messageRightInset);
        EXPECT_EQ(o.messageBottomInset, r.messageBottomInset);
        EXPECT_EQ(o.messageTime, r.messageTime);
        EXPECT_EQ(o.pageWidth, r.pageWidth);
        EXPECT_EQ(o.pageHeight, r.pageHeight);
        EXPECT_EQ(o.pageEditFontPixels, r.pageFont);
    }
}

TEST(DisplayGeometry, HandsAndShadowsKeepTheirAxesAtEveryScale) {
    const DisplayGeometry normal = GeometryAt(DisplayScale());
    for (int dpi : testedDpis) {
        const DisplayGeometry g = GeometryAt(DisplayScale(dpi));
        const OtherWindows o = otherWindowsAt(g.scale);
        const double s = g.scale.Factor();
        SCOPED_TRACE(dpi);
        EXPECT_EQ(g.HandPosition(MinuteHandLayer), g.HandPosition(HourHandLayer));
        EXPECT_EQ(g.HandPosition(SecondHandLayer), g.HandPosition(HourHandLayer));
        // A shadow lies s times as far from its hand as at 96 DPI, not a rounded distance.
        for (SceneLayer shadow : {HourShadowLayer, MinuteShadowLayer, SecondShadowLayer}) {
            const PointF now = g.HandPosition(shadow), hand = g.HandPosition(HourHandLayer);
            const PointF before = normal.HandPosition(shadow), handBefore = normal.HandPosition(HourHandLayer);
            EXPECT_FLOAT_EQ(now.x - hand.x, s * (before.x - handBefore.x));
            EXPECT_FLOAT_EQ(now.y - hand.y, s * (before.y - handBefore.y));
        }
        // The panel lies within half a pixel of s times its place; the cap
        // goes where its knob meets the axis (below), less than a pixel away.
        EXPECT_LE(std::abs(g.panel.left - s * normal.panel.left), 0.5);
        EXPECT_LE(std::abs(g.panel.top - s * normal.panel.top), 0.5);
        EXPECT_LT(std::abs(g.cap.left - s * normal.cap.left), 1.0);
        EXPECT_LT(std::abs(g.cap.top - s * normal.cap.top), 1.0);
        // Each lies inside what holds it.
        EXPECT_EQ(Intersect(g.clockImage, IntRect{0, 0, g.windowWidth, g.windowHeight}), g.clockImage);
        const IntRect image{0, 0, g.clockImage.Width(), g.clockImage.Height()};
        EXPECT_EQ(Intersect(g.panel, image), g.panel);
        EXPECT_EQ(Intersect(g.cap, image), g.cap);
        EXPECT_GT(o.messageRightInset, o.messageWidth);
        EXPECT_GT(o.messageBottomInset, o.messageHeight);
    }
}

TEST(DisplayGeometry, PageControlsNeverMeetWhereTheyAreApartAtNinetySixDpi) {
    std::vector<PageRect> places;
    for (int i = 0; i < PageSwitchCount; ++i) places.push_back(SwitchPlace(static_cast<PageSwitch>(i)));
    for (int i = 0; i < PageEditCount; ++i)
        if (static_cast<PageEdit>(i) != PageEdit::OffPageFocus) places.push_back(EditAt(static_cast<PageEdit>(i)).place);
    for (int i = 0; i < PageButtonCount; ++i) places.push_back(ButtonAt(static_cast<PageButton>(i)).place);
    const auto edges = [](PageRect r) { return IntRect{r.left, r.top, r.left + r.width, r.top + r.height}; };
    for (int dpi : testedDpis) {
        const DisplayGeometry g = GeometryAt(DisplayScale(dpi));
        const OtherWindows o = otherWindowsAt(g.scale);
        SCOPED_TRACE(dpi);
        for (size_t a = 0; a < places.size(); ++a) {
            const IntRect scaled = edges(PagePlaceAt(places[a], g.scale));
            EXPECT_EQ(Intersect(scaled, IntRect{0, 0, o.pageWidth, o.pageHeight}), scaled) << a;
            for (size_t b = a + 1; b < places.size(); ++b) {
                const IntRect other = edges(PagePlaceAt(places[b], g.scale));
                // Grown by one pixel, a control touching another at 96 DPI touches it still, and no more.
                const auto grown = [](IntRect r) { return IntRect{r.left, r.top, r.right + 1, r.bottom + 1}; };
                EXPECT_EQ(Intersect(grown(edges(places[a])), grown(edges(places[b]))).Empty(),
                          Intersect(grown(scaled), grown(other)).Empty())
                    << a << " and " << b;
                EXPECT_TRUE(Intersect(scaled, other).Empty()) << a << " and " << b;
            }
        }
    }
}

TEST(FrameFileFor, NormalFileAtNinetySixDpiTheDoubleOneShrunkElsewhere) {
    const FrameChoice normal = FrameFileFor(DisplayScale(96));
    EXPECT_EQ(normal.fileName, "orm.pro");
    EXPECT_EQ(normal.expectedSize, ExpectedFrameFileSize);
    EXPECT_EQ(normal.shrink, 1.0);
    for (int dpi : {72, 120, 144, 168, 192}) {
        const FrameChoice choice = FrameFileFor(DisplayScale(dpi));
        EXPECT_EQ(choice.fileName, "orm2x.pro") << dpi;
        EXPECT_EQ(choice.expectedSize, ExpectedDoubleFrameFileSize) << dpi;
        EXPECT_DOUBLE_EQ(choice.shrink, dpi / 192.0) << dpi;
    }
}

// The art tools' sets: every picture at the size the rule gives it.
TEST(ScaledPictures, EachSetsPicturesHaveTheirScaledSizes) {
    const std::filesystem::path root(ORLIMO_ASSETS_DIR);
    int compared = 0;
    for (const std::string kind : {"face", "hands", "page", "message"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / kind)) {
            const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
            if (entry.path().extension() != ".png" || name.find("x/") != std::string::npos) continue;
            const Bitmap32 normal = assetFile(name);
            for (int dpi : {144, 192}) {
                const DisplayScale scale(dpi);
                const Bitmap32 scaled = assetFile(ScaledAssetName(name, ChooseAssetSet(scale).set));
                // A button's strip: each of its four pictures scaled alone.
                bool strip = false;
                for (int p = 0; p < ButtonPictureCount; ++p)
                    strip = strip || ButtonPictureAsset(static_cast<ButtonPicture>(p)) == name;
                const int width = strip ? scale.Pixels(normal.Width() / ButtonStateCount) * ButtonStateCount
                                        : scale.Pixels(normal.Width());
                EXPECT_EQ(scaled.Width(), width) << name << " at " << dpi;
                EXPECT_EQ(scaled.Height(), scale.Pixels(normal.Height())) << name << " at " << dpi;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

// Each hand's ink lies around its scaled pivot as it lies around the 96-DPI
// one, and the cap's knob on the hands' axis, in the drawn sets and shrunk
// between them.
TEST(ScaledPictures, HandsAndCapTurnAboutTheScaledAxis) {
    const DisplayGeometry normal = GeometryAt(DisplayScale());
    const std::string names[] = {"hour_shadow", "hour", "minute_shadow", "minute", "second_shadow", "second"};
    for (int dpi : {120, 144, 168, 192}) {
        const DisplayGeometry g = GeometryAt(DisplayScale(dpi));
        const double s = g.scale.Factor();
        const auto load = [&](const std::string& name) {
            const Bitmap32 normalPicture = assetFile(name);
            const Bitmap32 drawn = assetFile(ScaledAssetName(name, g.pictures.set));
            if (!g.pictures.Resampled()) return drawn;
            return ResampleByArea(drawn, g.pictures.shrink, g.scale.Pixels(normalPicture.Width()),
                                  g.scale.Pixels(normalPicture.Height()), PixelAlpha::Straight);
        };
        for (const auto& [folder, hands] : {std::pair{"light", HandSet::Light}, std::pair{"dark", HandSet::Dark}}) {
            for (int i = 0; i < TurnedLayerCount; ++i) {
                const auto layer = static_cast<SceneLayer>(HourShadowLayer + i);
                const std::string name = std::string("hands/") + folder + "/" + names[i] + ".png";
                const PointF shift = inkShift(assetFile(name), load(name), s);
                // The ink moved against the pivot, in device pixels.
                const PointF pivot = g.HandPivot(layer, hands), pivotBefore = normal.HandPivot(layer, hands);
                EXPECT_NEAR(shift.x - (pivot.x - s * pivotBefore.x), 0, 0.15) << name << " at " << dpi;
                EXPECT_NEAR(shift.y - (pivot.y - s * pivotBefore.y), 0, 0.15) << name << " at " << dpi;
            }
            // The knob, drawn for the cap's place in its set, is within half a
            // pixel of the axis wherever the cap's place rounds to.
            const std::string cap = std::string("hands/") + folder + "/cap.png";
            const PointF shift = inkShift(assetFile(cap), load(cap), s);
            EXPECT_LE(std::abs(g.cap.left + shift.x - s * normal.cap.left), 0.55) << cap << " at " << dpi;
            EXPECT_LE(std::abs(g.cap.top + shift.y - s * normal.cap.top), 0.55) << cap << " at " << dpi;
        }
    }
}

}  // namespace
