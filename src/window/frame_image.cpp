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
        Colour32* row = frame->Row(y);
        for (int x = 0; x < frame->Width(); ++x)
            row[x] = FramePixel(row[x].r, row[x].g, row[x].b, GreyMaskFor(row[x].a));
    }
    return frame;
}

std::optional<FrameImage> LoadFrameImage(const std::string& path, FrameFileAccess& files) {
    const std::string name(fileNameOf(path));
    if (!files.Exists(path)) {
        files.Tell("File not found! " + name);
        return std::nullopt;
    }
    if (auto bytes = files.Read(path, MaxFrameFileBytes))
        if (auto picture = DecodeFrameImage(*bytes)) return FrameImage{std::move(*bytes), std::move(*picture)};
    files.Tell("Format error! (" + name + ")");
    return std::nullopt;
}

Bitmap32 FramePictureAt(Bitmap32 decoded, DisplayScale scale) {
    const FrameChoice choice = FrameFileFor(scale);
    if (choice.shrink == 1.0) return decoded;
    const DisplayGeometry g = GeometryAt(scale);
    return ResampleByArea(decoded, choice.shrink, g.windowWidth, g.windowHeight, PixelAlpha::Premultiplied);
}

StoredFramePicture::StoredFramePicture(FrameImage image, DisplayScale scale)
    : bytes_(std::move(image.bytes)), scale_(scale) {
    const Bitmap32 picture = FramePictureAt(std::move(image.picture), scale);
    width_ = picture.Width();
    height_ = picture.Height();
}

Bitmap32 StoredFramePicture::Picture() const {
    // The bytes decoded once already, so they decode again.
    std::optional<Bitmap32> decoded = DecodeFrameImage(bytes_);
    return decoded ? FramePictureAt(std::move(*decoded), scale_) : Bitmap32(width_, height_);
}
