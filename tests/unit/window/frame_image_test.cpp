// The frame image: the grey mask over the decoded file, the shipped file,
// and the messages of loading it.
#include "window/frame_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "gfx/area_resample.h"
#include "gfx/png_files.h"
#include "window/display_geometry.h"
#include "window/frame_file_size.h"

namespace {

// Binary mode keeps the bytes as stored, without newline translation on Windows. A file that can't
// be opened gives an empty vector, which the callers then see as a wrong length or a failed
// decode.
std::vector<uint8_t> shippedFrameFile(const std::string& name = "orm.pro") {
    std::ifstream in(ORLIMO_ASSETS_DIR "/frame/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One row of five pixels with alpha 0, 120, 230, 240 and 255. The alpha is stretched so that 240
// becomes 255: 120 * 255 / 240 = 127.5 gives 128, and 230 gives 244. Colours are halved at 120 but
// stay as they are at 230.
TEST(DecodeFrameImage, RgbaFileGoesThroughTheGreyMask) {
    PngFile f;
    f.width = 5;
    f.rows = {200, 100, 50, 0,   200, 100, 50, 120, 200, 100, 50, 230,
              200, 100, 50, 240, 7,   8,   9,  255};
    const auto frame = DecodeFrameImage(EncodePng(f));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(0, 0), Rgba(0, 0, 0, 0));
    EXPECT_EQ(frame->At(1, 0), Rgba(100, 50, 25, 128));
    EXPECT_EQ(frame->At(2, 0), Rgba(200, 100, 50, 244));
    EXPECT_EQ(frame->At(3, 0), Rgba(200, 100, 50, 255));
    EXPECT_EQ(frame->At(4, 0), Rgba(7, 8, 9, 255));
}

// Three bytes make a pixel here, so six bytes are a row of two. Magenta comes out opaque too; it
// does not stand for transparency.
TEST(DecodeFrameImage, FileWithoutTransparencyIsOpaqueWithItsColours) {
    PngFile rgb;
    rgb.width = 2;
    rgb.colorType = PNG_COLOR_TYPE_RGB;
    rgb.rows = {10, 20, 30, 255, 0, 255};
    const auto frame = DecodeFrameImage(EncodePng(rgb));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(0, 0), Rgba(10, 20, 30, 255));
    EXPECT_EQ(frame->At(1, 0), Rgba(255, 0, 255, 255));
}

TEST(ShippedFrameImage, HasTheBuildsLengthAndFramesTheClock) {
    const std::vector<uint8_t> file = shippedFrameFile();
    // The length is tied to a constant, so replacing the shipped file with one of another length
    // means changing ExpectedFrameFileSize with it.
    EXPECT_EQ(file.size(), ExpectedFrameFileSize);
    const auto frame = DecodeFrameImage(file);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->Width(), 334);
    ASSERT_EQ(frame->Height(), 494);
    // Clear at the image's edge, opaque under the clock at (22, 19).
    for (auto [x, y] : {std::pair{0, 0}, {333, 0}, {0, 493}, {333, 493}, {166, 0}})
        EXPECT_EQ(frame->At(x, y).a, 0) << x << "," << y;
    for (auto [x, y] : {std::pair{22 + 143, 19 + 224}, {22 + 10, 19 + 200}, {22 + 143, 19 + 5}})
        EXPECT_EQ(frame->At(x, y).a, 255) << x << "," << y;
    // Premultiplied: no colour channel above its alpha below 240.
    for (int y = 0; y < frame->Height(); ++y)
        for (int x = 0; x < frame->Width(); ++x) {
            // Pixels of alpha 240 and up are left out, since the mask may keep their colours
            // unscaled, as it does for the pixel of alpha 244 in the mask test.
            const Colour32 p = frame->At(x, y);
            if (p.a < 240) {
                ASSERT_TRUE(p.r <= p.a && p.g <= p.a && p.b <= p.a) << x << "," << y;
            }
        }
}

TEST(ShippedFrameImage, DoubleFileHasItsLengthAndFramesTheClockAtTwiceTheSize) {
    const DisplayGeometry g = GeometryAt(DisplayScale(192));
    // The name comes from FrameFileFor, so the test also fails if 200 % stops choosing the double
    // file.
    const std::vector<uint8_t> file = shippedFrameFile(std::string(FrameFileFor(g.scale).fileName));
    EXPECT_EQ(file.size(), ExpectedDoubleFrameFileSize);
    const auto frame = DecodeFrameImage(file);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->Width(), g.windowWidth);
    ASSERT_EQ(frame->Height(), g.windowHeight);
    const int right = g.windowWidth - 1, bottom = g.windowHeight - 1;
    for (auto [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {right / 2, 0}, {right / 2, 1}})
        EXPECT_EQ(frame->At(x, y).a, 0) << x << "," << y;
    const int left = g.clockImage.left, top = g.clockImage.top;
    // The offsets are twice those tried on the normal frame: (143, 224) becomes (286, 448).
    for (auto [x, y] : {std::pair{left + 286, top + 448}, {left + 20, top + 400}, {left + 286, top + 10}})
        EXPECT_EQ(frame->At(x, y).a, 255) << x << "," << y;
}

// Drawn by the same generator: the 2x frame shrunk to 96 DPI is the normal
// one but for antialiasing, and shrunk to 150 % it still holds the clock.
TEST(ShippedFrameImage, DoubleFileShrunkIsTheNormalFrame) {
    const auto normal = DecodeFrameImage(shippedFrameFile());
    const auto doubled = DecodeFrameImage(shippedFrameFile("orm2x.pro"));
    ASSERT_TRUE(normal && doubled);
    const Bitmap32 shrunk =
        ResampleByArea(*doubled, 0.5, normal->Width(), normal->Height(), PixelAlpha::Premultiplied);
    long long difference = 0;
    int largest = 0;
    for (int y = 0; y < normal->Height(); ++y)
        for (int x = 0; x < normal->Width(); ++x) {
            // Only alpha is compared, so a difference in colour alone would pass.
            const int d = std::abs(shrunk.At(x, y).a - normal->At(x, y).a);
            difference += d;
            largest = std::max(largest, d);
        }
    // The average must stay below one alpha level, while a single pixel, such as one on a smoothed
    // edge, may differ by up to 47.
    EXPECT_LT(double(difference) / (normal->Width() * normal->Height()), 1.0);
    EXPECT_LT(largest, 48);

    const DisplayGeometry g = GeometryAt(DisplayScale(144));
    const FrameChoice choice = FrameFileFor(g.scale);
    // At 150 % the double picture of 668 by 988 shrinks to 501 by 741, three quarters of each
    // side.
    const Bitmap32 between =
        ResampleByArea(*doubled, choice.shrink, g.windowWidth, g.windowHeight, PixelAlpha::Premultiplied);
    const IntRect image = g.clockImage;
    // Opaque under the clock image's middle and sides, clear at the picture's edge.
    for (auto [x, y] : {std::pair{(image.left + image.right) / 2, (image.top + image.bottom) / 2},
                        {image.left + 2, (image.top + image.bottom) / 2}, {image.right - 8, image.top + 100}})
        EXPECT_EQ(between.At(x, y).a, 255) << x << "," << y;
    EXPECT_EQ(between.At(0, 0).a, 0);
    EXPECT_EQ(between.At(g.windowWidth - 1, g.windowHeight - 1).a, 0);
}

// Frame files held in memory under their exact path, with the messages kept in told. Exists and
// Read can disagree: a file over maxBytes exists but reads as nothing, which lets a test tell a
// missing file from an unreadable one.
class MemoryFrameFiles : public FrameFileAccess {
public:
    bool Exists(const std::string& path) override { return files.contains(path); }
    std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes) override {
        const auto it = files.find(path);
        if (it == files.end() || it->second.size() > maxBytes) return std::nullopt;
        return it->second;
    }
    void Tell(const std::string& message) override { told.push_back(message); }

    std::map<std::string, std::vector<uint8_t>> files;
    std::vector<std::string> told;
};

// The loader gets a full path but names only the file in its message.
TEST(LoadFrameImage, MissingFileIsReportedByName) {
    MemoryFrameFiles files;
    EXPECT_FALSE(LoadFrameImage("C:\\Program Files\\Orlimo\\orm.pro", files));
    EXPECT_EQ(files.told, std::vector<std::string>{"File not found! orm.pro"});
}

// The first file lacks the PNG signature and the second is one byte over the limit, so Read gives
// nothing for it. Both exist, which is why neither is reported as not found.
TEST(LoadFrameImage, UnreadableFileIsAFormatError) {
    MemoryFrameFiles files;
    files.files["C:\\Orlimo\\orm.pro"] = {'G', 'I', 'F', '8', '9', 'a'};
    EXPECT_FALSE(LoadFrameImage("C:\\Orlimo\\orm.pro", files));
    files.files["D:\\x\\orm.pro"] = std::vector<uint8_t>(MaxFrameFileBytes + 1, 0);
    EXPECT_FALSE(LoadFrameImage("D:\\x\\orm.pro", files));
    EXPECT_EQ(files.told, (std::vector<std::string>{"Format error! (orm.pro)", "Format error! (orm.pro)"}));
}

TEST(LoadFrameImage, GoodFileLoadsSilently) {
    MemoryFrameFiles files;
    files.files["C:\\Orlimo\\orm.pro"] = shippedFrameFile();
    const auto frame = LoadFrameImage("C:\\Orlimo\\orm.pro", files);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->picture.Width(), 334);
    EXPECT_EQ(frame->bytes, shippedFrameFile());
    EXPECT_TRUE(files.told.empty());
}

// No value means there is no file, which is accepted; an empty file has length 0 and is refused
// like any other wrong length.
TEST(FrameFileCheck, AcceptsOnlyTheShippedLengthOrNoFile) {
    EXPECT_TRUE(FrameFileLengthAccepted(std::nullopt, 6916));
    EXPECT_TRUE(FrameFileLengthAccepted(6916, 6916));
    EXPECT_FALSE(FrameFileLengthAccepted(6917, 6916));
    EXPECT_FALSE(FrameFileLengthAccepted(0, 6916));
}

// Kept as its bytes, the picture comes back the same each time it is asked for.
TEST(StoredFramePicture, DrawsTheLoadedPictureAgainAtItsScale) {
    MemoryFrameFiles files;
    files.files["C:\\Orlimo\\orm2x.pro"] = shippedFrameFile("orm2x.pro");
    auto frame = LoadFrameImage("C:\\Orlimo\\orm2x.pro", files);
    ASSERT_TRUE(frame);
    // Taken before the next line moves the frame away, after which its picture can't be relied on.
    const Bitmap32 expected = FramePictureAt(frame->picture, DisplayScale(144));
    const StoredFramePicture stored(std::move(*frame), DisplayScale(144));
    EXPECT_EQ(stored.Width(), expected.Width());
    EXPECT_EQ(stored.Height(), expected.Height());
    EXPECT_EQ(stored.Picture(), expected);
    // The second call shows that drawing the picture does not use up what is stored.
    EXPECT_EQ(stored.Picture(), expected);
}

}  // namespace

namespace {

// The frame window's picture: each file as it is where it was drawn for the
// scale, the 2x file shrunk to the window's size in between.
TEST(FramePictureAt, ShrinksTheDoubleFileOnlyBetweenItsScales) {
    const auto normal = DecodeFrameImage(shippedFrameFile());
    const auto doubled = DecodeFrameImage(shippedFrameFile("orm2x.pro"));
    ASSERT_TRUE(normal && doubled);
    EXPECT_EQ(FramePictureAt(*normal, DisplayScale(96)), *normal);
    EXPECT_EQ(FramePictureAt(*doubled, DisplayScale(192)), *doubled);
    // At 120 the factor is 120 / 192 = 0.625, and 668 by 988 gives 417.5 by 617.5, which the
    // window rounds up to 418 by 618. The factor alone does not settle that rounding, so
    // ResampleByArea is given the target size as well.
    for (int dpi : {120, 144, 168}) {
        const DisplayGeometry g = GeometryAt(DisplayScale(dpi));
        const Bitmap32 picture = FramePictureAt(*doubled, g.scale);
        EXPECT_EQ(picture.Width(), g.windowWidth) << dpi;
        EXPECT_EQ(picture.Height(), g.windowHeight) << dpi;
        EXPECT_EQ(picture, ResampleByArea(*doubled, dpi / 192.0, g.windowWidth, g.windowHeight,
                                          PixelAlpha::Premultiplied))
            << dpi;
    }
}

}  // namespace
