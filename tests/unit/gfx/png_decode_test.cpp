#include "gfx/png_decode.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

namespace {

// Encodes 8-bit RGBA rows with libpng's own writer.
std::vector<uint8_t> encodeRgba(int width, int height, const std::vector<uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr));
    std::vector<uint8_t> bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

TEST(DecodePng, GivesBlueGreenRedAlphaWithStraightAlpha) {
    const std::vector<uint8_t> rgba = {
        255, 0,   0,   255,  0,  255, 0,  128,  // opaque red, half-transparent green
        10,  20,  30,  0,    200, 100, 50, 1,   // colour kept under alpha 0 and 1
    };
    const auto bitmap = DecodePng(encodeRgba(2, 2, rgba));
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->Width(), 2);
    ASSERT_EQ(bitmap->Height(), 2);
    EXPECT_EQ(bitmap->At(0, 0), Rgba(255, 0, 0, 255));
    EXPECT_EQ(bitmap->At(1, 0), Rgba(0, 255, 0, 128));
    EXPECT_EQ(bitmap->At(0, 1), Rgba(10, 20, 30, 0));
    EXPECT_EQ(bitmap->At(1, 1), Rgba(200, 100, 50, 1));
    EXPECT_EQ(bitmap->Bytes()[0], 0);  // blue first in memory
    EXPECT_EQ(bitmap->Bytes()[2], 255);
}

TEST(DecodePng, RejectsWhatIsNotAWholePng) {
    const auto good = encodeRgba(1, 1, {1, 2, 3, 4});
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)),
    };
    for (const auto& bytes : bad) EXPECT_FALSE(DecodePng(bytes)) << bytes.size();
}

}  // namespace
