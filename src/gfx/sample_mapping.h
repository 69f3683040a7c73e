// Where an image pixel samples a rotating layer's bitmap. The forward
// mapping puts bitmap point (u, v) at
//   x = position.x + (u - pivot.x) cos a + (v - pivot.y) sin a
//   y = position.y - (u - pivot.x) sin a + (v - pivot.y) cos a,
// so a positive angle turns the bitmap counter-clockwise on screen. Pixel
// (i, j) covers [i, i + 1) x [j, j + 1); the inverse is taken at pixel centres
// and kept in 16.16 fixed point so that stepping along a row and computing a
// pixel directly give the very same sample.
#pragma once

#include <cstdint>

#include "gfx/bitmap32.h"

struct PointF {
    float x = 0;
    float y = 0;

    bool operator==(const PointF&) const = default;
};

inline constexpr int32_t FixedOne = 65536;

// Sample position in the bitmap's index space (pixel centres at whole
// numbers) for image pixel (x, y): u = u0 + x * dudx + y * dudy, and so v.
struct SampleMapping {
    int32_t u0 = 0;
    int32_t v0 = 0;
    int32_t dudx = FixedOne;
    int32_t dudy = 0;
    int32_t dvdx = 0;
    int32_t dvdy = FixedOne;

    int32_t U(int x, int y) const { return u0 + x * dudx + y * dudy; }
    int32_t V(int x, int y) const { return v0 + x * dvdx + y * dvdy; }

    bool operator==(const SampleMapping&) const = default;
};

// A bitmap turned by an angle about its pivot and put down at a position,
// with the angle's sine and cosine worked out once for all that follows.
class Rotation {
public:
    Rotation(PointF pivot, PointF position, float angleDegrees);

    SampleMapping Mapping() const;
    // Forward mapping of a bitmap point to image coordinates.
    PointF ToImage(double u, double v) const;
    // Every image pixel whose sample can touch the pixels `source` of the
    // bitmap.
    IntRect Bounds(const IntRect& source) const;

private:
    PointF pivot_;
    PointF position_;
    double sine_;
    double cosine_;
};
