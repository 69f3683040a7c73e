#include "window/monitor_placement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

constexpr int32_t Width = 334, Height = 494;
const ScreenRect primary{0, 0, 1280, 1024};
const ScreenRect rightOfPrimary{1280, 0, 2304, 768};  // 1024 by 768, tops aligned
const ScreenRect leftOfPrimary{-1920, -200, 0, 880};  // 1920 by 1080, reaching higher

struct Layout {
    const char* name;
    std::vector<ScreenRect> monitors;
};
const Layout one{"one monitor", {primary}};
const Layout sideBySide{"second monitor right", {primary, rightOfPrimary}};
const Layout secondLeft{"second monitor left", {primary, leftOfPrimary}};

TEST(StartPlace, KeepsAPlaceOnTheMonitorsAndPullsAnyOtherOntoTheNearestMonitor) {
    struct Case {
        const Layout& layout;
        ScreenPoint saved, expected;
    } cases[] = {
        // One monitor: exactly the plain pull-back at the right and bottom edges.
        {one, {100, 200}, {100, 200}},
        {one, {947, 531}, {946, 530}},
        {one, {5000, 5000}, {946, 530}},
        {one, {INT32_MAX, INT32_MAX}, {946, 530}},
        // Two side by side: the second monitor keeps its clock.
        {sideBySide, {1500, 100}, {1500, 100}},
        {sideBySide, {1100, 100}, {1100, 100}},   // across both, every corner on one
        {sideBySide, {1100, 600}, {946, 530}},    // its lower right corner below the shorter one
        {sideBySide, {2200, 100}, {1970, 100}},   // past the second monitor's right edge
        {sideBySide, {1500, 700}, {1500, 274}},   // past its bottom edge
        {sideBySide, {1500, 900}, {1500, 274}},   // wholly below it, nearer to it than to the primary
        {sideBySide, {9000, 100}, {1970, 100}},
        // A second monitor left of the primary, reaching higher.
        {secondLeft, {-1500, -100}, {-1500, -100}},
        {secondLeft, {-100, 100}, {-100, 100}},   // across both
        {secondLeft, {-1500, 700}, {-1500, 386}},
        {secondLeft, {-2500, 100}, {-1920, 100}},  // left of everything: in from the left edge
        {secondLeft, {-1500, -900}, {-1500, -200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartPlace(c.layout.monitors, c.saved, Width, Height), c.expected)
            << c.layout.name << " " << c.saved.x << "," << c.saved.y;
}

TEST(StartPlace, APlaceOnAMonitorThatIsGoneGoesToTheNearestOneLeft) {
    // Left on the right-hand monitor, which has been unplugged since.
    EXPECT_EQ(StartPlace(one.monitors, {1500, 100}, Width, Height), (ScreenPoint{946, 100}));
    EXPECT_EQ(StartPlace(one.monitors, {1500, 900}, Width, Height), (ScreenPoint{946, 530}));
}

TEST(OnAMonitor, OnlyWhereAMonitorLies) {
    EXPECT_FALSE(OnAMonitor(one.monitors, {-1, 0}));
    EXPECT_TRUE(OnAMonitor(one.monitors, {0, 0}));
    EXPECT_FALSE(OnAMonitor(one.monitors, {1280, 0}));
    EXPECT_TRUE(OnAMonitor(secondLeft.monitors, {-1, -200}));
    EXPECT_FALSE(OnAMonitor(secondLeft.monitors, {-1, -201}));
    EXPECT_FALSE(OnAMonitor(sideBySide.monitors, {1500, 800}));  // below the shorter monitor
}

TEST(MonitorOfWindow, TheLargestShareElseTheNearest) {
    struct Case {
        const char* what;
        const Layout& layout;
        ScreenRect window;
        std::size_t expected;
    } cases[] = {
        {"wholly on the primary", sideBySide, {100, 100, 434, 594}, 0},
        {"wholly on the second", sideBySide, {1500, 100, 1834, 594}, 1},
        {"more on the primary", sideBySide, {1100, 100, 1434, 594}, 0},
        {"more on the second", sideBySide, {1200, 100, 1534, 594}, 1},
        {"more on the left one", secondLeft, {-300, 100, 34, 594}, 1},
        {"on none, nearer the second", sideBySide, {1500, 900, 1834, 1394}, 1},
        {"on none, nearer the primary", sideBySide, {1000, 1100, 1334, 1594}, 0},
        {"on none, left of all", secondLeft, {-3000, 0, -2666, 494}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(MonitorOfWindow(c.layout.monitors, c.window), c.expected) << c.what;
}

TEST(PlaceAfterMonitorChange, MovesOnlyAClockLeftOnNoMonitor) {
    const ScreenRect onSecond{1500, 100, 1834, 594};
    EXPECT_EQ(PlaceAfterMonitorChange(sideBySide.monitors, onSecond), std::nullopt);
    EXPECT_EQ(PlaceAfterMonitorChange(one.monitors, onSecond), (ScreenPoint{946, 100})) << "second unplugged";
    const ScreenRect partlyOnPrimary{1100, 100, 1434, 594};
    EXPECT_EQ(PlaceAfterMonitorChange(one.monitors, partlyOnPrimary), std::nullopt) << "still partly seen";
    const std::vector<ScreenRect> smaller{{0, 0, 800, 600}};  // the resolution lowered
    EXPECT_EQ(PlaceAfterMonitorChange(smaller, {900, 700, 1234, 1194}), (ScreenPoint{466, 106}));
}

}  // namespace
