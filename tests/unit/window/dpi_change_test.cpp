// A DPI change: the clock takes Windows' place for it but its own size at
// the new scale, and is drawn again only when the scale really changed.
#include "window/dpi_change.h"

#include <gtest/gtest.h>

namespace {

struct DpiChangeCase {
    const char* what;
    int currentDpi;
    int newDpi;
    ScreenRect suggested;
    DpiChangePlan plan;
};

class DpiChange : public testing::TestWithParam<DpiChangeCase> {};

TEST_P(DpiChange, TakesTheSuggestedPlaceAtTheGeometrysSize) {
    const DpiChangeCase& c = GetParam();
    EXPECT_EQ(PlanDpiChange(DisplayScale(c.currentDpi), c.newDpi, c.suggested), c.plan) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, DpiChange,
    testing::Values(
        DpiChangeCase{"onto a 200 % monitor", 96, 192, {1920, 40, 1920 + 668, 40 + 988},
                      {DisplayScale(192), {1920, 40, 1920 + 668, 40 + 988}, true}},
        DpiChangeCase{"back onto 100 %", 192, 96, {300, 200, 300 + 334, 200 + 494},
                      {DisplayScale(96), {300, 200, 300 + 334, 200 + 494}, true}},
        // Windows scales 334 by 494 to 417.5 by 617.5 and may round either
        // way; the geometry rounds halves up.
        DpiChangeCase{"to 125 %, Windows rounding down", 96, 120, {-1200, -300, -1200 + 417, -300 + 617},
                      {DisplayScale(120), {-1200, -300, -1200 + 418, -300 + 618}, true}},
        DpiChangeCase{"to 150 % from 125 %", 120, 144, {10, 20, 10 + 502, 20 + 742},
                      {DisplayScale(144), {10, 20, 10 + 501, 20 + 741}, true}},
        DpiChangeCase{"another monitor of the same scale", 144, 144, {50, 60, 50 + 501, 60 + 741},
                      {DisplayScale(144), {50, 60, 50 + 501, 60 + 741}, false}},
        DpiChangeCase{"no DPI given", 96, 0, {0, 0, 334, 494}, {DisplayScale(96), {0, 0, 334, 494}, false}}));

}  // namespace
