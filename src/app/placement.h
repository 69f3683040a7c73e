// Where the clock window starts: the saved place, pulled back so the window
// ends at the right or bottom screen edge when it would reach past it.
#pragma once

#include <cstdint>

constexpr int32_t StartEdge(int32_t saved, int32_t windowSize, int32_t screenSize) {
    // Compared without adding: a stored place near the 32-bit limit must not overflow.
    return saved > screenSize - windowSize ? screenSize - windowSize : saved;
}
