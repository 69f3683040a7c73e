// The number rule and the time and date readers the page's save relies on;
// out-of-range parts fall back as the header says.
#include "settings/page_texts.h"

#include <limits>

namespace {

int digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// A part that is not a number counts as 0.
int32_t numberOrZero(std::string_view text) { return TextToNumber(text).value_or(0); }

}  // namespace

std::optional<int32_t> TextToNumber(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';

    int base = 10;
    if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) {
        base = 16;
        at += 1;
    } else if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    if (at == text.size()) return std::nullopt;

    // The magnitude may reach one past the largest positive value, for the
    // most negative one; anything beyond stops the count at once.
    constexpr uint64_t limit = uint64_t{1} << 31;
    uint64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at], base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + static_cast<uint64_t>(digit);
        if (magnitude > limit) return std::nullopt;
    }
    if (!negative && magnitude == limit) return std::nullopt;
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

bool SplitAtSeparator(std::string_view text, char separator, std::string& first, std::string& second) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos || at == 0) return false;
    if (at == text.size() - 1) return false;
    first.assign(text.substr(0, at));
    second.assign(text.substr(at + 1));
    return true;
}

AlarmTimeText ReadAlarmTime(std::string_view text) {
    std::string hourText, minuteText;
    if (!SplitAtSeparator(text, ':', hourText, minuteText)) return {};
    const int32_t hour = numberOrZero(hourText);
    const int32_t minute = numberOrZero(minuteText);
    return {static_cast<uint8_t>(hour >= 0 && hour <= 23 ? hour : 0),
            static_cast<uint8_t>(minute >= 0 && minute <= 59 ? minute : 0)};
}

AlarmDateText ReadAlarmDate(std::string_view text) {
    std::string monthText, dayText;
    if (!SplitAtSeparator(text, '/', monthText, dayText)) return {};
    const int32_t month = numberOrZero(monthText);
    const int32_t day = numberOrZero(dayText);
    return {static_cast<uint8_t>(month >= 0 && month <= 12 ? month : 1),
            static_cast<uint8_t>(day >= 0 && day <= 31 ? day : 1)};
}
