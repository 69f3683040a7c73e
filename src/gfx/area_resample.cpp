// The area filter: per axis, the source pixels each output pixel covers and
// by how much; per pixel, the weighted sums.
#include "gfx/area_resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One source pixel's share in an output pixel along a single axis.
struct Tap {
    int source;
    double weight;  // the fraction of the output pixel this source pixel covers
};

// For each output index along one axis, its taps; the weights sum to 1.
std::vector<std::vector<Tap>> axisTaps(int sourceLength, int outputLength, double ratio) {
    std::vector<std::vector<Tap>> taps(outputLength);
    for (int out = 0; out < outputLength; ++out) {
        // The output pixel's edges in source coordinates. At ratio 0.75, output 1 spans 1.33 to
        // 2.67: sources 1 and 2 are each covered by 0.67, which times the ratio gives a weight of
        // 0.5 each.
        const double begin = out / ratio, end = (out + 1) / ratio;
        for (int s = static_cast<int>(std::floor(begin)); s < end; ++s) {
            const double covered = std::min<double>(end, s + 1) - std::max<double>(begin, s);
            if (covered <= 0) continue;
            // Positions past the edge fall back on the last pixel and add to its tap. With 3
            // source pixels at ratio 0.5, output 1 spans 2 to 4, so source 2 gets 0.5 twice and
            // ends with weight 1.
            const int clamped = std::clamp(s, 0, sourceLength - 1);
            if (!taps[out].empty() && taps[out].back().source == clamped)
                taps[out].back().weight += covered * ratio;
            else
                taps[out].push_back({clamped, covered * ratio});
        }
    }
    return taps;
}

// Rounds halves up and clamps, so a tiny floating-point overshoot cannot wrap round in the byte.
uint8_t toByte(double value) { return static_cast<uint8_t>(std::clamp(std::floor(value + 0.5), 0.0, 255.0)); }

}  // namespace

Bitmap32 ResampleByArea(const Bitmap32& source, double ratio, int width, int height, PixelAlpha alpha) {
    Bitmap32 out(width, height);
    // Returns a fully transparent bitmap of the requested size. The check also keeps axisTaps from
    // dividing by zero or clamping to an edge pixel that does not exist.
    if (source.Empty() || ratio <= 0) return out;
    // Coverage along one axis does not depend on the other, so each axis is worked out once and a
    // pixel's weight is the product of its two taps.
    const auto columns = axisTaps(source.Width(), width, ratio);
    const auto rows = axisTaps(source.Height(), height, ratio);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Sums of alpha-weighted colour, of alpha, and of plain colour.
            double weighted[3] = {}, plain[3] = {}, alphaSum = 0;
            for (const Tap& row : rows[y]) {
                const Colour32* line = source.Row(row.source);
                for (const Tap& column : columns[x]) {
                    const Colour32 p = line[column.source];
                    const double w = row.weight * column.weight;
                    const double channels[3] = {double(p.b), double(p.g), double(p.r)};
                    for (int c = 0; c < 3; ++c) {
                        weighted[c] += w * p.a * channels[c];
                        plain[c] += w * channels[c];
                    }
                    alphaSum += w * p.a;
                }
            }
            double colour[3];
            // An opaque 200 and a transparent 0, half each, give 25500 / 127.5 = 200 with alpha
            // 128, where the plain sum would darken the colour to 100. The plain sum also avoids a
            // division by zero when alphaSum is 0.
            for (int c = 0; c < 3; ++c)
                colour[c] = alpha == PixelAlpha::Straight && alphaSum > 0 ? weighted[c] / alphaSum : plain[c];
            out.At(x, y) = {toByte(colour[0]), toByte(colour[1]), toByte(colour[2]), toByte(alphaSum)};
        }
    }
    return out;
}

Bitmap32 ResampleKeyedByArea(const Bitmap32& source, double ratio, int width, int height, Colour32 key) {
    Bitmap32 weighted = source;
    for (int y = 0; y < weighted.Height(); ++y) {
        Colour32* row = weighted.Row(y);
        // The comparison includes alpha, so a pixel counts as key only if all four bytes match.
        // Alpha 0 then gives the key no weight in the colour average.
        for (int x = 0; x < weighted.Width(); ++x) row[x].a = row[x] == key ? 0 : 255;
    }
    Bitmap32 result = ResampleByArea(weighted, ratio, width, height, PixelAlpha::Straight);
    for (int y = 0; y < height; ++y) {
        Colour32* row = result.Row(y);
        // The averaged alpha now measures how much of the pixel is not key: a quarter gives 64 and
        // becomes the key, three quarters give 191 and become an opaque colour.
        for (int x = 0; x < width; ++x) row[x] = row[x].a < 128 ? key : Colour32{row[x].b, row[x].g, row[x].r, 255};
    }
    return result;
}
