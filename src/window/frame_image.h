// The frame image "orm.pro" (and "orm2x.pro", drawn for twice the scale): a
// PNG beside the executable that gives the clock its soft outline and
// shadow. Turned here into the premultiplied picture the frame window
// shows, by the grey-mask rule, at the display's scale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/bitmap32.h"
#include "gfx/display_scale.h"

// Longer files are not read at all: the real one is a few kilobytes, and
// DecodePng bounds the picture itself.
inline constexpr size_t MaxFrameFileBytes = 32u << 20;

// The PNG's pixels (as DecodePng gives them) with the colours premultiplied
// by the grey mask (see grey_mask.h); a file without transparency stays
// opaque. Nothing for a file that DecodePng refuses.
std::optional<Bitmap32> DecodeFrameImage(std::span<const uint8_t> bytes);

// What loading the frame image needs of the system.
class FrameFileAccess {
public:
    virtual ~FrameFileAccess() = default;
    virtual bool Exists(const std::string& path) = 0;
    // The file's bytes; nothing when it cannot be read or is longer than maxBytes.
    virtual std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes) = 0;
    // A plain message box with OK, captioned "Orlimo".
    virtual void Tell(const std::string& message) = 0;
};

// A frame file that decodes: its bytes and its picture.
struct FrameImage {
    std::vector<uint8_t> bytes;
    Bitmap32 picture;
};

// LoadFrameImage: the file and its picture, or nothing after telling the
// user why.
std::optional<FrameImage> LoadFrameImage(const std::string& path, FrameFileAccess& files);

// The decoded file FrameFileFor names for the scale, as the frame window
// shows it there: as it is where it was drawn for the scale (orm.pro at 96
// DPI, orm2x.pro at 192), elsewhere resampled by area to the window's size.
Bitmap32 FramePictureAt(Bitmap32 decoded, DisplayScale scale);

// The frame window's picture at a scale, kept as its file's bytes and drawn
// again each time it is asked for (a few milliseconds): the frame window
// holds what it shows, and the picture itself is needed only when a fade, a
// drag or a new scale hands the window another one.
class StoredFramePicture {
public:
    StoredFramePicture(FrameImage image, DisplayScale scale);

    Bitmap32 Picture() const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    std::vector<uint8_t> bytes_;
    DisplayScale scale_;
    int width_ = 0;
    int height_ = 0;
};

// The frame file check before loading: a file that is there must have
// exactly the length of the one that ships with the program.
constexpr bool FrameFileLengthAccepted(std::optional<uint64_t> length, uint64_t expected) {
    return !length || *length == expected;
}
