// Rotation: the forward mapping of a turned layer, its 16.16 inverse for
// sampling, and the image box the turned bitmap can reach.
#include "gfx/sample_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

double radians(float degrees) { return static_cast<double>(degrees) * std::numbers::pi / 180.0; }

// Clamped so that adding a row and a column step can never overflow.
int32_t fixed(double value) {
    constexpr double limit = 1 << 29;
    return static_cast<int32_t>(std::llround(std::clamp(value * FixedOne, -limit, limit)));
}

}  // namespace

Rotation::Rotation(PointF pivot, PointF position, float angleDegrees)
    : pivot_(pivot), position_(position), sine_(std::sin(radians(angleDegrees))),
      cosine_(std::cos(radians(angleDegrees))) {}

SampleMapping Rotation::Mapping() const {
    const double s = sine_, c = cosine_;
    // Inverse of the forward mapping: du = c dx - s dy, dv = s dx + c dy, with
    // dx, dy measured from the position to the pixel centre; the bitmap's
    // index space is its continuous space shifted by half a pixel.
    const double px = 0.5 - position_.x;
    const double py = 0.5 - position_.y;
    SampleMapping m;
    m.u0 = fixed(pivot_.x - 0.5 + c * px - s * py);
    m.v0 = fixed(pivot_.y - 0.5 + s * px + c * py);
    m.dudx = fixed(c);
    m.dudy = fixed(-s);
    m.dvdx = fixed(s);
    m.dvdy = fixed(c);
    return m;
}

PointF Rotation::ToImage(double u, double v) const {
    const double du = u - pivot_.x;
    const double dv = v - pivot_.y;
    return {static_cast<float>(position_.x + du * cosine_ + dv * sine_),
            static_cast<float>(position_.y - du * sine_ + dv * cosine_)};
}

IntRect Rotation::Bounds(const IntRect& source) const {
    if (source.Empty()) return {};
    // A sample reaches half a pixel beyond the pixels; one more pixel of
    // margin covers every rounding of the fixed-point mapping.
    const double l = source.left - 1.5, t = source.top - 1.5, r = source.right + 1.5, b = source.bottom + 1.5;
    const double corners[4][2] = {{l, t}, {r, t}, {l, b}, {r, b}};
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const auto& corner : corners) {
        const double du = corner[0] - pivot_.x;
        const double dv = corner[1] - pivot_.y;
        const double x = position_.x + du * cosine_ + dv * sine_;
        const double y = position_.y - du * sine_ + dv * cosine_;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const auto clamp = [](double v) { return std::clamp(v, -1.0e6, 1.0e6); };
    return {static_cast<int>(std::floor(clamp(minX))), static_cast<int>(std::floor(clamp(minY))),
            static_cast<int>(std::ceil(clamp(maxX))) + 1, static_cast<int>(std::ceil(clamp(maxY))) + 1};
}
