/*
 * Covers the tray icon's tooltip and the press that brings the clock back. The tooltip tests fix
 * the exact text, then check that TextIfChanged returns it only when it differs from the last one
 * returned. The restore tests share a BusyMark between RestoreFromTray and a recording host, whose
 * pump can clear the mark during a chosen wait.
 */
#include "window/tray.h"

#include <gtest/gtest.h>

#include <vector>

#include "fakes/recording_pump.h"

namespace {

TEST(TrayTooltip, EnabledAlarmShowsItsTime) {
    RecurrentAlarm alarm;
    alarm.enabled = 1;
    alarm.hour = 7;
    alarm.minute = 30;
    EXPECT_EQ(TrayTooltipText(alarm, 14, 5), "Orlimo\r\nTime    14 : 05\r\nAlarm  07 : 30");
    // Any nonzero value tried here counts as enabled, not just 1.
    alarm.enabled = 255;
    EXPECT_EQ(TrayTooltipText(alarm, 0, 0), "Orlimo\r\nTime    00 : 00\r\nAlarm  07 : 30");
}

// The enabled field is left at its default, which has to mean off. The hour and minute that are
// set must not show, and the time line has two spaces instead of four.
TEST(TrayTooltip, DisabledAlarmSaysSo) {
    RecurrentAlarm alarm;
    alarm.hour = 7;
    alarm.minute = 30;
    EXPECT_EQ(TrayTooltipText(alarm, 9, 3), "Orlimo\r\nTime  09 : 03\r\nAlarm disabled");
    EXPECT_EQ(TrayTooltipText(alarm, 23, 59), "Orlimo\r\nTime  23 : 59\r\nAlarm disabled");
}

TEST(TrayTooltip, GoesToTheShellOnlyWhenItsTextChanges) {
    RecurrentAlarm alarm;
    alarm.hour = 7;
    alarm.minute = 30;
    TrayTooltip tooltip;
    EXPECT_EQ(tooltip.TextIfChanged(alarm, 9, 3), "Orlimo\r\nTime  09 : 03\r\nAlarm disabled");
    // The same minute again, as every run of a smooth-motion second asks.
    EXPECT_EQ(tooltip.TextIfChanged(alarm, 9, 3), std::nullopt);
    EXPECT_EQ(tooltip.TextIfChanged(alarm, 9, 3), std::nullopt);
    EXPECT_EQ(tooltip.TextIfChanged(alarm, 9, 4), "Orlimo\r\nTime  09 : 04\r\nAlarm disabled");
    // The alarm switched on within the minute shows at once.
    alarm.enabled = 1;
    EXPECT_EQ(tooltip.TextIfChanged(alarm, 9, 4), "Orlimo\r\nTime    09 : 04\r\nAlarm  07 : 30");
    alarm.minute = 45;
    EXPECT_EQ(tooltip.TextIfChanged(alarm, 9, 4), "Orlimo\r\nTime    09 : 04\r\nAlarm  07 : 45");
    EXPECT_EQ(tooltip.TextIfChanged(alarm, 9, 4), std::nullopt);
    // Back to a text shown before still counts as a change.
    alarm.minute = 30;
    // Only the last text is remembered, not every text ever given.
    EXPECT_EQ(tooltip.TextIfChanged(alarm, 9, 4), "Orlimo\r\nTime    09 : 04\r\nAlarm  07 : 30");
}

class RecordingTrayHost : public TrayPressHost {
public:
    explicit RecordingTrayHost(BusyMark& busy) : busy_(busy) {
        // Stands in for another holder finishing while the press waits: the mark is cleared during
        // wait number clearAfter. With -1 it is never cleared, since waits counts up from 1.
        pump.duringWait = [this] {
            if (++waits == clearAfter) busy_.Clear();
        };
    }
    void RestoreClockWindow() override {
        // Notes who holds the mark at the moment of the restore, which could not be told after
        // RestoreFromTray has returned.
        calls.push_back(busy_.holder == BusyHolder::TrayPress ? "restore under the mark" : "restore");
    }
    std::vector<std::string> calls;
    RecordingPump pump{[this](std::string s) { calls.push_back(std::move(s)); }};
    int waits = 0;
    int clearAfter = -1;

private:
    BusyMark& busy_;
};

// One wait comes first even when the mark is free, and the mark is free again afterwards.
TEST(RestoreFromTray, WaitsOnceThenRestoresUnderTheMark) {
    BusyMark busy;
    RecordingTrayHost host(busy);
    EXPECT_TRUE(RestoreFromTray(busy, host.pump, host));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"wait 10", "restore under the mark"}));
    EXPECT_FALSE(busy.Held());
}

TEST(RestoreFromTray, WaitsForADragAndIgnoresAPressInsideTheTick) {
    BusyMark busy;
    busy.holder = BusyHolder::Drag;
    RecordingTrayHost host(busy);
    host.clearAfter = 4;
    EXPECT_TRUE(RestoreFromTray(busy, host.pump, host));
    // The mark is cleared during the fourth wait, and the restore follows without a fifth.
    EXPECT_EQ(host.waits, 4);
    EXPECT_EQ(host.calls.back(), "restore under the mark");

    // The first call has released the mark, so it can be set again here. Under a tick the press
    // gives up after one wait, returns false and leaves the tick's hold in place.
    busy.holder = BusyHolder::Tick;
    RecordingTrayHost inTick(busy);
    EXPECT_FALSE(RestoreFromTray(busy, inTick.pump, inTick));
    EXPECT_EQ(inTick.calls, std::vector<std::string>{"wait 10"});
    EXPECT_EQ(busy.holder, BusyHolder::Tick);
}

}  // namespace
