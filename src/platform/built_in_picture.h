// A built-in picture at a display's scale: taken from the picture set that
// ChooseAssetSet picks for it and, between sets, shrunk by area so that it
// is never enlarged from a smaller picture (a picture with the clock
// window's see-through colour keeps that colour exact). At 96 DPI it is the
// picture exactly as stored.
#pragma once

#include <optional>
#include <string_view>

#include "gfx/bitmap32.h"
#include "gfx/display_scale.h"

// `name` is the 96-DPI picture's name; it is `frames` pictures of `width`
// by `height` side by side (a button's strip of states). Each frame is
// shrunk on its own, so at every scale a frame is exactly
// scale.Pixels(width) by scale.Pixels(height). Nothing when the picture is
// missing, damaged or not of its set's size.
std::optional<Bitmap32> BuiltInPictureAt(std::string_view name, int width, int height, DisplayScale scale,
                                         int frames = 1);
