/*
 * Checks CornerPlace against tables of corners and expected top-left points for a 334 by 494
 * window. Both fixtures share one row type, and each test body supplies its own monitor rectangle.
 */
#include "window/placement_commands.h"

#include <gtest/gtest.h>

namespace {

struct CornerCase {
    Corner corner;
    ScreenPoint place;
};

class CornerPlaces : public testing::TestWithParam<CornerCase> {};

TEST_P(CornerPlaces, TouchTheScreenEdgesWithoutMargin) {
    EXPECT_EQ(CornerPlace(GetParam().corner, {0, 0, 1280, 1024}, 334, 494), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Screen1280x1024, CornerPlaces,
                         testing::Values(CornerCase{Corner::TopLeft, {0, 0}},
                                         CornerCase{Corner::TopRight, {946, 0}},
                                         CornerCase{Corner::BottomLeft, {0, 530}},
                                         CornerCase{Corner::BottomRight, {946, 530}}));

// A TEST_P runs for every instantiation of its fixture, so the second monitor needs a class of its
// own to keep its rows away from the first rectangle.
class CornersOfASecondMonitor : public testing::TestWithParam<CornerCase> {};

// A 1024 by 768 monitor left of the primary, its top 100 pixels higher.
TEST_P(CornersOfASecondMonitor, AreMeasuredFromThatMonitorsEdges) {
    // Right and bottom places are the monitor's edge less the window's size: 0 - 334 = -334 and
    // 668 - 494 = 174.
    EXPECT_EQ(CornerPlace(GetParam().corner, {-1024, -100, 0, 668}, 334, 494), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(LeftOfThePrimary, CornersOfASecondMonitor,
                         testing::Values(CornerCase{Corner::TopLeft, {-1024, -100}},
                                         CornerCase{Corner::TopRight, {-334, -100}},
                                         CornerCase{Corner::BottomLeft, {-1024, 174}},
                                         CornerCase{Corner::BottomRight, {-334, 174}}));

}  // namespace
