// The mouse on the page's picture buttons: hot, down, and what counts as a click.
#include <gtest/gtest.h>

#include "settings/flat_buttons.h"

namespace {

using enum PageButton;

TEST(FlatButtons, HoverLightsOnlyTheButtonUnderTheMouse) {
    FlatButtons buttons;
    EXPECT_TRUE(buttons.MouseMove(300, 480));
    EXPECT_EQ(buttons.StateOf(RecurrentStandBy), ButtonState::Hot);
    EXPECT_EQ(buttons.StateOf(RecurrentHibernate), ButtonState::Normal);
    EXPECT_FALSE(buttons.MouseMove(301, 481)) << "same button, nothing to paint";
    // 295 + 39 = 334 is the gap between the two buttons, 335 the next one.
    EXPECT_TRUE(buttons.MouseMove(334, 480));
    EXPECT_EQ(buttons.StateOf(RecurrentStandBy), ButtonState::Normal);
    EXPECT_TRUE(buttons.MouseMove(335, 480));
    EXPECT_EQ(buttons.StateOf(RecurrentHibernate), ButtonState::Hot);
    EXPECT_TRUE(buttons.MouseLeave());
    EXPECT_EQ(buttons.StateOf(RecurrentHibernate), ButtonState::Normal);
}

TEST(FlatButtons, AtADisplayScaleTheButtonsAreWhereTheScaleMovedThem) {
    FlatButtons buttons{DisplayScale(192)};
    EXPECT_TRUE(buttons.MouseMove(600, 960));
    EXPECT_EQ(buttons.StateOf(RecurrentStandBy), ButtonState::Hot);
    // The gap at 334 is 668 and 669 at 200 %; the next button starts at 670.
    EXPECT_TRUE(buttons.MouseMove(669, 960));
    EXPECT_EQ(buttons.StateOf(RecurrentStandBy), ButtonState::Normal);
    EXPECT_TRUE(buttons.MouseMove(670, 960));
    EXPECT_EQ(buttons.StateOf(RecurrentHibernate), ButtonState::Hot);
    EXPECT_EQ(ButtonUnder(929, 1135, DisplayScale(192)), Save);  // the last pixel of the doubled OK button
    EXPECT_EQ(ButtonUnder(930, 1135, DisplayScale(192)), std::nullopt);
}

TEST(FlatButtons, PressAndReleaseOnTheSameButtonClicks) {
    FlatButtons buttons;
    ASSERT_TRUE(buttons.LeftDown(400, 540));
    EXPECT_EQ(buttons.StateOf(Save), ButtonState::Down);
    EXPECT_EQ(buttons.LeftUp(464, 567), Save);  // last pixel of the 130 x 48 button
    EXPECT_EQ(buttons.StateOf(Save), ButtonState::Hot);
    EXPECT_FALSE(buttons.Pressing());
}

TEST(FlatButtons, LeavingWhilePressedCancelsTheClick) {
    FlatButtons buttons;
    ASSERT_TRUE(buttons.LeftDown(500, 400));  // the speaker of the recurrent alarm
    buttons.MouseMove(500, 300);
    EXPECT_EQ(buttons.StateOf(ChooseRecurrentSound), ButtonState::Normal);
    EXPECT_TRUE(buttons.MouseMove(500, 400));
    EXPECT_EQ(buttons.StateOf(ChooseRecurrentSound), ButtonState::Down);
    buttons.MouseMove(500, 450);  // onto the button below
    EXPECT_EQ(buttons.StateOf(ChooseRecurrentProgram), ButtonState::Normal) << "only the pressed one shows";
    EXPECT_EQ(buttons.LeftUp(500, 450), std::nullopt);
    EXPECT_FALSE(buttons.LeftDown(10, 10));
    EXPECT_EQ(buttons.LeftUp(500, 450), std::nullopt) << "a press off every button clicks none";
}

}  // namespace
