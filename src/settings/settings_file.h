// The 40-byte settings file: a fixed little-endian image of the record
// without its four texts.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "settings/clock_settings.h"

inline constexpr std::size_t SettingsFileSize = 40;
inline constexpr char SettingsFileName[] = "orm.dat";

std::array<uint8_t, SettingsFileSize> EncodeSettingsFile(const ClockSettings& settings);

// Fills every stored field from a file of exactly the right size and
// returns true; any other size leaves the record untouched. The trailer is
// not checked.
bool DecodeSettingsFile(std::span<const uint8_t> bytes, ClockSettings& settings);
