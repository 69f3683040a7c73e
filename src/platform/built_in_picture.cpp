// Choosing, checking and shrinking a built-in picture for a scale.
#include "platform/built_in_picture.h"

#include <algorithm>

#include "assets/embedded_assets.h"
#include "gfx/area_resample.h"
#include "gfx/key_colour.h"
#include "gfx/png_decode.h"

namespace {

// Copies one frame out of the strip: at width 20, frame 2 starts at pixel 40 of each row. The
// strip must be at least (index + 1) * width wide, as nothing is checked here.
Bitmap32 frameOf(const Bitmap32& strip, int index, int width) {
    Bitmap32 frame(width, strip.Height());
    for (int y = 0; y < strip.Height(); ++y) std::copy_n(strip.Row(y) + index * width, width, frame.Row(y));
    return frame;
}

// A face: opaque, the key colour outside its case, which must stay exact.
bool hasKeyColour(const Bitmap32& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        const Colour32* row = picture.Row(y);
        if (std::find(row, row + picture.Width(), KeyColour) != row + picture.Width()) return true;
    }
    return false;
}

// Decided for each frame by its own pixels: a single key-coloured pixel is enough to choose the
// keyed resampling.
Bitmap32 shrink(const Bitmap32& frame, double ratio, int width, int height) {
    if (hasKeyColour(frame)) return ResampleKeyedByArea(frame, ratio, width, height, KeyColour);
    return ResampleByArea(frame, ratio, width, height, PixelAlpha::Straight);
}

}  // namespace

std::optional<Bitmap32> BuiltInPictureAt(std::string_view name, int width, int height, DisplayScale scale,
                                         int frames) {
    const AssetChoice choice = ChooseAssetSet(scale);
    const DisplayScale drawn(AssetSetDpi(choice.set));
    const int drawnWidth = drawn.Pixels(width), drawnHeight = drawn.Pixels(height);
    auto picture = DecodePng(FindAsset(ScaledAssetName(name, choice.set)));
    // The exact size is also what keeps frameOf's row copies inside the picture.
    if (!picture || picture->Width() != drawnWidth * frames || picture->Height() != drawnHeight) return std::nullopt;
    if (!choice.Resampled()) return picture;

    const int frameWidth = scale.Pixels(width), frameHeight = scale.Pixels(height);
    Bitmap32 shrunk(frameWidth * frames, frameHeight);
    // Shrinking frame by frame keeps the averaging from mixing the edge pixels of neighbours. Each
    // result goes back into the strip at i * frameWidth.
    for (int i = 0; i < frames; ++i) {
        const Bitmap32 frame = shrink(frameOf(*picture, i, drawnWidth), choice.shrink, frameWidth, frameHeight);
        for (int y = 0; y < frameHeight; ++y) std::copy_n(frame.Row(y), frameWidth, shrunk.Row(y) + i * frameWidth);
    }
    return shrunk;
}
