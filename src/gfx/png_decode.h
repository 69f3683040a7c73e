// Reads a PNG held in memory (the built-in pictures) into a Bitmap32.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gfx/bitmap32.h"

// Any PNG colour type comes out as 8-bit blue, green, red, alpha with
// straight alpha; nothing on a damaged or non-PNG input.
std::optional<Bitmap32> DecodePng(std::span<const uint8_t> bytes);
