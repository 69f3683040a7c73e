// The one record of everything the user can set, with its defaults and the
// limits applied when it is loaded. Texts are held as UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct RecurrentAlarm {
    uint8_t enabled = 0;
    uint8_t messageOn = 0;
    uint8_t soundOn = 1;
    uint8_t hour = 0;
    uint8_t minute = 0;
    std::array<uint8_t, 7> dayFlags{};  // Sunday first
    std::string soundFile;              // shorter than four characters: the built-in sound
    std::string alarmAction;            // a command word or a program; shorter than four: none

    bool operator==(const RecurrentAlarm&) const = default;
};

struct OneTimeAlarm {
    uint8_t enabled = 0;
    uint8_t messageOn = 0;
    uint8_t soundOn = 1;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t month = 1;  // 0 matches no month
    uint8_t day = 1;    // 0 matches no day
    std::string soundFile;
    std::string alarmAction;

    bool operator==(const OneTimeAlarm&) const = default;
};

// Option bytes: 0 off, anything else on.
struct ClockSettings {
    uint8_t startWithWindows = 0;
    uint8_t showSecondHand = 1;
    uint8_t showAmPm = 0;
    uint8_t hourBeeps = 1;
    uint8_t showDate = 1;
    uint8_t tellHours = 1;
    uint8_t showAlarm = 1;
    uint8_t smoothMotion = 0;  // 0 or SmoothMotionOnByte
    uint8_t stayOnTop = 0;
    uint8_t skinIndex = 0;     // 0 to SkinCount - 1
    uint8_t spareByte = 0;     // stored and read back, used by nothing else
    int32_t windowLeft = 0;
    int32_t windowTop = 0;
    RecurrentAlarm recurrent;
    OneTimeAlarm oneTime;

    bool operator==(const ClockSettings&) const = default;
};

// Smooth motion is the one option byte that is on only at 255, the value the
// page writes; the load turns any other byte but 0 into 0.
inline constexpr uint8_t SmoothMotionOnByte = 255;
inline bool SmoothMotionOn(const ClockSettings& settings) { return settings.smoothMotion == SmoothMotionOnByte; }

// The two switches of an option byte, each kept as the user has always seen it.
// The popup menu's check mark shows any byte but 0 as on, so its item turns
// any such byte (2 included) off and 0 on.
inline uint8_t ToggledByMenu(uint8_t byte) { return byte != 0 ? 0 : 1; }
// A page switch flips the lowest bit alone and keeps the others as the file
// held them: a stored 2 (on) becomes 3, still on.
inline uint8_t ToggledByPage(uint8_t byte) { return static_cast<uint8_t>(byte ^ 1); }

// The skins are numbered from 0; a number out of range (a file from
// elsewhere) shows skin 0, the default.
inline constexpr uint8_t SkinCount = 10;
inline uint8_t ShownSkin(uint8_t index) { return index < SkinCount ? index : 0; }

// The clock window's size before the frame image is known; the default
// place centres a window of this size.
inline constexpr int32_t InitialWindowWidth = 334;
inline constexpr int32_t InitialWindowHeight = 494;

// Where a window of `window` pixels starts to lie centred on `screen` pixels.
constexpr int32_t CentredOffset(int32_t screen, int32_t window) { return (screen - window) / 2; }

// Every stored field to its default and the window centred on the screen.
void SetDefaults(ClockSettings& settings, int32_t screenWidth, int32_t screenHeight);

// The alarm-time, smooth-motion, skin, spare-byte and window-place limits
// of the start-up load. Option bytes are not limited.
void LimitAlarmTimes(ClockSettings& settings);
void LimitSmoothMotion(ClockSettings& settings);
void LimitSkinIndex(ClockSettings& settings);
void LimitSpareByte(ClockSettings& settings);
void LimitWindowPlace(ClockSettings& settings);

// Two-digit time text: "0" in front of a single digit; 123 stays "123".
std::string TwoDigits(uint8_t number);

// Two numbers of two digits each with a separator between: "07:05" for a
// time, "07 : 05" in the tray tooltip, "12/31" for a date on the page.
std::string TwoNumbersText(uint8_t first, uint8_t second, std::string_view separator = ":");
