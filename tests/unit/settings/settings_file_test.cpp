#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

ClockSettings sampleSettings() {
    ClockSettings s;
    s.StartWithWindows = 1;
    s.ShowSecondHand = 0;
    s.ShowAmPm = 2;
    s.Recurrent.Enabled = 1;
    s.Recurrent.Hour = 7;
    s.Recurrent.Minute = 30;
    s.Recurrent.DayFlags = {0, 1, 1, 1, 1, 1, 0};
    s.StayOnTop = 1;
    s.SkinIndex = 9;
    s.SpareByte = 1;
    s.WindowLeft = -5;
    s.WindowTop = 70000;
    s.SmoothMotion = 255;
    s.TellHours = 0;
    s.OneTime.Enabled = 1;
    s.OneTime.Hour = 23;
    s.OneTime.Minute = 59;
    s.OneTime.Month = 12;
    s.OneTime.Day = 25;
    return s;
}

TEST(SettingsFile, LaysOutEveryFieldAtItsOffset) {
    const auto bytes = EncodeSettingsFile(sampleSettings());
    const std::vector<uint8_t> expected = {
        1, 0, 2, 1,                   // StartWithWindows, ShowSecondHand, ShowAmPm, HourBeeps
        1, 0, 1, 7, 30,               // recurrent Enabled, MessageOn, SoundOn, Hour, Minute
        1, 9, 1,                      // StayOnTop, SkinIndex, SpareByte
        0xFB, 0xFF, 0xFF, 0xFF,       // WindowLeft -5
        0x70, 0x11, 0x01, 0x00,       // WindowTop 70000
        1, 1, 255, 0,                 // ShowDate, ShowAlarm, SmoothMotion, TellHours
        0, 1, 1, 1, 1, 1, 0,          // day flags, Sunday first
        1, 0, 1, 23, 59, 12, 25,      // one-time alarm
        0xD2, 0x04,                   // trailer 1234
    };
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);
}

TEST(SettingsFile, RoundTripGivesTheSameRecord) {
    const ClockSettings saved = sampleSettings();
    ClockSettings loaded;
    ASSERT_TRUE(DecodeSettingsFile(EncodeSettingsFile(saved), loaded));
    EXPECT_EQ(loaded, saved);
}

TEST(SettingsFile, WrongSizesAreNotRead) {
    for (std::size_t size : {0u, 39u, 41u}) {
        const std::vector<uint8_t> bytes(size, 1);
        ClockSettings settings;
        EXPECT_FALSE(DecodeSettingsFile(bytes, settings)) << size;
        EXPECT_EQ(settings, ClockSettings{}) << size;
    }
}

TEST(SettingsFile, TrailerIsNotChecked) {
    auto bytes = EncodeSettingsFile(sampleSettings());
    bytes[38] = bytes[39] = 0;
    ClockSettings loaded;
    EXPECT_TRUE(DecodeSettingsFile(bytes, loaded));
    EXPECT_EQ(loaded, sampleSettings());
}

}  // namespace
