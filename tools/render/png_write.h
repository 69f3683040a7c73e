// Writes a Bitmap32 as an 8-bit PNG file, RGB when opaque (native tools only).
#pragma once

#include <string>

#include "gfx/bitmap32.h"

bool WritePng(const Bitmap32& bitmap, const std::string& path);
