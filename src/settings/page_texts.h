// How the settings page reads what the user typed: whole numbers, the
// split at a separator, and the alarm time and date texts with their limits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The standard text-to-integer rule: leading blanks, an optional sign, then
// decimal digits, or hexadecimal after "$", "x", "X", "0x" or "0X". Anything
// else, a trailing blank, nothing but blanks or a value outside the signed
// 32-bit range is not a number.
std::optional<int32_t> TextToNumber(std::string_view text);

// Splits at the first separator: false when there is none or it is the
// first or the last character; further separators stay in the second part.
bool SplitAtSeparator(std::string_view text, char separator, std::string& first,
                      std::string& second);

struct AlarmTimeText {
    uint8_t hour = 0;
    uint8_t minute = 0;
    bool operator==(const AlarmTimeText&) const = default;
};

struct AlarmDateText {
    uint8_t month = 0;
    uint8_t day = 0;
    bool operator==(const AlarmDateText&) const = default;
};

// "hour:minute": no split gives 00:00, a part that is not a number gives 0,
// an hour outside 0 to 23 or a minute outside 0 to 59 gives 0.
AlarmTimeText ReadAlarmTime(std::string_view text);

// "month/day": no split gives 0 and 0 (a date that never matches), a part
// that is not a number gives 0, a month outside 0 to 12 or a day outside
// 0 to 31 gives 1.
AlarmDateText ReadAlarmDate(std::string_view text);
