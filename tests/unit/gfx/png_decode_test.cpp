// DecodePng on files of every colour type, bit depth and interlacing, and
// on hostile, truncated and damaged ones.
#include "gfx/png_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/embedded_assets.h"
#include "gfx/png_files.h"

namespace {

TEST(DecodePng, GivesBlueGreenRedAlphaWithStraightAlpha) {
    PngFile f;
    f.width = 2;
    f.height = 2;
    f.rows = {
        255, 0,   0,   255,  0,  255, 0,  128,  // opaque red, half-transparent green
        10,  20,  30,  0,    200, 100, 50, 1,   // colour kept under alpha 0 and 1
    };
    const auto bitmap = DecodePng(EncodePng(f));
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->Width(), 2);
    ASSERT_EQ(bitmap->Height(), 2);
    EXPECT_EQ(bitmap->At(0, 0), Rgba(255, 0, 0, 255));
    EXPECT_EQ(bitmap->At(1, 0), Rgba(0, 255, 0, 128));
    EXPECT_EQ(bitmap->At(0, 1), Rgba(10, 20, 30, 0));
    EXPECT_EQ(bitmap->At(1, 1), Rgba(200, 100, 50, 1));
    // These bytes belong to the opaque red pixel at (0, 0): blue is 0 at index 0 and red is 255 at
    // index 2. A decoder that kept the file's red-first order would swap the two.
    EXPECT_EQ(bitmap->Bytes()[0], 0);  // blue first in memory
    EXPECT_EQ(bitmap->Bytes()[2], 255);
}

TEST(DecodePng, RejectsWhatIsNotAWholePng) {
    PngFile one;
    one.rows = {1, 2, 3, 4};
    const auto good = EncodePng(one);
    // Three ways to fall short: no bytes at all, nine bytes without the PNG signature, and the
    // first half of a file that is otherwise valid.
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)),
    };
    for (const auto& bytes : bad) EXPECT_FALSE(DecodePng(bytes)) << bytes.size();
}

TEST(DecodePng, FileWithoutTransparencyIsOpaqueWithItsColours) {
    PngFile rgb;
    rgb.width = 2;
    rgb.colorType = PNG_COLOR_TYPE_RGB;
    rgb.rows = {10, 20, 30, 255, 0, 255};
    const auto bitmap = DecodePng(EncodePng(rgb));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->At(0, 0), Rgba(10, 20, 30, 255));
    EXPECT_EQ(bitmap->At(1, 0), Rgba(255, 0, 255, 255));
}

TEST(DecodePng, GreyFilesGiveEqualRedGreenBlue) {
    PngFile grey;
    grey.width = 2;
    grey.colorType = PNG_COLOR_TYPE_GRAY;
    // Grey files carry one sample per pixel, so two bytes fill this row; with alpha, below, a
    // pixel takes two.
    grey.rows = {0, 77};
    auto bitmap = DecodePng(EncodePng(grey));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->At(1, 0), Rgba(77, 77, 77, 255));

    PngFile greyAlpha;
    greyAlpha.width = 2;
    greyAlpha.colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
    greyAlpha.rows = {200, 120, 90, 255};
    bitmap = DecodePng(EncodePng(greyAlpha));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->At(0, 0), Rgba(200, 200, 200, 120));
    EXPECT_EQ(bitmap->At(1, 0), Rgba(90, 90, 90, 255));

    PngFile twoBit;
    twoBit.width = 4;
    twoBit.colorType = PNG_COLOR_TYPE_GRAY;
    twoBit.bitDepth = 2;
    // Four samples, 0 to 3, share this byte, the leftmost pixel in the highest bits. Two bits
    // reach 3 at most, so a step is worth 255 / 3 = 85: sample 1 becomes 85 and sample 3 becomes
    // 255.
    twoBit.rows = {0b00'01'10'11};
    bitmap = DecodePng(EncodePng(twoBit));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->At(1, 0), Rgba(85, 85, 85, 255));
    EXPECT_EQ(bitmap->At(3, 0), Rgba(255, 255, 255, 255));
}

TEST(DecodePng, SixteenBitSamplesAreScaledToEight) {
    PngFile f;
    f.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    f.bitDepth = 16;
    // Both bytes of a sample are equal, so 0xC8C8 is 200 * 257. Keeping the high byte and dividing
    // by 257 with rounding both give 200, and the test does not depend on which way the reduction
    // is done.
    f.rows = {0xC8, 0xC8, 0x64, 0x64, 0x32, 0x32, 0x78, 0x78};  // 200, 100, 50 at alpha 120
    const auto bitmap = DecodePng(EncodePng(f));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->At(0, 0), Rgba(200, 100, 50, 120));
}

TEST(DecodePng, PaletteFileUsesItsColoursAndItsTransparencyChunkAsAlpha) {
    PngFile f;
    f.width = 3;
    f.colorType = PNG_COLOR_TYPE_PALETTE;
    f.palette = {{200, 100, 50}, {1, 2, 3}, {9, 9, 9}};
    // The samples are indices into the palette, not colours.
    f.rows = {0, 1, 2};
    auto bitmap = DecodePng(EncodePng(f));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->At(0, 0), Rgba(200, 100, 50, 255));
    EXPECT_EQ(bitmap->At(1, 0), Rgba(1, 2, 3, 255));

    // A tRNS chunk may be shorter than the palette; entries past its end count as opaque.
    f.paletteAlpha = {120, 0};  // the third entry stays opaque
    bitmap = DecodePng(EncodePng(f));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->At(0, 0), Rgba(200, 100, 50, 120));
    EXPECT_EQ(bitmap->At(1, 0), Rgba(1, 2, 3, 0));
    EXPECT_EQ(bitmap->At(2, 0), Rgba(9, 9, 9, 255));
}

TEST(DecodePng, TransparentColourOfARgbFileBecomesClear) {
    PngFile f;
    f.width = 2;
    f.colorType = PNG_COLOR_TYPE_RGB;
    // Green stays 0 from the initialisation, so the key is (255, 0, 255). A pixel must match it in
    // all three channels to become clear, and it keeps its colour under alpha 0.
    png_color_16 key{};
    key.red = 255;
    key.blue = 255;
    f.transparent = key;
    f.rows = {255, 0, 255, 10, 20, 30};
    const auto bitmap = DecodePng(EncodePng(f));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->At(0, 0), Rgba(255, 0, 255, 0));
    EXPECT_EQ(bitmap->At(1, 0), Rgba(10, 20, 30, 255));
}

TEST(DecodePng, InterlacedFileGivesTheSamePicture) {
    PngFile f;
    // Adam7 repeats over blocks of 8 by 8 pixels. A side of 9 reaches one pixel into the next
    // block, so the passes also have to cope with incomplete blocks at the right and bottom edges.
    f.width = 9;
    f.height = 9;
    for (int i = 0; i < 81; ++i) {
        // The largest value is 80 * 3 = 240, so nothing wraps and no two pixels are alike: a pixel
        // put in the wrong place by the interlacing shows up in the comparison.
        const auto v = static_cast<uint8_t>(i * 3);
        f.rows.insert(f.rows.end(), {v, static_cast<uint8_t>(255 - v), 7, v});
    }
    const auto plain = DecodePng(EncodePng(f));
    f.interlaced = true;
    const auto interlaced = DecodePng(EncodePng(f));
    ASSERT_TRUE(plain);
    ASSERT_TRUE(interlaced);
    EXPECT_EQ(*plain, *interlaced);
}

TEST(DecodePng, HostileFilesAreRefusedWithoutHugeAllocations) {
    EXPECT_FALSE(DecodePng({}));
    const std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', '!'};
    EXPECT_FALSE(DecodePng(text));
    // Sizes past the bounds are refused from the header alone; under the
    // sanitizer an attempt to allocate them would end the test run.
    EXPECT_FALSE(DecodePng(PngHeaderOnly(100000, 100000)));
    // This is the largest width the PNG format allows. At four bytes a pixel one row would need
    // more than 32 bits can count, even with a height of 1.
    EXPECT_FALSE(DecodePng(PngHeaderOnly(0x7fffffff, 1)));
    EXPECT_FALSE(DecodePng(PngHeaderOnly(MaxPngSide, MaxPngSide)));
    EXPECT_FALSE(DecodePng(PngHeaderOnly(MaxPngSide, 2048)));  // in bounds, but no image data
}

TEST(DecodePng, EveryTruncationOfAPictureIsRefused) {
    const auto picture = FindAsset("hands/light/cap.png");
    ASSERT_GT(picture.size(), 100u);
    // The whole file must decode first; otherwise the refusals below would say nothing about
    // truncation.
    ASSERT_TRUE(DecodePng(picture));
    // Without its last 12 bytes (IEND) the image is still whole.
    for (size_t length = 0; length + 12 < picture.size(); ++length)
        EXPECT_FALSE(DecodePng(picture.first(length))) << length;
}

TEST(DecodePng, DamagedImageDataIsRefused) {
    const auto picture = FindAsset("hands/light/cap.png");
    // The damage is done to a copy, so the embedded picture stays intact for the other tests.
    std::vector<uint8_t> file(picture.begin(), picture.end());
    const std::string idat = "IDAT";
    // The search finds the chunk's type field. Its data begins 4 bytes later, so the byte changed
    // below is at offset 36 of the data.
    const auto at = std::search(file.begin(), file.end(), idat.begin(), idat.end());
    ASSERT_NE(at, file.end());
    at[40] ^= 0x55;  // inside the compressed data: the chunk's CRC no longer matches
    EXPECT_FALSE(DecodePng(file));
}

}  // namespace

namespace {

TEST(ReadPngSize, GivesTheHeadersSizeAndRefusesWhatIsNoPng) {
    PngFile f;
    f.width = 3;
    f.height = 2;
    f.rows.assign(3 * 2 * 4, 200);
    const std::vector<uint8_t> good = EncodePng(f);
    const auto size = ReadPngSize(good);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 3);
    EXPECT_EQ(size->height, 2);

    std::vector<uint8_t> notPng = good;
    // Byte 1 is the P of the signature.
    notPng[1] = 'Q';
    std::vector<uint8_t> tooWide = good;
    // The signature takes 8 bytes, the chunk's length and type 4 each, so the width fills bytes 16
    // to 19 and the height bytes 20 to 23, both with the highest byte first.
    tooWide[16] = 0x7f;  // the width's top byte: far beyond MaxPngSide
    std::vector<uint8_t> empty = good;
    std::fill(empty.begin() + 20, empty.begin() + 24, 0);  // no height
    // The last case stops after 23 bytes, one short of the end of the height.
    for (const auto& bad : {notPng, tooWide, empty, std::vector<uint8_t>(good.begin(), good.begin() + 23)})
        EXPECT_FALSE(ReadPngSize(bad));
}

}  // namespace
