// The ten skins: menu captions and item names, and which face and hand set
// each one uses.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr int SkinCount = 10;

// Light grey hands with black shadows for the dark faces (skins 0 to 5),
// near-black hands with tails for the light faces (6 to 9).
enum class HandSet { Light, Dark };

struct Skin {
    std::string_view caption;   // the "Select skin" menu text
    std::string_view menuItem;  // the menu item's name
    HandSet hands;
};

inline constexpr std::array<Skin, SkinCount> Skins{{
    {"Black", "Default1", HandSet::Light},
    {"Blue", "Night1", HandSet::Light},
    {"Green", "Classic1", HandSet::Light},
    {"Extra1", "Extra11", HandSet::Light},
    {"Extra2", "Extra21", HandSet::Light},
    {"Extra3", "Extra31", HandSet::Light},
    {"Light1", "Light11", HandSet::Dark},
    {"Light2", "Light21", HandSet::Dark},
    {"Light3", "Light31", HandSet::Dark},
    {"Light4", "Light41", HandSet::Dark},
}};

// Out-of-range indices are treated as skin 0, as the settings load does.
inline const Skin& SkinAt(uint8_t index) { return Skins[index < SkinCount ? index : 0]; }
