#include "window/placement_commands.h"

#include <gtest/gtest.h>

namespace {

struct CornerCase {
    Corner corner;
    ScreenPoint place;
};

class CornerPlaces : public testing::TestWithParam<CornerCase> {};

TEST_P(CornerPlaces, TouchTheScreenEdgesWithoutMargin) {
    EXPECT_EQ(CornerPlace(GetParam().corner, 1280, 1024, 334, 494), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Screen1280x1024, CornerPlaces,
                         testing::Values(CornerCase{Corner::TopLeft, {0, 0}},
                                         CornerCase{Corner::TopRight, {946, 0}},
                                         CornerCase{Corner::BottomLeft, {0, 530}},
                                         CornerCase{Corner::BottomRight, {946, 530}}));

}  // namespace
