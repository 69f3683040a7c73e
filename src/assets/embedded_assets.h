// The pictures and sounds built into the program, by their path under
// assets/ ("face/skin0.png", "sounds/click.wav").
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The file's bytes, or an empty span when there is no such asset.
std::span<const uint8_t> FindAsset(std::string_view name);
