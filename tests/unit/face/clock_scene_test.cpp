// The clock scene: its nine layers, the skin rules for pivots and pictures,
// which hands show when, and where the hands and shadows land.
#include "face/clock_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "built_in_pictures.h"
#include "face/hand_angles.h"
#include "gfx/key_colour.h"

namespace {

struct LayerRow {
    SceneLayer layer;
    LayerKind kind;
    uint8_t layerAlpha;
    bool visibleAfterBuild;
    PointF place;  // location's top-left, or where the pivot lands
    int width, height;  // the picture, skin 0
};

TEST(ClockScene, BuildSceneMakesTheNineLayers) {
    // The three hands land on one point, (142, 224.5), and their shadows a few pixels right and
    // below, the hour's at (145, 226.5). The hands and the panel start hidden.
    const LayerRow rows[] = {
        {FaceLayer, LayerKind::Upright, 255, true, {0, 0}, 286, 449},
        {PanelLayer, LayerKind::Upright, 255, false, {43, 264}, 200, 100},
        {HourShadowLayer, LayerKind::Turned, 48, false, {145, 226.5f}, 22, 110},
        {HourHandLayer, LayerKind::Turned, 255, false, {142, 224.5f}, 22, 110},
        {MinuteShadowLayer, LayerKind::Turned, 48, false, {145, 227.5f}, 16, 146},
        {MinuteHandLayer, LayerKind::Turned, 255, false, {142, 224.5f}, 16, 146},
        {SecondShadowLayer, LayerKind::Turned, 48, false, {146, 228.5f}, 10, 200},
        {SecondHandLayer, LayerKind::Turned, 255, false, {142, 224.5f}, 10, 200},
        {CapLayer, LayerKind::Upright, 255, true, {126, 209}, 32, 32},
    };
    ClockScene scene(BuiltInPictures());
    scene.BuildScene(0);
    ASSERT_EQ(scene.ClockImage().LayerCount(), SceneLayerCount);
    for (const auto& row : rows) {
        const Layer& layer = scene.LayerAt(row.layer);
        SCOPED_TRACE(row.layer);
        EXPECT_EQ(layer.kind, row.kind);
        EXPECT_EQ(layer.layerAlpha, row.layerAlpha);
        EXPECT_EQ(layer.visible, row.visibleAfterBuild);
        EXPECT_EQ(layer.bitmap.Width(), row.width);
        EXPECT_EQ(layer.bitmap.Height(), row.height);
        // An upright layer is placed by its top-left corner, a turned one by the point its pivot
        // lands on, so a different pair of fields is checked for each kind.
        if (row.kind == LayerKind::Upright) {
            EXPECT_EQ(layer.left, row.place.x);
            EXPECT_EQ(layer.top, row.place.y);
        } else {
            EXPECT_EQ(layer.position, row.place);
            EXPECT_EQ(layer.angle, 0);
        }
    }
}

TEST(ClockScene, BeforeTheFirstTickOnlyFaceAndCapShow) {
    const ScenePictures& pictures = BuiltInPictures();
    ClockScene scene(pictures);
    scene.BuildScene(3);
    const Bitmap32& out = scene.ClockImage().Output();
    const Bitmap32 face = BuiltInSkin(3).face;
    int capPixels = 0;
    for (int y = 0; y < ClockHeight; ++y)
        for (int x = 0; x < ClockWidth; ++x) {
            // The cap's 32 x 32 square, right and bottom edges excluded: x from 126 to 157, y from
            // 209 to 240.
            const bool underCap = x >= 126 && x < 158 && y >= 209 && y < 241;
            // Outside the square a hand or panel shown too early would change a pixel. ASSERT
            // stops at the first one instead of reporting thousands.
            if (!underCap)
                ASSERT_EQ(out.At(x, y), face.At(x, y)) << x << "," << y;
            else if (!(out.At(x, y) == face.At(x, y)))
                ++capPixels;
        }
    EXPECT_GT(capPixels, 400);  // the cap's knob itself is there
}

// The expected pivots, in pixels of the hand's own picture.
struct PivotRow {
    uint8_t skin;
    PointF hour, minute, second;
};

TEST(ClockScene, PivotsFollowTheSkinsRule) {
    // The hand set changes between skins 5 and 6, so the rows take both sides of that step. In the
    // first set the hour pivot (11, 110) is the bottom centre of a 22 x 110 picture, while the
    // second hand's (5, 136) in 10 x 200 leaves 64 rows as a tail behind the pivot.
    const PivotRow rows[] = {
        {0, {11, 110}, {8, 146}, {5, 136}},
        {5, {11, 110}, {8, 146}, {5, 136}},
        {6, {10, 96}, {15, 132}, {10, 136}},
        {9, {10, 96}, {15, 132}, {10, 136}},
    };
    for (const auto& row : rows) {
        ClockScene scene(BuiltInPictures());
        scene.BuildScene(row.skin);
        SCOPED_TRACE(int(row.skin));
        // A shadow has the same pivot as its hand; with different ones the two would drift apart
        // as they turn.
        EXPECT_EQ(scene.LayerAt(HourShadowLayer).pivot, row.hour);
        EXPECT_EQ(scene.LayerAt(HourHandLayer).pivot, row.hour);
        EXPECT_EQ(scene.LayerAt(MinuteShadowLayer).pivot, row.minute);
        EXPECT_EQ(scene.LayerAt(MinuteHandLayer).pivot, row.minute);
        EXPECT_EQ(scene.LayerAt(SecondShadowLayer).pivot, row.second);
        EXPECT_EQ(scene.LayerAt(SecondHandLayer).pivot, row.second);
    }
}

TEST(ClockScene, SkinFiveToSixSwapsTheHandSetAndKeepsTheAngles) {
    const ScenePictures& pictures = BuiltInPictures();
    ClockScene scene(pictures);
    scene.BuildScene(5);
    scene.TurnHands(HandAnglesAt(10, 8, 30, 0), true);
    float before[SceneLayerCount];
    // The six hand layers follow one another from HourShadowLayer to SecondHandLayer, which these
    // loops rely on. The other entries of the array stay unset and are not read.
    for (int i = HourShadowLayer; i <= SecondHandLayer; ++i) before[i] = scene.LayerAt(SceneLayer(i)).angle;

    scene.ApplySkin(6);
    // Shadow and hand alternate in the layer order, so each pivot stands here twice.
    const PointF pivots[] = {{10, 96}, {10, 96}, {15, 132}, {15, 132}, {10, 136}, {10, 136}};
    for (int i = HourShadowLayer; i <= SecondHandLayer; ++i) {
        const Layer& layer = scene.LayerAt(SceneLayer(i));
        SCOPED_TRACE(i);
        EXPECT_EQ(layer.pivot, pivots[i - HourShadowLayer]);
        EXPECT_EQ(layer.angle, before[i]);
        // The skin's hand pictures come in the same order as the layers, so the layer number less
        // HourShadowLayer finds the picture.
        EXPECT_EQ(layer.bitmap, BuiltInSkin(6).hands[i - HourShadowLayer]);
        // A new picture must not reset the layer's alpha, or the shadows would turn as solid as
        // the hands.
        EXPECT_EQ(layer.layerAlpha, LayerAlphaOf(SceneLayer(i)));
    }
    EXPECT_EQ(scene.LayerAt(FaceLayer).bitmap, BuiltInSkin(6).face);
    EXPECT_EQ(scene.LayerAt(CapLayer).bitmap, BuiltInSkin(6).hands[CapPicture]);
}

constexpr SceneLayer hourAndMinuteLayers[] = {HourShadowLayer, HourHandLayer, MinuteShadowLayer, MinuteHandLayer};

TEST(ClockScene, ASkinChangeKeepsHiddenSecondHandHidden) {
    ClockScene scene(BuiltInPictures());
    scene.BuildScene(0);
    scene.ShowHands(false);  // the first tick with the second hand off

    scene.ApplySkin(7);
    for (SceneLayer layer : hourAndMinuteLayers)
        EXPECT_TRUE(scene.LayerAt(layer).visible) << layer;
    EXPECT_FALSE(scene.LayerAt(SecondShadowLayer).visible);
    EXPECT_FALSE(scene.LayerAt(SecondHandLayer).visible);
    // The hidden hand gets its new picture too, so it is right when shown later. Skin 7 uses the
    // same second hand picture as skin 6, hence the comparison.
    EXPECT_EQ(scene.LayerAt(SecondHandLayer).bitmap, BuiltInSkin(6).hands[SecondPicture]);
}

TEST(ClockScene, ShowHandsRevealsThemInOneRepaint) {
    for (bool withSecondHand : {false, true}) {
        SCOPED_TRACE(withSecondHand);
        ClockScene scene(BuiltInPictures());
        scene.BuildScene(0);
        scene.TurnHands(HandAnglesAt(4, 40, 20, 0), true);
        // Taken after TurnHands, so the difference below belongs to ShowHands alone.
        const uint64_t repaints = scene.ClockImage().RepaintCount();
        scene.ShowHands(withSecondHand);
        // Four or six layers appear, yet one repaint is counted: the hands must not come up one by
        // one.
        EXPECT_EQ(scene.ClockImage().RepaintCount(), repaints + 1);
        for (SceneLayer layer : hourAndMinuteLayers) EXPECT_TRUE(scene.LayerAt(layer).visible) << layer;
        EXPECT_EQ(scene.LayerAt(SecondShadowLayer).visible, withSecondHand);
        EXPECT_EQ(scene.LayerAt(SecondHandLayer).visible, withSecondHand);
    }
}

TEST(ClockScene, ShowHandsWithoutTheSecondHandLeavesAShownOneShown) {
    ClockScene scene(BuiltInPictures());
    scene.BuildScene(0);
    scene.ShowHands(true);
    const uint64_t repaints = scene.ClockImage().RepaintCount();
    // False means that the second hand is not to be revealed, not that it is to be hidden; hiding
    // is the work of SetSecondHandVisible.
    scene.ShowHands(false);
    EXPECT_TRUE(scene.LayerAt(SecondShadowLayer).visible);
    EXPECT_TRUE(scene.LayerAt(SecondHandLayer).visible);
    EXPECT_EQ(scene.ClockImage().RepaintCount(), repaints);  // nothing changed, nothing painted
}

TEST(ClockScene, TheSecondHandAndItsShadowComeAndGoTogetherInOneRepaint) {
    // The same time drawn with and without the second hand, for comparison.
    const HandAngles angles = HandAnglesAt(9, 5, 47, 0);
    // Builds a new scene at each call, so the reference images carry nothing over from an earlier
    // switch.
    const auto shownAtTheStart = [&](bool withSecondHand) {
        ClockScene scene(BuiltInPictures());
        scene.BuildScene(7);
        scene.TurnHands(angles, true);
        scene.ShowHands(withSecondHand);
        return scene.ClockImage().Output();
    };
    const Bitmap32 withSecondHand = shownAtTheStart(true);
    const Bitmap32 withoutSecondHand = shownAtTheStart(false);
    // If the two images were equal, the comparisons below would pass whatever the switch did.
    ASSERT_NE(withSecondHand, withoutSecondHand);

    ClockScene scene(BuiltInPictures());
    scene.BuildScene(7);
    scene.TurnHands(angles, true);
    scene.ShowHands(true);
    const uint64_t repaints = scene.ClockImage().RepaintCount();
    scene.SetSecondHandVisible(false);
    EXPECT_EQ(scene.ClockImage().RepaintCount(), repaints + 1);
    EXPECT_FALSE(scene.LayerAt(SecondShadowLayer).visible);
    EXPECT_FALSE(scene.LayerAt(SecondHandLayer).visible);
    // Equal to the last pixel: hiding the hand and its shadow has to bring back what lay beneath
    // them.
    EXPECT_EQ(scene.ClockImage().Output(), withoutSecondHand);

    scene.SetSecondHandVisible(true);
    EXPECT_EQ(scene.ClockImage().RepaintCount(), repaints + 2);
    EXPECT_EQ(scene.ClockImage().Output(), withSecondHand);
}

TEST(ClockScene, TurningTheHandsIsOneRepaintAndSparesAHiddenSecondHand) {
    ClockScene scene(BuiltInPictures());
    scene.BuildScene(0);
    const uint64_t repaints = scene.ClockImage().RepaintCount();
    // The false leaves the second hand and its shadow out, so their angles stay at 0 while the
    // other hands turn.
    scene.TurnHands(HandAnglesAt(1, 2, 3, 0), false);
    EXPECT_EQ(scene.LayerAt(HourShadowLayer).angle, scene.LayerAt(HourHandLayer).angle);
    // At 1:02:03 the minute hand has gone 2 x 6 degrees plus 3 x 0.1 for the seconds, clockwise
    // and so negative.
    EXPECT_EQ(scene.LayerAt(MinuteHandLayer).angle, -12.3f);
    EXPECT_EQ(scene.LayerAt(SecondHandLayer).angle, 0);
    EXPECT_EQ(scene.LayerAt(SecondShadowLayer).angle, 0);
    // The hands are still hidden: angles change, nothing needs painting.
    EXPECT_EQ(scene.ClockImage().RepaintCount(), repaints);

    // Gives the next turn something visible to repaint.
    scene.SetVisible(MinuteHandLayer, true);
    scene.TurnHands(HandAnglesAt(1, 2, 4, 0), true);
    // The second hand turns even while hidden when asked to: 4 seconds x -6 degrees.
    EXPECT_EQ(scene.LayerAt(SecondHandLayer).angle, -24);
    // Showing the minute hand and turning the hands cost one repaint between them.
    EXPECT_EQ(scene.ClockImage().RepaintCount(), repaints + 1);
}

TEST(ClockScene, TheCapKeepsItsPlaceForEverySkin) {
    ClockScene scene(BuiltInPictures());
    scene.BuildScene(0);
    // One scene goes through the skins in turn, so the step from one hand set to the other is
    // covered as well as each skin.
    for (uint8_t skin = 0; skin < SkinCount; ++skin) {
        scene.ApplySkin(skin);
        const Layer& cap = scene.LayerAt(CapLayer);
        EXPECT_EQ(cap.left, 126) << int(skin);
        EXPECT_EQ(cap.top, 209) << int(skin);
        EXPECT_EQ(cap.bitmap.Width(), 32);
        EXPECT_EQ(cap.bitmap.Height(), 32);
        EXPECT_EQ(scene.LayerAt(FaceLayer).bitmap, BuiltInSkin(skin).face) << int(skin);
    }
}

// Pixels where the hour hand alone changes the face.
IntRect hourHandPixels(uint8_t skin, float angle) {
    ClockScene scene(BuiltInPictures());
    scene.BuildScene(skin);
    scene.BeginUpdate();
    // The cap lies around the pivot and could cover the foot of the hand, so it is hidden before
    // the first picture is taken.
    scene.SetVisible(CapLayer, false);
    scene.EndUpdate();
    scene.ComposeChanges();
    // A copy, since the output changes once the hand is shown and the two are compared.
    const Bitmap32 face = scene.ClockImage().Output();
    scene.BeginUpdate();
    scene.SetAngle(HourHandLayer, angle);
    scene.SetVisible(HourHandLayer, true);
    scene.EndUpdate();
    scene.ComposeChanges();
    // Grows by one changed pixel at a time. Its right and bottom lie one past the last changed
    // pixel, so they can be compared with edges in the picture.
    IntRect box;
    for (int y = 0; y < ClockHeight; ++y)
        for (int x = 0; x < ClockWidth; ++x)
            if (!(scene.ClockImage().Output().At(x, y) == face.At(x, y))) box = Union(box, {x, y, x + 1, y + 1});
    return box;
}

// Rows of a picture that hold any ink.
std::pair<int, int> inkedRows(const Bitmap32& picture) {
    // A picture without ink keeps these starting values and gives a first row greater than the
    // last.
    int first = picture.Height(), last = -1;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y).a != 0) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
    return {first, last};
}

TEST(ClockScene, AngleZeroPointsUpAndMinusNinetyToTheRight) {
    // The hour hand of skins 0 to 5 is 22 x 110 with its pivot at the bottom
    // centre, landing on (142, 224.5); its ink reaches up to `tip` rows above.
    const auto [firstInk, lastInk] = inkedRows(BuiltInSkin(0).hands[HourPicture]);
    // Rows are counted from the pivot at y = 110. The tip is the upper edge of the first inked
    // row; the tail uses the lower edge of the last, hence the extra 1. Ink down to row 109 would
    // give a tail of 0.
    const double tip = 110 - firstInk;
    const double tail = 110 - lastInk - 1;

    const IntRect up = hourHandPixels(0, 0);
    // Half the picture's width of 22 on each side of 142 gives 131 to 153.
    EXPECT_GE(up.left, 131);
    EXPECT_LE(up.right, 153);
    EXPECT_NEAR(up.top, 224.5 - tip, 1);
    EXPECT_NEAR(up.bottom, 224.5 - tail, 1);
    EXPECT_NEAR((up.left + up.right) / 2.0, 142, 0.5);

    // Skin 2 shares the hand set of skin 0, so the tip and tail measured there still hold.
    const IntRect right = hourHandPixels(2, -90);
    EXPECT_NEAR(right.right, 142 + tip, 1);
    EXPECT_NEAR(right.left, 142 + tail, 1);
    // The width of 22 now lies across the vertical: 224.5 less and plus 11 is 213.5 to 235.5,
    // widened to whole pixels.
    EXPECT_GE(right.top, 213);
    EXPECT_LE(right.bottom, 236);
    EXPECT_NEAR((right.top + right.bottom) / 2.0, 224.5, 0.5);
}

struct ShadowRow {
    SceneLayer shadow;
    SceneLayer hand;
    float dx, dy;
};

TEST(ClockScene, ShadowsFallDownAndRightAtEveryAngle) {
    // The offsets are the differences of the landing points, for the hour hand 145 - 142 = 3 and
    // 226.5 - 224.5 = 2.
    const ShadowRow rows[] = {{HourShadowLayer, HourHandLayer, 3, 2},
                              {MinuteShadowLayer, MinuteHandLayer, 3, 3},
                              {SecondShadowLayer, SecondHandLayer, 4, 4}};
    // One skin from each hand set, as their pivots differ.
    for (uint8_t skin : {0, 8}) {
        ClockScene scene(BuiltInPictures());
        scene.BuildScene(skin);
        for (const auto& row : rows) {
            for (float angle : {0.0f, -37.5f, -90.0f, -200.0f, -359.9f}) {
                const Layer& shadow = scene.LayerAt(row.shadow);
                const Layer& hand = scene.LayerAt(row.hand);
                // A corner, a point inside and the pivot must be shifted alike. That makes the
                // shadow a moved copy of the hand, whose offset stays fixed in the image and does
                // not turn along with it.
                for (const PointF p : {PointF{0, 0}, PointF{5, 40}, hand.pivot}) {
                    const PointF s = Rotation(shadow.pivot, shadow.position, angle).ToImage(p.x, p.y);
                    const PointF h = Rotation(hand.pivot, hand.position, angle).ToImage(p.x, p.y);
                    EXPECT_NEAR(s.x - h.x, row.dx, 1e-3) << int(skin) << " " << row.shadow << " " << angle;
                    EXPECT_NEAR(s.y - h.y, row.dy, 1e-3) << int(skin) << " " << row.shadow << " " << angle;
                }
            }
        }
    }
}

}  // namespace

namespace {

// At every scale each layer lies where the scene's geometry puts it, with
// its picture s times its 96-DPI size.
TEST(ClockSceneAtAScale, LayersLieWhereTheGeometryPutsThem) {
    // The reference at 96 DPI, whose picture sizes are multiplied for the other scales.
    ClockScene normal(BuiltInPictures());
    normal.BuildScene(6);
    for (int dpi : {120, 144, 168, 192}) {
        SCOPED_TRACE(dpi);
        const DisplayScale scale(dpi);
        // The pictures are loaded for the very scale the scene is built at, as the sizes checked
        // below come from both.
        const auto pictures = LoadScenePictures(scale);
        ASSERT_TRUE(pictures);
        ClockScene scene(*pictures, scale);
        ASSERT_TRUE(scene.BuildScene(6));
        const SceneGeometry& g = scene.Geometry();
        // Sizes are rounded to whole pixels: at 144 DPI a width of 286 becomes 429, and a height
        // of 449 gives 673.5 and becomes 674.
        EXPECT_EQ(scene.ClockImage().Width(), scale.Pixels(ClockWidth));
        EXPECT_EQ(scene.ClockImage().Height(), scale.Pixels(ClockHeight));
        for (int i = 0; i < SceneLayerCount; ++i) {
            const Layer& layer = scene.LayerAt(SceneLayer(i));
            const Bitmap32& before = normal.LayerAt(SceneLayer(i)).bitmap;
            EXPECT_EQ(layer.bitmap.Width(), scale.Pixels(before.Width())) << i;
            EXPECT_EQ(layer.bitmap.Height(), scale.Pixels(before.Height())) << i;
        }
        EXPECT_EQ(scene.LayerAt(PanelLayer).left, g.panel.left);
        EXPECT_EQ(scene.LayerAt(PanelLayer).top, g.panel.top);
        EXPECT_EQ(scene.LayerAt(CapLayer).left, g.cap.left);
        EXPECT_EQ(scene.LayerAt(CapLayer).top, g.cap.top);
        for (int i = HourShadowLayer; i <= SecondHandLayer; ++i) {
            // Skin 6 uses the dark hand set. Pivots and landing points are compared with the
            // geometry's own values, not with 96 DPI numbers multiplied here.
            EXPECT_EQ(scene.LayerAt(SceneLayer(i)).pivot, g.HandPivot(SceneLayer(i), HandSet::Dark)) << i;
            EXPECT_EQ(scene.LayerAt(SceneLayer(i)).position, g.HandPosition(SceneLayer(i))) << i;
        }
        // The face outside its case: the see-through key or an opaque colour,
        // never a pink blend of the two that the window would show.
        const Bitmap32& face = scene.LayerAt(FaceLayer).bitmap;
        int blends = 0;
        for (int y = 0; y < face.Height(); ++y)
            for (int x = 0; x < face.Width(); ++x) {
                const Colour32 c = face.At(x, y);
                // Counts a pixel that is not opaque, or one that is not the key but has red and
                // blue both more than 60 above green. Red 200, green 100, blue 190 counts; with
                // green at 150 it does not.
                blends += c.a != 255 || (!(c == KeyColour) && c.r > c.g + 60 && c.b > c.g + 60) ? 1 : 0;
            }
        EXPECT_EQ(blends, 0);
        // A skin of the other hand set takes that set's pivots.
        ASSERT_TRUE(scene.ApplySkin(1));
        EXPECT_EQ(scene.LayerAt(MinuteHandLayer).pivot, g.HandPivot(MinuteHandLayer, HandSet::Light));
        EXPECT_EQ(scene.Skin(), 1);
    }
}

}  // namespace
