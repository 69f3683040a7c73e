// WritePng on libpng's writer: opaque pictures as RGB, others as RGBA.
#include "tools/render/png_write.h"

#include <png.h>

#include <vector>

bool WritePng(const Bitmap32& bitmap, const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    if (!bitmap.Opaque()) {
        image.format = PNG_FORMAT_BGRA;
        return png_image_write_to_file(&image, path.c_str(), 0, bitmap.Bytes(), 0, nullptr) != 0;
    }
    // Opaque images (all the renderer makes) go without an alpha channel.
    std::vector<uint8_t> bgr;
    bgr.reserve(static_cast<size_t>(bitmap.Width()) * bitmap.Height() * 3);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Colour32 p = bitmap.At(x, y);
            bgr.insert(bgr.end(), {p.b, p.g, p.r});
        }
    image.format = PNG_FORMAT_BGR;
    return png_image_write_to_file(&image, path.c_str(), 0, bgr.data(), 0, nullptr) != 0;
}
