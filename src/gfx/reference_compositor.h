// The plain full-frame composition that the fast, incremental one in
// LayeredImage must match byte for byte: every pixel, every visible layer,
// each sample position computed directly from the mapping.
#pragma once

#include "gfx/bitmap32.h"
#include "gfx/layered_image.h"

Bitmap32 ComposeReference(const LayeredImage& image);
