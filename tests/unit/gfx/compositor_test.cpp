// The compositor: sampling, blending and turning on small pictures, and the
// incremental output held to the reference over random scenes and every kernel.
#include "gfx/layered_image.h"
#include "gfx/pixel_ops.h"
#include "gfx/reference_compositor.h"
#include "gfx/rotated_run.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr Colour32 Black = Rgba(0, 0, 0);
constexpr Colour32 White = Rgba(255, 255, 255);

// A random picture with a transparent border, soft alpha inside and a few
// fully transparent and fully opaque patches, like the hand pictures.
Bitmap32 randomPicture(std::mt19937& random, int width, int height) {
    Bitmap32 b(width, height);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x) {
            const int kind = byte(random) % 4;
            const uint8_t a = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint8_t>(byte(random));
            b.At(x, y) = Rgba(byte(random), byte(random), byte(random), a);
        }
    return b;
}

// The same alphas in black, as a hand's shadow: only alpha is sampled.
Bitmap32 blackened(Bitmap32 picture) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = Rgba(0, 0, 0, picture.At(x, y).a);
    return picture;
}

Bitmap32 solid(int width, int height, Colour32 colour) { return Bitmap32(width, height, colour); }

// An opaque picture, like the clock's face: drawn from its bitmap alone.
Bitmap32 opaqued(Bitmap32 picture) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, y).a = 255;
    return picture;
}

void expectSameAsReference(const LayeredImage& image, const std::string& when) {
    const Bitmap32 reference = ComposeReference(image);
    const Bitmap32& fast = image.Output();
    int differing = 0;
    for (int y = 0; y < fast.Height(); ++y)
        for (int x = 0; x < fast.Width(); ++x)
            if (!(fast.At(x, y) == reference.At(x, y)) && differing++ < 3)
                ADD_FAILURE() << when << ": pixel (" << x << ", " << y << ")";
    EXPECT_EQ(differing, 0) << when;
}

struct SamplePlacement {
    PointF position;
    int x;
    int y;
    uint8_t expected;  // grey level of the pixel over black
};

// One opaque white pixel with its pivot at its centre: whole-pixel positions
// hit one image pixel exactly, half-pixel ones share it between two, and no
// colour leaks past the half-pixel reach of the bilinear filter.
TEST(Compositor, BilinearSamplingTreatsOutsideAsTransparent) {
    const SamplePlacement cases[] = {
        {{10.5f, 10.5f}, 10, 10, 255}, {{10.5f, 10.5f}, 11, 10, 0},   {{10.5f, 10.5f}, 9, 10, 0},
        {{11.0f, 10.5f}, 10, 10, 128}, {{11.0f, 10.5f}, 11, 10, 128}, {{11.0f, 10.5f}, 12, 10, 0},
        {{11.0f, 11.0f}, 10, 10, 64},  {{11.0f, 11.0f}, 11, 11, 64},  {{11.0f, 11.0f}, 12, 12, 0},
        {{10.75f, 10.5f}, 10, 10, 191}, {{10.75f, 10.5f}, 11, 10, 64},
    };
    for (const auto& c : cases) {
        LayeredImage image(24, 24);
        image.AddTurned(solid(1, 1, White), {0.5f, 0.5f}, c.position, 255, true);
        image.ComposeChanges();
        EXPECT_EQ(image.Output().At(c.x, c.y), Rgba(c.expected, c.expected, c.expected))
            << c.position.x << "," << c.position.y << " at " << c.x << "," << c.y;
    }
}

struct BlendCase {
    uint8_t alpha;
    uint8_t layerAlpha;
    uint8_t expected;  // white over black
};

TEST(Compositor, BlendUsesAlphaTimesLayerAlpha) {
    const BlendCase cases[] = {{255, 255, 255}, {255, 48, 48}, {128, 255, 128}, {128, 48, 24},
                               {0, 255, 0},     {255, 0, 0},   {1, 1, 0}};
    for (const auto& c : cases) {
        for (bool rotating : {false, true}) {
            LayeredImage image(4, 4);
            const Bitmap32 picture = solid(4, 4, Rgba(255, 255, 255, c.alpha));
            if (rotating)
                image.AddTurned(picture, {2, 2}, {2, 2}, c.layerAlpha, true);
            else
                image.AddUpright(picture, 0, 0, c.layerAlpha, true);
            image.ComposeChanges();
            EXPECT_EQ(image.Output().At(1, 1), Rgba(c.expected, c.expected, c.expected))
                << int(c.alpha) << " x " << int(c.layerAlpha) << (rotating ? " rotating" : " positioned");
        }
    }
}

TEST(Compositor, BackgroundIsOpaqueAndPaddedBlack) {
    const Colour32 red = Rgba(200, 0, 0);
    struct Case {
        Bitmap32 background;
        Colour32 topLeft, bottomRight;
    } cases[] = {{solid(4, 4, Rgba(200, 0, 0, 10)), red, red},
                 {solid(2, 2, red), red, Black},
                 {solid(9, 9, red), red, red},
                 {Bitmap32(), Black, Black}};
    for (const Case& c : cases) {
        LayeredImage image(4, 4);
        image.SetBackground(c.background);
        image.ComposeChanges();
        EXPECT_EQ(image.Output().At(0, 0), c.topLeft);
        EXPECT_EQ(image.Output().At(3, 3), c.bottomRight);
        EXPECT_EQ(image.Background(), image.Output());
    }
}

TEST(Compositor, PositiveAngleTurnsCounterClockwise) {
    // A bar 2 wide and 10 tall standing on its pivot: at +90 it points left.
    LayeredImage image(40, 40);
    image.AddTurned(solid(2, 10, White), {1, 10}, {20, 20}, 255, true);
    image.SetAngle(0, 90);
    image.ComposeChanges();
    EXPECT_EQ(image.Output().At(12, 19), White);
    EXPECT_EQ(image.Output().At(27, 19), Black);
    image.SetAngle(0, -90);
    image.ComposeChanges();
    EXPECT_EQ(image.Output().At(27, 19), White);
    EXPECT_EQ(image.Output().At(12, 19), Black);
}

TEST(Compositor, NothingIsDrawnBeforeTheChangeSignalAndEachSignalPaintsOnce) {
    LayeredImage image(50, 50);
    std::vector<IntRect> repaints;
    image.SetRepaintHandler([&](const IntRect& r) { repaints.push_back(r); });
    image.AddUpright(solid(50, 50, Rgba(0, 0, 200)), 0, 0, 255, true);
    const int hand = image.AddTurned(solid(3, 20, White), {1.5f, 20}, {25, 25}, 255, true);
    image.ComposeChanges();
    ASSERT_EQ(repaints.size(), 1u);
    EXPECT_EQ(repaints[0], image.Bounds());

    const Bitmap32 before = image.Output();
    image.BeginUpdate();
    image.SetAngle(hand, -30);
    image.SetAngle(hand, -60);
    image.ComposeChanges();  // inside the update: ignored
    EXPECT_EQ(image.Output(), before);
    image.EndUpdate();
    EXPECT_EQ(image.Output(), before);
    EXPECT_EQ(repaints.size(), 1u);

    image.ComposeChanges();
    ASSERT_EQ(repaints.size(), 2u);
    EXPECT_NE(image.Output(), before);
    // Only the hand's old and new places were recomposed.
    EXPECT_LT(repaints[1].Area(), image.Bounds().Area() / 2);
    EXPECT_EQ(image.RepaintCount(), 2u);

    image.ComposeChanges();  // nothing changed since: no repaint
    image.SetAngle(hand, -60);
    image.ComposeChanges();  // the same angle again: still nothing
    EXPECT_EQ(repaints.size(), 2u);
    expectSameAsReference(image, "after the updates");
}

// Runs `body` once with every run kernel this processor has.
template <typename Body>
void withEachKernel(Body body) {
    const RunKernel before = CurrentRunKernel();
    for (RunKernel kernel : AvailableRunKernels()) {
        UseRunKernel(kernel);
        SCOPED_TRACE(std::string(RunKernelName(kernel)) + " kernel");
        body();
    }
    UseRunKernel(before);
}

// Random scenes of static and turning layers changed at random, the fast
// incremental output held to the full-frame reference after every repaint.
TEST(Compositor, IncrementalOutputEqualsFullReference) {
    withEachKernel([] {
        std::mt19937 random(2026);
        std::uniform_real_distribution<float> angle(-720, 720);
        std::uniform_int_distribution<int> percent(0, 99);
        // Whole and near-whole quarter turns put bounds exactly on columns.
        const float special[] = {0, 90, -90, 180, 270, 45, -0.001f, 89.999f, 1e-6f, -180.0001f};
        for (int scene = 0; scene < 6; ++scene) {
            LayeredImage image(61, 83);
            // A background of one colour is kept as the colour alone.
            image.SetBackground(scene % 3 == 1 ? solid(61, 83, Rgba(10, 200, 30)) : randomPicture(random, 61, 83));
            image.AddUpright(scene % 3 == 2 ? opaqued(randomPicture(random, 61, 83)) : randomPicture(random, 61, 83),
                                0, 0, 255, true);
            image.AddUpright(randomPicture(random, 30, 20), 15, 50, 255, scene % 2 == 0);
            std::vector<int> turning;
            for (int i = 0; i < 4; ++i)
                turning.push_back(image.AddTurned(randomPicture(random, 5 + 3 * i, 20 + 7 * i),
                                                    {(5 + 3 * i) / 2.0f, 20.0f + 7 * i - 4 * (i % 2)},
                                                    {30.0f + i % 2, 41.5f + i}, i % 2 ? 255 : 48, true));
            for (uint8_t layerAlpha : {48, 255})
                turning.push_back(image.AddTurned(blackened(randomPicture(random, 9, 31)), {4.5f, 27},
                                                    {31.0f + layerAlpha % 2, 43.5f}, layerAlpha, true));
            image.AddUpright(randomPicture(random, 9, 9), 26, 37, 255, true);
            image.ComposeChanges();
            expectSameAsReference(image, "scene built");
            for (int step = 0; step < 40; ++step) {
                image.BeginUpdate();
                for (int layer : turning)
                    if (percent(random) < 70)
                        image.SetAngle(layer, step % 4 == 3 ? special[percent(random) % 10] : angle(random));
                const int roll = percent(random);
                if (roll < 10) image.SetVisible(turning[static_cast<size_t>(step % 4)], percent(random) < 50);
                if (roll >= 10 && roll < 20) image.SetBitmap(1, randomPicture(random, 30, 20));
                if (roll >= 20 && roll < 25) image.SetVisible(1, !image.LayerAt(1).visible);
                if (roll >= 25 && roll < 30)
                    image.SetBitmap(0, roll % 2 ? opaqued(randomPicture(random, 61, 83))
                                                : randomPicture(random, 61, 83));
                if (roll >= 30 && roll < 35)
                    image.SetPosition(turning[0], {angle(random) / 20, angle(random) / 20});
                if (roll >= 35 && roll < 40)
                    image.SetLayerAlpha(turning[1], static_cast<uint8_t>(percent(random)));
                if (roll >= 40 && roll < 45)
                    image.SetLayerAlpha(0, roll % 2 ? 255 : static_cast<uint8_t>(percent(random)));
                if (roll >= 45 && roll < 48) image.SetVisible(0, !image.LayerAt(0).visible);
                image.EndUpdate();
                image.ComposeChanges();
                expectSameAsReference(image, "scene " + std::to_string(scene) + " step " + std::to_string(step));
                if (::testing::Test::HasFailure()) return;
            }
        }
    });
}

TEST(Compositor, Div255RoundsToNearest) {
    for (uint32_t x = 0; x <= 255 * 255; ++x) ASSERT_EQ(Div255(x), (2 * x + 255) / 510) << x;
}

}  // namespace
