#include "window/frame_image.h"

#include <png.h>

#include <cstring>
#include <new>

#include "window/grey_mask.h"

namespace {

struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t position;
};

void readFromMemory(png_structp png, png_bytep out, size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (count > reader->size - reader->position) png_error(png, "truncated");
    std::memcpy(out, reader->data + reader->position, count);
    reader->position += count;
}

void ignoreWarning(png_structp, png_const_charp) {}

// What the libpng pass hands back. It lives outside the function that calls
// setjmp, so a jump out of libpng skips no destructor and loses no value.
struct Decoded {
    MemoryReader reader{};
    uint32_t width = 0;
    uint32_t height = 0;
    bool hasAlpha = false;  // an alpha channel, or transparency from tRNS
    std::vector<uint8_t> rgba;
    std::vector<png_bytep> rows;
};

// Reads the whole image as 8-bit red, green, blue, alpha rows.
bool readRgba(Decoded& d) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_user_limits(png, MaxFrameSide, MaxFrameSide);
    png_set_chunk_malloc_max(png, 1u << 20);
    png_set_chunk_cache_max(png, 64);
    png_set_read_fn(png, &d.reader, readFromMemory);
    png_read_info(png, info);

    d.width = png_get_image_width(png, info);
    d.height = png_get_image_height(png, info);
    if (static_cast<uint64_t>(d.width) * d.height > MaxFramePixels) png_error(png, "too large");
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool transparencyChunk = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    d.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || transparencyChunk;

    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparencyChunk) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_scale_16(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if (!d.hasAlpha) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(d.width) * 4) png_error(png, "layout");

    try {
        d.rgba.resize(static_cast<size_t>(d.width) * d.height * 4);
        d.rows.resize(d.height);
    } catch (const std::bad_alloc&) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    for (uint32_t y = 0; y < d.height; ++y) d.rows[y] = d.rgba.data() + static_cast<size_t>(y) * d.width * 4;
    png_read_image(png, d.rows.data());
    // Whatever follows the image data (IEND, late text chunks) is not needed.
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

std::optional<Bitmap32> DecodeFrameImage(std::span<const uint8_t> bytes) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
    Decoded d;
    d.reader = {bytes.data(), bytes.size(), 0};
    if (!readRgba(d)) return std::nullopt;

    Bitmap32 frame(static_cast<int>(d.width), static_cast<int>(d.height));
    const uint8_t* in = d.rgba.data();
    for (int y = 0; y < frame.Height(); ++y) {
        Color32* row = frame.Row(y);
        for (int x = 0; x < frame.Width(); ++x, in += 4) {
            const uint8_t mask = d.hasAlpha ? GreyMaskFor(in[3]) : 255;
            row[x] = FramePixel(in[0], in[1], in[2], mask);
        }
    }
    return frame;
}

std::string_view FileNameOf(std::string_view path) {
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::optional<Bitmap32> LoadFrameImage(const std::string& path, FrameFileAccess& files) {
    const std::string name(FileNameOf(path));
    if (!files.Exists(path)) {
        files.Tell("File not found! " + name);
        return std::nullopt;
    }
    std::optional<Bitmap32> frame;
    if (const auto bytes = files.Read(path, MaxFrameFileBytes)) frame = DecodeFrameImage(*bytes);
    if (!frame) files.Tell("Format error! (" + name + ")");
    return frame;
}
