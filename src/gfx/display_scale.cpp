// The scale rule and the choice of picture set.
#include "gfx/display_scale.h"

namespace {

// Rounds down also for negative numerators (places left of the origin).
int floorDivide(long long numerator, int denominator) {
    long long quotient = numerator / denominator;
    // Division truncates towards zero, so an inexact negative quotient is one too high: -72 / 96
    // gives 0 and becomes -1.
    if (numerator % denominator != 0 && numerator < 0) --quotient;
    return static_cast<int>(quotient);
}

}  // namespace

int DisplayScale::Pixels(int units) const {
    // Widened before multiplying so the product cannot overflow an int. At 144 DPI, 1 gives 192 /
    // 96 = 2 and -1 gives -96 / 96 = -1.
    return floorDivide(static_cast<long long>(units) * dpi_ + BaseDpi / 2, BaseDpi);
}

IntRect DisplayScale::Pixels(const IntRect& units) const {
    // Widths may differ from a scaled length: at 144 DPI, edges 1 and 2 become 2 and 3, one pixel
    // apart, though Pixels(1) is 2.
    return {Pixels(units.left), Pixels(units.top), Pixels(units.right), Pixels(units.bottom)};
}

PointF DisplayScale::Exact(PointF units) const {
    const double factor = Factor();
    return {static_cast<float>(units.x * factor), static_cast<float>(units.y * factor)};
}

int AssetSetDpi(AssetSet set) {
    switch (set) {
    case AssetSet::Normal: return 96;
    case AssetSet::OneAndHalf: return 144;
    case AssetSet::Double: return 192;
    }
    return 96;
}

AssetChoice ChooseAssetSet(DisplayScale scale) {
    // Shrinking loses nothing the screen could show; enlarging blurs.
    AssetSet set = AssetSet::Double;
    // Must run in ascending order, as the first set large enough wins: 120 DPI takes OneAndHalf,
    // shrink 120 / 144; 240 keeps Double, shrink 1.25.
    for (AssetSet candidate : {AssetSet::Normal, AssetSet::OneAndHalf}) {
        if (scale.Dpi() <= AssetSetDpi(candidate)) {
            set = candidate;
            break;
        }
    }
    return {set, scale.Dpi() / double(AssetSetDpi(set))};
}

std::string ScaledAssetName(std::string_view name, AssetSet set) {
    const std::string_view folder = set == AssetSet::OneAndHalf ? "1.5x/" : set == AssetSet::Double ? "2x/" : "";
    const size_t slash = name.find('/');
    // A name without a slash stays unchanged in every set.
    if (folder.empty() || slash == std::string_view::npos) return std::string(name);
    std::string scaled(name.substr(0, slash + 1));
    scaled += folder;
    scaled += name.substr(slash + 1);
    return scaled;
}
