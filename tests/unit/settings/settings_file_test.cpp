/*
 * Pins down the 40-byte settings file: which field sits at which byte, that encoding and decoding
 * are each other's inverse, and what the decoder refuses. All tests but the one on sizes start
 * from the record that sampleSettings builds. Size is the only ground for refusal tested here, as
 * the trailer is written but not checked.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fields not set here keep their defaults, and the expected bytes below rely on those too. The 2
// and the 255 show that a byte is stored as given and not reduced to 0 or 1.
ClockSettings sampleSettings() {
    ClockSettings s;
    s.startWithWindows = 1;
    s.showSecondHand = 0;
    s.showAmPm = 2;
    s.recurrent.enabled = 1;
    s.recurrent.hour = 7;
    s.recurrent.minute = 30;
    s.recurrent.dayFlags = {0, 1, 1, 1, 1, 1, 0};
    s.stayOnTop = 1;
    s.skinIndex = 9;
    s.spareByte = 1;
    s.windowLeft = -5;
    s.windowTop = 70000;
    s.smoothMotion = 255;
    s.tellHours = 0;
    s.oneTime.enabled = 1;
    s.oneTime.hour = 23;
    s.oneTime.minute = 59;
    s.oneTime.month = 12;
    s.oneTime.day = 25;
    return s;
}

TEST(SettingsFile, LaysOutEveryFieldAtItsOffset) {
    const auto bytes = EncodeSettingsFile(sampleSettings());
    // Numbers wider than a byte are stored low byte first: 70000 is 0x00011170 and so 70 11 01 00,
    // and 1234 is 0x04D2 and so D2 04.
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
    // One byte too few and one too many are both refused, and the record must then keep its
    // defaults instead of being partly filled.
    for (std::size_t size : {0u, 39u, 41u}) {
        const std::vector<uint8_t> bytes(size, 1);
        ClockSettings settings;
        EXPECT_FALSE(DecodeSettingsFile(bytes, settings)) << size;
        EXPECT_EQ(settings, ClockSettings{}) << size;
    }
}

TEST(SettingsFile, TrailerIsNotChecked) {
    auto bytes = EncodeSettingsFile(sampleSettings());
    // The last two of the 40 bytes are the trailer.
    bytes[38] = bytes[39] = 0;
    ClockSettings loaded;
    EXPECT_TRUE(DecodeSettingsFile(bytes, loaded));
    EXPECT_EQ(loaded, sampleSettings());
}

}  // namespace
