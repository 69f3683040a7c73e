// 32-bit pixels in the byte order blue, green, red, alpha with straight
// (not premultiplied) alpha: the layout a Windows DIB section expects, so the
// composed image can go to the screen without conversion.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

struct Colour32 {
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;
    uint8_t a = 0;

    bool operator==(const Colour32&) const = default;
};
static_assert(sizeof(Colour32) == 4);

constexpr Colour32 Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return {b, g, r, a}; }

// A half-open pixel rectangle: left and top inside, right and bottom outside.
struct IntRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(Width()) * Height(); }
    bool operator==(const IntRect&) const = default;
};

IntRect Intersect(const IntRect& a, const IntRect& b);
// The smallest rectangle holding both; an empty one adds nothing.
IntRect Union(const IntRect& a, const IntRect& b);

class Bitmap32 {
public:
    Bitmap32() = default;
    Bitmap32(int width, int height, Colour32 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    IntRect Bounds() const { return {0, 0, width_, height_}; }

    Colour32& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Colour32& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    Colour32* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const Colour32* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

    // Rows top first, 4 * Width() bytes each, no padding.
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }

    void Fill(Colour32 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }
    // True when every pixel has alpha 255.
    bool Opaque() const;

    bool operator==(const Bitmap32&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour32> pixels_;
};
