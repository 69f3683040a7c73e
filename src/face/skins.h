// The ten skins: their menu captions, and which hand set each one uses (the
// face picture goes by the skin's index).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "settings/clock_settings.h"

// Light grey hands with black shadows for the dark faces (skins 0 to 5),
// near-black hands with tails for the light faces (6 to 9).
enum class HandSet { Light, Dark };

struct Skin {
    std::string_view caption;  // the "Select skin" menu text
    HandSet hands;
};

inline constexpr std::array<Skin, SkinCount> Skins{{
    {"Black", HandSet::Light},
    {"Blue", HandSet::Light},
    {"Green", HandSet::Light},
    {"Extra1", HandSet::Light},
    {"Extra2", HandSet::Light},
    {"Extra3", HandSet::Light},
    {"Light1", HandSet::Dark},
    {"Light2", HandSet::Dark},
    {"Light3", HandSet::Dark},
    {"Light4", HandSet::Dark},
}};

inline const Skin& SkinAt(uint8_t index) { return Skins[ShownSkin(index)]; }

// The dark faces are the ones with the light hands.
inline bool HasDarkFace(uint8_t index) { return SkinAt(index).hands == HandSet::Light; }
