// Reading a PNG held in memory into a Bitmap32: the built-in pictures, and
// the frame image file beside the executable, which anyone may replace; so
// every read is bounded, whatever the file claims.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "gfx/bitmap32.h"

// Bounds that keep a hostile file from taking unbounded memory; the largest
// picture the program reads is 800 x 600.
inline constexpr uint32_t MaxPngSide = 4096;
inline constexpr uint64_t MaxPngPixels = 4096ull * 2048ull;
inline constexpr size_t MaxPngChunkBytes = 1u << 20;  // any one ancillary chunk

// Any colour type and bit depth, interlaced or not, comes out as 8-bit
// blue, green, red, alpha with straight alpha: grey spread over the three
// colours, 16-bit samples scaled, a tRNS chunk's transparency as alpha, and
// opaque where the file has no transparency. Nothing for input that is not
// a whole, sane PNG within the bounds.
std::optional<Bitmap32> DecodePng(std::span<const uint8_t> bytes);

struct PngSize {
    int width = 0;
    int height = 0;
};

// The size a PNG's header states, read without decoding anything; nothing
// for bytes that do not begin with a PNG signature and its header chunk.
std::optional<PngSize> ReadPngSize(std::span<const uint8_t> bytes);
