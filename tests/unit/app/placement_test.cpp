#include "app/placement.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(StartEdge, PulledBackOnlyAtTheRightAndBottomEdges) {
    struct Case {
        int32_t saved, size, screen, expected;
    } cases[] = {
        {100, 334, 1280, 100},   // inside: unchanged
        {946, 334, 1280, 946},   // ends exactly at the edge: unchanged
        {947, 334, 1280, 946},   // one past: pulled back to the edge
        {5000, 494, 1024, 530},  // far beyond
        {0, 334, 1280, 0},
        {INT32_MAX, 334, 1280, 946},  // a damaged file: no overflow
        {INT32_MAX - 100, 494, 1024, 530},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartEdge(c.saved, c.size, c.screen), c.expected) << c.saved;
}

}  // namespace
