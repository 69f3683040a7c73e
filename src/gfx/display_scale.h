// The display's scale, its pixels per inch over 96, and the one rule by
// which every place and size the program knows in 96-DPI units becomes
// device pixels; also which set of built-in pictures serves a scale.
#pragma once

#include <string>
#include <string_view>

#include "gfx/bitmap32.h"
#include "gfx/sample_mapping.h"

class DisplayScale {
public:
    static constexpr int BaseDpi = 96;

    // A DPI of 0 or less (a display that reports none) counts as 96.
    constexpr explicit DisplayScale(int dpi = BaseDpi) : dpi_(dpi > 0 ? dpi : BaseDpi) {}

    int Dpi() const { return dpi_; }
    double Factor() const { return dpi_ / double(BaseDpi); }

    // A whole-pixel coordinate or length: s * units rounded half up, in
    // integers, so 96 DPI gives back every value unchanged. A place is scaled
    // from its own 96-DPI coordinate, never from a neighbour plus a scaled
    // size, so edges that meet at 96 DPI meet at every scale and nothing
    // drifts by more than half a pixel from where s puts it.
    int Pixels(int units) const;
    // A rectangle scaled edge by edge (its size is what lies between).
    IntRect Pixels(const IntRect& units) const;
    // A point that need not fall on a pixel (where a hand turns, and its
    // pivot in the picture): exactly s times, not rounded, so every hand and
    // shadow keeps the same axis.
    PointF Exact(PointF units) const;

    bool operator==(const DisplayScale&) const = default;

private:
    int dpi_;
};

// The built-in pictures are drawn at three scales. At any other scale the
// nearest larger set is shrunk by `shrink` (device pixels per picture
// pixel, below 1); above 2x, where no larger set exists, the 2x set is
// enlarged (`shrink` above 1).
enum class AssetSet { Normal, OneAndHalf, Double };

struct AssetChoice {
    AssetSet set = AssetSet::Normal;
    double shrink = 1.0;

    bool Resampled() const { return shrink != 1.0; }
};

AssetChoice ChooseAssetSet(DisplayScale scale);
int AssetSetDpi(AssetSet set);

// A built-in picture's name in a set: the set's folder after the first
// part of the name ("face/skin0.png" is "face/2x/skin0.png" at 2x); the
// normal set's names are the pictures' own.
std::string ScaledAssetName(std::string_view name, AssetSet set);
