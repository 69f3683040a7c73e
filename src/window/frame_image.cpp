// Loading the frame image: the file's own checks and messages, and the grey
// mask laid over the decoded pixels.
#include "window/frame_image.h"

#include <string_view>

#include "gfx/area_resample.h"
#include "gfx/png_decode.h"
#include "window/display_geometry.h"
#include "window/grey_mask.h"

namespace {

// The part of a path after its last folder separator: the messages name the file alone.
std::string_view fileNameOf(std::string_view path) {
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

std::optional<Bitmap32> DecodeFrameImage(std::span<const uint8_t> bytes) {
    std::optional<Bitmap32> frame = DecodePng(bytes);
    if (!frame) return std::nullopt;
    for (int y = 0; y < frame->Height(); ++y) {
        Color32* row = frame->Row(y);
        for (int x = 0; x < frame->Width(); ++x)
            row[x] = FramePixel(row[x].r, row[x].g, row[x].b, GreyMaskFor(row[x].a));
    }
    return frame;
}

std::optional<Bitmap32> LoadFrameImage(const std::string& path, FrameFileAccess& files) {
    const std::string name(fileNameOf(path));
    if (!files.Exists(path)) {
        files.Tell("File not found! " + name);
        return std::nullopt;
    }
    std::optional<Bitmap32> frame;
    if (const auto bytes = files.Read(path, MaxFrameFileBytes)) frame = DecodeFrameImage(*bytes);
    if (!frame) files.Tell("Format error! (" + name + ")");
    return frame;
}

Bitmap32 FramePictureAt(Bitmap32 decoded, DisplayScale scale) {
    const FrameChoice choice = FrameFileFor(scale);
    if (choice.shrink == 1.0) return decoded;
    const DisplayGeometry g = GeometryAt(scale);
    return ResampleByArea(decoded, choice.shrink, g.windowWidth, g.windowHeight, PixelAlpha::Premultiplied);
}
