// DecodePng on libpng's sequential reader: bytes from memory, every colour
// type turned into 8-bit BGRA by libpng's own transformations, and a setjmp
// that turns any libpng error into nothing decoded.
#include "gfx/png_decode.h"

#include <png.h>

#include <cstring>
#include <new>
#include <vector>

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

// What the libpng pass fills in. It lives outside the function that calls
// setjmp, so a jump out of libpng skips no destructor and loses no value.
struct Decoding {
    MemoryReader reader{};
    Bitmap32 bitmap;
    std::vector<png_bytep> rows;
};

bool readBgra(Decoding& d) {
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
    png_set_user_limits(png, MaxPngSide, MaxPngSide);
    png_set_chunk_malloc_max(png, MaxPngChunkBytes);
    // libpng only warns about a chunk over that limit and still allocates
    // its claimed length (up to 2 GB); so every chunk the picture does not
    // need (all but IHDR, PLTE, tRNS, IDAT, IEND) is skipped unread.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_chunk_cache_max(png, 64);
    png_set_read_fn(png, &d.reader, readFromMemory);
    png_read_info(png, info);

    const uint32_t width = png_get_image_width(png, info);
    const uint32_t height = png_get_image_height(png, info);
    if (static_cast<uint64_t>(width) * height > MaxPngPixels) png_error(png, "too large");
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool transparencyChunk = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparencyChunk) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_scale_16(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !transparencyChunk) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "layout");

    try {
        d.bitmap = Bitmap32(static_cast<int>(width), static_cast<int>(height));
        d.rows.resize(height);
    } catch (const std::bad_alloc&) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    for (uint32_t y = 0; y < height; ++y) d.rows[y] = reinterpret_cast<png_bytep>(d.bitmap.Row(static_cast<int>(y)));
    png_read_image(png, d.rows.data());
    // Whatever follows the image data (IEND, late text chunks) is not needed.
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

std::optional<Bitmap32> DecodePng(std::span<const uint8_t> bytes) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
    Decoding d;
    d.reader = {bytes.data(), bytes.size(), 0};
    if (!readBgra(d)) return std::nullopt;
    return std::move(d.bitmap);
}

std::optional<PngSize> ReadPngSize(std::span<const uint8_t> bytes) {
    // The signature, then the header chunk's length and type, then width and height.
    constexpr uint8_t start[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (bytes.size() < sizeof(start) + 8 || std::memcmp(bytes.data(), start, sizeof(start)) != 0) return std::nullopt;
    const auto bigEndian = [&](size_t at) {
        return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    const uint32_t width = bigEndian(sizeof(start)), height = bigEndian(sizeof(start) + 4);
    if (width == 0 || height == 0 || width > MaxPngSide || height > MaxPngSide) return std::nullopt;
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}
