/*
 * Checks the parts of the alarm message that can be worked out without a window: its place on a
 * monitor, its time text and its fade schedule. The fade tests call Restart once and then Step
 * once per timer event. The run helper records every step as an Event, so a whole showing can be
 * compared as one list with fullSchedule.
 */
#include "alarms/alarm_message.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AlarmMessage, PlacedInsideTheMonitorOfThatMoment) {
    struct Case {
        ScreenRect monitor;
        int32_t left, top;
    };
    // The expected corner lies 220 left of the monitor's right edge and 170 above its bottom edge:
    // 1280 - 220 = 1060 and 1024 - 170 = 854. The last two rows show that the edges count and not
    // the monitor's size: 2304 - 220 = 2084.
    for (const Case c : {Case{{0, 0, 1280, 1024}, 1060, 854}, Case{{0, 0, 800, 600}, 580, 430},
                         Case{{0, 0, 1920, 1080}, 1700, 910},
                         Case{{1280, 0, 2304, 768}, 2084, 598},       // right of the primary
                         Case{{-1920, -200, 0, 880}, -220, 710}}) {  // left of it and higher
        const MessagePlace place = AlarmMessagePlace(c.monitor);
        EXPECT_EQ(place.left, c.left) << c.monitor.right;
        EXPECT_EQ(place.top, c.top) << c.monitor.bottom;
    }
}

TEST(AlarmMessage, TimeTextHasTwoDigitsEach) {
    struct Case {
        uint8_t hour, minute;
        const char* text;
    };
    for (const Case c : {Case{0, 5, "00:05"}, Case{23, 59, "23:59"}, Case{7, 30, "07:30"},
                         Case{12, 0, "12:00"}})
        EXPECT_EQ(AlarmMessageText(c.hour, c.minute), c.text);
}

struct Event {
    int alpha;  // -1: unchanged
    bool front;
    bool stop;
    bool operator==(const Event&) const = default;
};

// GoogleTest finds this function by its name and uses it to print the events when two lists
// differ.
void PrintTo(const Event& e, std::ostream* os) {
    *os << "{alpha " << e.alpha << (e.front ? ", front" : "") << (e.stop ? ", stop" : "") << "}";
}

std::vector<Event> run(MessageFade& fade, int events) {
    std::vector<Event> out;
    for (int i = 0; i < events; ++i) {
        const FadeStep s = fade.Step();
        out.push_back({s.alpha ? int(*s.alpha) : -1, s.bringToFront, s.stopTimer});
    }
    return out;
}

// Events 1 to 10 raise the opacity by 25 each, every tenth event up to the
// hundredth brings the window to the front, and the 101st stops the timer.
std::vector<Event> fullSchedule() {
    std::vector<Event> expected;
    for (int n = 1; n <= 100; ++n)
        expected.push_back({n <= 10 ? n * 25 : -1, n % 10 == 0, false});
    expected.push_back({-1, false, true});
    return expected;
}

TEST(MessageFade, FadesInOverTenStepsAndStopsAtTheHundredAndFirst) {
    MessageFade fade;
    fade.Restart();
    const std::vector<Event> events = run(fade, 101);
    EXPECT_EQ(events, fullSchedule());
    // Spelled out where it matters most.
    EXPECT_EQ(events[0], (Event{25, false, false}));
    EXPECT_EQ(events[9], (Event{250, true, false}));
    EXPECT_EQ(events[10], (Event{-1, false, false}));
    EXPECT_EQ(events[99], (Event{-1, true, false}));
    EXPECT_EQ(events[100], (Event{-1, false, true}));
}

TEST(MessageFade, ShowingAgainStartsTheFadeFromTheBeginning) {
    // Restart has to work from the middle of the fade (3), its last step (10), the steady stretch
    // (57), the stop event (101) and beyond it (140).
    for (int shownAfter : {3, 10, 57, 101, 140}) {
        MessageFade fade;
        fade.Restart();
        run(fade, shownAfter);
        fade.Restart();
        EXPECT_EQ(run(fade, 101), fullSchedule()) << "shown again after " << shownAfter;
    }
}

}  // namespace
