#include "gfx/sample_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

struct SinCos {
    double s;
    double c;
};

SinCos sinCos(float angleDegrees) {
    const double radians = static_cast<double>(angleDegrees) * std::numbers::pi / 180.0;
    return {std::sin(radians), std::cos(radians)};
}

// Clamped so that adding a row and a column step can never overflow.
int32_t fixed(double value) {
    constexpr double limit = 1 << 29;
    return static_cast<int32_t>(std::llround(std::clamp(value * FixedOne, -limit, limit)));
}

}  // namespace

SampleMapping RotationMapping(PointF pivot, PointF position, float angleDegrees) {
    const auto [s, c] = sinCos(angleDegrees);
    // Inverse of the forward mapping: du = c dx - s dy, dv = s dx + c dy, with
    // dx, dy measured from the position to the pixel centre; the bitmap's
    // index space is its continuous space shifted by half a pixel.
    const double px = 0.5 - position.x;
    const double py = 0.5 - position.y;
    SampleMapping m;
    m.u0 = fixed(pivot.x - 0.5 + c * px - s * py);
    m.v0 = fixed(pivot.y - 0.5 + s * px + c * py);
    m.dudx = fixed(c);
    m.dudy = fixed(-s);
    m.dvdx = fixed(s);
    m.dvdy = fixed(c);
    return m;
}

PointF MapToImage(PointF pivot, PointF position, float angleDegrees, double u, double v) {
    const auto [s, c] = sinCos(angleDegrees);
    const double du = u - pivot.x;
    const double dv = v - pivot.y;
    return {static_cast<float>(position.x + du * c + dv * s),
            static_cast<float>(position.y - du * s + dv * c)};
}

IntRect RotatedBounds(PointF pivot, PointF position, float angleDegrees, int width, int height,
                      const IntRect& clip) {
    if (width <= 0 || height <= 0) return {};
    // A sample reaches half a pixel beyond the bitmap; one more pixel of
    // margin covers every rounding of the fixed-point mapping.
    const double corners[4][2] = {{-1.5, -1.5}, {width + 1.5, -1.5}, {-1.5, height + 1.5},
                                  {width + 1.5, height + 1.5}};
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const auto& corner : corners) {
        const PointF p = MapToImage(pivot, position, angleDegrees, corner[0], corner[1]);
        minX = std::min<double>(minX, p.x);
        maxX = std::max<double>(maxX, p.x);
        minY = std::min<double>(minY, p.y);
        maxY = std::max<double>(maxY, p.y);
    }
    const auto clamp = [](double v) { return std::clamp(v, -1.0e6, 1.0e6); };
    const IntRect box{static_cast<int>(std::floor(clamp(minX))), static_cast<int>(std::floor(clamp(minY))),
                      static_cast<int>(std::ceil(clamp(maxX))) + 1,
                      static_cast<int>(std::ceil(clamp(maxY))) + 1};
    return Intersect(box, clip);
}
