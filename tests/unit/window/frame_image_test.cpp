#include "window/frame_image.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "window/frame_file_size.h"

namespace {

// A PNG as the encoder should write it; `rows` holds the packed samples in
// the file's own layout (16-bit samples big-endian).
struct PngFile {
    int width = 1;
    int height = 1;
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<png_color> palette;
    std::vector<uint8_t> paletteAlpha;         // tRNS of a palette file
    std::optional<png_color_16> transparent;  // tRNS of a grey or RGB file
    std::vector<uint8_t> rows;
};

void appendBytes(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

std::vector<uint8_t> encode(const PngFile& f) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the test file";
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, f.width, f.height, f.bitDepth, f.colorType,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!f.palette.empty()) png_set_PLTE(png, info, f.palette.data(), static_cast<int>(f.palette.size()));
    if (!f.paletteAlpha.empty())
        png_set_tRNS(png, info, f.paletteAlpha.data(), static_cast<int>(f.paletteAlpha.size()), nullptr);
    if (f.transparent) png_set_tRNS(png, info, nullptr, 0, &*f.transparent);
    png_write_info(png, info);
    const size_t rowBytes = f.rows.size() / f.height;
    std::vector<png_bytep> rows;
    for (int y = 0; y < f.height; ++y) rows.push_back(const_cast<png_bytep>(f.rows.data() + y * rowBytes));
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> shippedFrameFile() {
    std::ifstream in(ORLIMO_ASSETS_DIR "/frame/orm.pro", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DecodeFrameImage, RgbaFileGoesThroughTheGreyMask) {
    PngFile f;
    f.width = 5;
    f.rows = {200, 100, 50, 0,   200, 100, 50, 120, 200, 100, 50, 230,
              200, 100, 50, 240, 7,   8,   9,  255};
    const auto frame = DecodeFrameImage(encode(f));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(0, 0), Rgba(0, 0, 0, 0));
    EXPECT_EQ(frame->At(1, 0), Rgba(100, 50, 25, 128));
    EXPECT_EQ(frame->At(2, 0), Rgba(200, 100, 50, 244));
    EXPECT_EQ(frame->At(3, 0), Rgba(200, 100, 50, 255));
    EXPECT_EQ(frame->At(4, 0), Rgba(7, 8, 9, 255));
}

TEST(DecodeFrameImage, FileWithoutTransparencyIsOpaqueWithItsColours) {
    PngFile rgb;
    rgb.width = 2;
    rgb.colorType = PNG_COLOR_TYPE_RGB;
    rgb.rows = {10, 20, 30, 255, 0, 255};
    const auto frame = DecodeFrameImage(encode(rgb));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(0, 0), Rgba(10, 20, 30, 255));
    EXPECT_EQ(frame->At(1, 0), Rgba(255, 0, 255, 255));
}

TEST(DecodeFrameImage, GreyFilesGiveEqualRedGreenBlue) {
    PngFile grey;
    grey.width = 2;
    grey.colorType = PNG_COLOR_TYPE_GRAY;
    grey.rows = {0, 77};
    auto frame = DecodeFrameImage(encode(grey));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(1, 0), Rgba(77, 77, 77, 255));

    PngFile greyAlpha;
    greyAlpha.width = 2;
    greyAlpha.colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
    greyAlpha.rows = {200, 120, 90, 255};
    frame = DecodeFrameImage(encode(greyAlpha));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(0, 0), Rgba(100, 100, 100, 128));
    EXPECT_EQ(frame->At(1, 0), Rgba(90, 90, 90, 255));

    PngFile twoBit;
    twoBit.width = 4;
    twoBit.colorType = PNG_COLOR_TYPE_GRAY;
    twoBit.bitDepth = 2;
    twoBit.rows = {0b00'01'10'11};
    frame = DecodeFrameImage(encode(twoBit));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(1, 0), Rgba(85, 85, 85, 255));
    EXPECT_EQ(frame->At(3, 0), Rgba(255, 255, 255, 255));
}

TEST(DecodeFrameImage, SixteenBitSamplesAreScaledToEight) {
    PngFile f;
    f.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    f.bitDepth = 16;
    f.rows = {0xC8, 0xC8, 0x64, 0x64, 0x32, 0x32, 0x78, 0x78};  // 200, 100, 50 at alpha 120
    const auto frame = DecodeFrameImage(encode(f));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(0, 0), Rgba(100, 50, 25, 128));
}

TEST(DecodeFrameImage, PaletteFileUsesItsColoursAndItsTransparencyChunkAsAlpha) {
    PngFile f;
    f.width = 3;
    f.colorType = PNG_COLOR_TYPE_PALETTE;
    f.palette = {{200, 100, 50}, {1, 2, 3}, {9, 9, 9}};
    f.rows = {0, 1, 2};
    auto frame = DecodeFrameImage(encode(f));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(0, 0), Rgba(200, 100, 50, 255));
    EXPECT_EQ(frame->At(1, 0), Rgba(1, 2, 3, 255));

    f.paletteAlpha = {120, 0};  // the third entry stays opaque
    frame = DecodeFrameImage(encode(f));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(0, 0), Rgba(100, 50, 25, 128));
    EXPECT_EQ(frame->At(1, 0), Rgba(0, 0, 0, 0));
    EXPECT_EQ(frame->At(2, 0), Rgba(9, 9, 9, 255));
}

TEST(DecodeFrameImage, TransparentColourOfARgbFileBecomesClear) {
    PngFile f;
    f.width = 2;
    f.colorType = PNG_COLOR_TYPE_RGB;
    png_color_16 key{};
    key.red = 255;
    key.blue = 255;
    f.transparent = key;
    f.rows = {255, 0, 255, 10, 20, 30};
    const auto frame = DecodeFrameImage(encode(f));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(0, 0), Rgba(0, 0, 0, 0));
    EXPECT_EQ(frame->At(1, 0), Rgba(10, 20, 30, 255));
}

TEST(DecodeFrameImage, InterlacedFileGivesTheSamePicture) {
    PngFile f;
    f.width = 9;
    f.height = 9;
    for (int i = 0; i < 81; ++i) {
        const auto v = static_cast<uint8_t>(i * 3);
        f.rows.insert(f.rows.end(), {v, static_cast<uint8_t>(255 - v), 7, v});
    }
    const auto plain = DecodeFrameImage(encode(f));
    f.interlaced = true;
    const auto interlaced = DecodeFrameImage(encode(f));
    ASSERT_TRUE(plain);
    ASSERT_TRUE(interlaced);
    EXPECT_EQ(*plain, *interlaced);
}

// A PNG signature and an IHDR chunk with a correct CRC, and nothing else.
std::vector<uint8_t> headerOnly(uint32_t width, uint32_t height) {
    std::vector<uint8_t> chunk = {'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(static_cast<uint8_t>(v >> shift));
    chunk.insert(chunk.end(), {8, PNG_COLOR_TYPE_RGB_ALPHA, 0, 0, 0});
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
    file.insert(file.end(), chunk.begin(), chunk.end());
    const uLong crc = crc32(0, chunk.data(), static_cast<uInt>(chunk.size()));
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<uint8_t>(crc >> shift));
    return file;
}

TEST(DecodeFrameImage, HostileFilesAreRefusedWithoutHugeAllocations) {
    EXPECT_FALSE(DecodeFrameImage({}));
    const std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', '!'};
    EXPECT_FALSE(DecodeFrameImage(text));
    // Sizes past the bounds are refused from the header alone; under the
    // sanitizer an attempt to allocate them would end the test run.
    EXPECT_FALSE(DecodeFrameImage(headerOnly(100000, 100000)));
    EXPECT_FALSE(DecodeFrameImage(headerOnly(0x7fffffff, 1)));
    EXPECT_FALSE(DecodeFrameImage(headerOnly(MaxFrameSide, MaxFrameSide)));
    EXPECT_FALSE(DecodeFrameImage(headerOnly(MaxFrameSide, 2048)));  // in bounds, but no image data
}

TEST(DecodeFrameImage, EveryTruncationOfTheShippedFileIsRefused) {
    const std::vector<uint8_t> file = shippedFrameFile();
    ASSERT_GT(file.size(), 100u);
    // Without its last 12 bytes (IEND) the image is still whole.
    for (size_t length = 0; length + 12 < file.size(); length += 7)
        EXPECT_FALSE(DecodeFrameImage({file.data(), length})) << length;
}

TEST(DecodeFrameImage, DamagedImageDataIsRefused) {
    std::vector<uint8_t> file = shippedFrameFile();
    const std::string idat = "IDAT";
    const auto at = std::search(file.begin(), file.end(), idat.begin(), idat.end());
    ASSERT_NE(at, file.end());
    at[40] ^= 0x55;  // inside the compressed data: the chunk's CRC no longer matches
    EXPECT_FALSE(DecodeFrameImage(file));
}

TEST(ShippedFrameImage, HasTheBuildsLengthAndFramesTheClock) {
    const std::vector<uint8_t> file = shippedFrameFile();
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
            const Color32 p = frame->At(x, y);
            if (p.a < 240) {
                ASSERT_TRUE(p.r <= p.a && p.g <= p.a && p.b <= p.a) << x << "," << y;
            }
        }
}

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

TEST(LoadFrameImage, MissingFileIsReportedByName) {
    MemoryFrameFiles files;
    EXPECT_FALSE(LoadFrameImage("C:\\Program Files\\Orlimo\\orm.pro", files));
    EXPECT_EQ(files.told, std::vector<std::string>{"File not found! orm.pro"});
}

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
    EXPECT_EQ(frame->Width(), 334);
    EXPECT_TRUE(files.told.empty());
}

TEST(FrameFileCheck, AcceptsOnlyTheShippedLengthOrNoFile) {
    EXPECT_TRUE(FrameFileLengthAccepted(std::nullopt, 6916));
    EXPECT_TRUE(FrameFileLengthAccepted(6916, 6916));
    EXPECT_FALSE(FrameFileLengthAccepted(6917, 6916));
    EXPECT_FALSE(FrameFileLengthAccepted(0, 6916));
}

}  // namespace
