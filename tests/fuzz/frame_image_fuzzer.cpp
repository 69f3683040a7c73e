// Any bytes as the frame image orm.pro, through LoadFrameImage and
// DecodePng: the two agree, a decoded picture always keeps the size bounds,
// the grey mask's rule holds at every pixel, and a refused file is told as
// such. Memory stays bounded: make fuzz runs this with an RSS and a malloc
// limit, the replay test with ASan's largest allocation.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "gfx/png_decode.h"
#include "window/frame_image.h"
#include "window/grey_mask.h"

namespace {

class MemoryFrameFiles : public FrameFileAccess {
public:
    bool Exists(const std::string& path) override { return files.contains(path); }
    std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes) override {
        const auto found = files.find(path);
        if (found == files.end() || found->second.size() > maxBytes) return std::nullopt;
        return found->second;
    }
    void Tell(const std::string& message) override { told.push_back(message); }

    std::map<std::string, std::vector<uint8_t>> files;
    std::vector<std::string> told;
};

void checkBounds(const Bitmap32& picture) {
    FUZZ_CHECK(picture.Width() >= 1 && picture.Height() >= 1);
    FUZZ_CHECK(static_cast<uint32_t>(picture.Width()) <= MaxPngSide);
    FUZZ_CHECK(static_cast<uint32_t>(picture.Height()) <= MaxPngSide);
    FUZZ_CHECK(static_cast<uint64_t>(picture.Width()) * static_cast<uint64_t>(picture.Height()) <= MaxPngPixels);
}

// The frame's pixel from the file's: alpha through the grey mask, colours
// premultiplied below 240 and kept as they are from 240 on.
void checkGreyMask(const Bitmap32& png, const Bitmap32& frame) {
    for (int y = 0; y < png.Height(); ++y) {
        const Colour32* file = png.Row(y);
        const Colour32* shown = frame.Row(y);
        for (int x = 0; x < png.Width(); ++x) {
            const Colour32 p = file[x];
            const Colour32 f = shown[x];
            FUZZ_CHECK(f.a == GreyMaskFor(p.a));
            if (f.a >= 240) {
                FUZZ_CHECK(f.r == p.r && f.g == p.g && f.b == p.b);
            } else {
                FUZZ_CHECK(f.r <= f.a && f.g <= f.a && f.b <= f.a);
                FUZZ_CHECK(f.r <= p.r && f.g <= p.g && f.b <= p.b);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // LoadFrameImage decodes through DecodeFrameImage; a third decode of the
    // same bytes would only slow the search.
    MemoryFrameFiles files;
    const std::string path = "C:\\Program Files\\Orlimo\\orm.pro";
    files.files[path].assign(data, data + size);
    const std::optional<FrameImage> loaded = LoadFrameImage(path, files);
    const std::optional<Bitmap32> frame = loaded ? std::optional<Bitmap32>(loaded->picture) : std::nullopt;
    const std::optional<Bitmap32> png = DecodePng(std::span<const uint8_t>(data, size));

    FUZZ_CHECK(png.has_value() == frame.has_value());
    if (png) {
        FUZZ_CHECK(files.told.empty());
        checkBounds(*png);
        FUZZ_CHECK(png->Width() == frame->Width() && png->Height() == frame->Height());
        checkGreyMask(*png, *frame);
    } else {
        FUZZ_CHECK(files.told == std::vector<std::string>{"Format error! (orm.pro)"});
    }
    return 0;
}
