/*
 * Checks how a press, pointer moves and a release carry the clock across the screen, and which
 * window a press counts for. The drag works on recording windows that log each call as text; Take
 * hands back the log and empties it, so a test takes one stage's calls before it starts the next.
 * A press takes the busy mark, moves shift only the frame window, and the release puts the clock
 * there and clears the mark.
 */
#include "window/drag.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recording_windows.h"
#include "window/mouse_routing.h"

namespace {

using testing::ElementsAre;

class DragTest : public testing::Test {
protected:
    // The press is at (40, 50) of the sender's window, which is screen point (140, 250) while the
    // clock window is at (100, 200).
    void press(MouseButton button = MouseButton::Left, PressSource sender = PressSource::ClockImage) {
        drag.Press(windows, windows, sender, button, 40, 50);
    }

    RecordingWindows windows;
    BusyMark busy;
    int32_t windowLeft = 100;
    int32_t windowTop = 200;
    // Declared last because members are built in order: drag is handed the mark, the pump and the
    // position, and writes the position back on release.
    Drag drag{busy, windows.pump, windowLeft, windowTop};
};

const std::vector<std::string> dragStart = {"wait 10", "compose", "composite 255", "clock alpha 0", "show frame",
                                            "capture"};

TEST_F(DragTest, PressShowsTheWholeClockInTheFrameWindowAndHoldsTheMark) {
    for (MouseButton button : {MouseButton::Left, MouseButton::Middle}) {
        press(button);
        EXPECT_EQ(windows.Take(), dragStart);
        EXPECT_TRUE(drag.Dragging());
        EXPECT_EQ(busy.holder, BusyHolder::Drag);
        // Without this release the next round's press would find the mark still held by a drag and
        // keep waiting.
        drag.Release(windows, windows);
        windows.Take();
    }
}

TEST_F(DragTest, FrameFollowsThePointerAndTheReleasePutsTheClockThere) {
    press();
    windows.Take();
    windows.pointer = {240, 300};  // 100 right, 50 down from the press at (140, 250)
    drag.Move(windows, windows);
    windows.pointer = {241, 295};
    drag.Move(windows, windows);
    // The frame window's place is the pointer less the press offset: 240 - 40 and 300 - 50 give
    // (200, 250), then 241 - 40 and 295 - 50 give (201, 245).
    EXPECT_THAT(windows.Take(), ElementsAre("frame to 200,250", "frame to 201,245"));
    EXPECT_EQ(windows.clock, (ScreenPoint{100, 200}));  // the hidden clock window stays put

    drag.Release(windows, windows);
    EXPECT_THAT(windows.Take(), ElementsAre("release capture", "clock to 201,245", "clock alpha off", "show clock",
                                            "raise clock", "frame 255"));
    EXPECT_FALSE(drag.Dragging());
    EXPECT_FALSE(busy.Held());
    EXPECT_EQ(windowLeft, 201);
    EXPECT_EQ(windowTop, 245);

    drag.Move(windows, windows);
    EXPECT_TRUE(windows.Take().empty());
}

TEST_F(DragTest, FrameKeepsTheOffsetItHadAtThePressWhateverThePointerDidMeanwhile) {
    windows.pointer = {900, 900};  // wherever the pointer went while the press waited
    press();                       // at (40, 50) of the clock window at (100, 200)
    windows.Take();
    windows.pointer = {150, 260};
    drag.Move(windows, windows);
    // Pointer (150, 260) less the offset (40, 50). Had the offset come from the pointer at the
    // press, (900, 900) less (100, 200), the frame would land at (-650, -440).
    EXPECT_THAT(windows.Take(), ElementsAre("frame to 110,210"));
    drag.Release(windows, windows);

    // A press on the frame window counts from the frame window's place.
    windows.frame = {500, 600};
    press(MouseButton::Left, PressSource::FrameWindow);
    windows.Take();
    windows.pointer = {550, 660};
    drag.Move(windows, windows);
    EXPECT_THAT(windows.Take(), ElementsAre("frame to 510,610"));
}

// Unlike another drag's mark, the tick's mark makes the press give up after a single wait, with no
// window touched.
TEST_F(DragTest, PressInsideTheTicksRunIsIgnored) {
    busy.holder = BusyHolder::Tick;
    press();
    EXPECT_THAT(windows.Take(), ElementsAre("wait 10"));
    EXPECT_FALSE(drag.Dragging());
    EXPECT_EQ(busy.holder, BusyHolder::Tick);
}

TEST_F(DragTest, PressWaitsForAnotherDragOrTrayPressToFinish) {
    for (BusyHolder holder : {BusyHolder::Drag, BusyHolder::TrayPress}) {
        busy.holder = holder;
        int waits = 0;
        // The mark is cleared inside the third wait, so the press must look again after each one.
        // The callback holds a reference to this round's count and is replaced before the next
        // press.
        windows.pump.duringWait = [&] {
            if (++waits == 3) busy.Clear();
        };
        press();
        EXPECT_EQ(waits, 3);
        EXPECT_TRUE(drag.Dragging());
        EXPECT_EQ(busy.holder, BusyHolder::Drag);
        drag.Release(windows, windows);
        windows.Take();
    }
}

// Six calls are the full release sequence. The second notice finds no drag and does nothing, which
// matters because on Windows letting go of the capture itself sends a capture-changed message.
TEST_F(DragTest, LostCaptureRunsTheReleaseStepsOnce) {
    press();
    windows.Take();
    drag.CaptureLost(windows, windows);
    EXPECT_FALSE(drag.Dragging());
    EXPECT_FALSE(busy.Held());
    EXPECT_EQ(windows.Take().size(), 6u);
    drag.CaptureLost(windows, windows);
    EXPECT_TRUE(windows.Take().empty());
}

// The button is already up when the press gets the mark, so no later release would end this drag;
// the press runs the release steps itself.
TEST_F(DragTest, ReleaseThatCameWhileThePressWaitedEndsTheDragAtOnce) {
    windows.buttonDown = false;
    press();
    EXPECT_FALSE(drag.Dragging());
    EXPECT_FALSE(busy.Held());
    const auto calls = windows.Take();
    EXPECT_EQ(calls.back(), "frame 255");
}

// With no drag there is no capture to let go of, so five calls remain. The clock still goes to the
// frame window's place, here (7, 8).
TEST_F(DragTest, StrayReleaseRunsTheStepsButLeavesTheTicksMark) {
    busy.holder = BusyHolder::Tick;
    windows.frame = {7, 8};
    drag.Release(windows, windows);
    EXPECT_THAT(windows.Take(), ElementsAre("clock to 7,8", "clock alpha off", "show clock", "raise clock", "frame 255"));
    EXPECT_EQ(windowLeft, 7);
    EXPECT_EQ(busy.holder, BusyHolder::Tick);
}

TEST(MenuPress, RightPressOpensTheMenuAtThePointerRaisingOnlyOffTheClockFace) {
    RecordingWindows windows;
    const auto menuAt = [&](PressSource source, bool pageOrAlarm) {
        const ScreenPoint place = RaiseAndPlaceMenu(windows, {source, 40, 50}, pageOrAlarm);
        return std::to_string(place.x) + "," + std::to_string(place.y);
    };
    EXPECT_EQ(menuAt(PressSource::ClockImage, false), "140,250");
    EXPECT_TRUE(windows.Take().empty());
    for (PressSource sender : {PressSource::FrameWindow, PressSource::ClockWindow}) {
        EXPECT_EQ(menuAt(sender, false), "140,250");
        EXPECT_THAT(windows.Take(), ElementsAre("raise frame", "raise clock"));
    }
    EXPECT_EQ(menuAt(PressSource::ClockImage, true), "140,250");
    EXPECT_THAT(windows.Take(), ElementsAre("raise frame", "raise clock"));
}

struct RouteCase {
    int x;
    int y;
    RoutedPress routed;
};

class MouseRouting : public testing::TestWithParam<RouteCase> {};

TEST_P(MouseRouting, ClockImagePassesPressesOnInTheClockWindowsCoordinates) {
    const RouteCase& c = GetParam();
    EXPECT_EQ(RouteClockWindowPress(c.x, c.y), c.routed);
}

// The first two points are opposite corners of the clock image, x 22 to 307 and y 19 to 467; the
// other four lie one pixel past its left, top, right and bottom side.
INSTANTIATE_TEST_SUITE_P(
    Points, MouseRouting,
    testing::Values(RouteCase{22, 19, {PressSource::ClockImage, 22, 19}},
                    RouteCase{307, 467, {PressSource::ClockImage, 307, 467}},
                    RouteCase{21, 100, {PressSource::ClockWindow, 21, 100}},
                    RouteCase{100, 18, {PressSource::ClockWindow, 100, 18}},
                    RouteCase{308, 100, {PressSource::ClockWindow, 308, 100}},
                    RouteCase{100, 468, {PressSource::ClockWindow, 100, 468}}));

TEST(MouseRouting, AtADisplayScaleTheClockImageIsWhereTheScaleMovedIt) {
    const IntRect image{44, 38, 44 + 570, 38 + 896};  // at 200 %
    EXPECT_EQ(RouteClockWindowPress(44, 38, image), (RoutedPress{PressSource::ClockImage, 44, 38}));
    EXPECT_EQ(RouteClockWindowPress(613, 933, image), (RoutedPress{PressSource::ClockImage, 613, 933}));
    EXPECT_EQ(RouteClockWindowPress(43, 500, image), (RoutedPress{PressSource::ClockWindow, 43, 500}));
    EXPECT_EQ(RouteClockWindowPress(614, 500, image), (RoutedPress{PressSource::ClockWindow, 614, 500}));
    EXPECT_EQ(RouteClockWindowPress(300, 934, image), (RoutedPress{PressSource::ClockWindow, 300, 934}));
}

TEST(MouseRouting, ClockImageAddsItsOffsetAndTheFrameWindowPassesItsPointUnchanged) {
    EXPECT_EQ(FromClockImage(0, 0), (RoutedPress{PressSource::ClockImage, 22, 19}));
    EXPECT_EQ(FromClockImage(285, 448), (RoutedPress{PressSource::ClockImage, 307, 467}));
    EXPECT_EQ(RouteFramePress(5, 6), (RoutedPress{PressSource::FrameWindow, 5, 6}));
}

}  // namespace
