// Any text typed into the settings page's time, date and number boxes:
// the number rule agrees with std::from_chars over the documented grammar,
// every time and date read is in range, and whatever the page writes back
// into a box reads as the same value.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "settings/clock_settings.h"
#include "settings/page_texts.h"

namespace {

// The header's grammar, counted by the standard library instead.
std::optional<int32_t> expectedNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
        base = 16;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (magnitude > (uint64_t{1} << 31)) return std::nullopt;
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string hexText(uint32_t value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
    return std::string(digits, end);
}

void checkNumber(std::string_view text) {
    const std::optional<int32_t> number = TextToNumber(text);
    FUZZ_CHECK(number == expectedNumber(text));
    if (!number) return;
    FUZZ_CHECK(TextToNumber(std::to_string(*number)) == number);
    if (*number >= 0) FUZZ_CHECK(TextToNumber("$" + hexText(static_cast<uint32_t>(*number))) == number);
}

void checkSplit(std::string_view text, char separator) {
    std::string first = "kept", second = "kept";
    const std::size_t at = text.find(separator);
    const bool split = SplitAtSeparator(text, separator, first, second);
    FUZZ_CHECK(split == (at != std::string_view::npos && at > 0 && at + 1 < text.size()));
    if (split) {
        FUZZ_CHECK(first == text.substr(0, at) && second == text.substr(at + 1));
    } else {
        FUZZ_CHECK(first == "kept" && second == "kept");
    }
}

void checkTimeAndDate(std::string_view text) {
    const AlarmTimeText time = ReadAlarmTime(text);
    FUZZ_CHECK(time.hour <= 23 && time.minute <= 59);
    FUZZ_CHECK(ReadAlarmTime(TwoNumbersText(time.hour, time.minute, ":")) == time);

    const AlarmDateText date = ReadAlarmDate(text);
    FUZZ_CHECK(date.month <= 12 && date.day <= 31);
    FUZZ_CHECK(ReadAlarmDate(TwoNumbersText(date.month, date.day, "/")) == date);
}

// The page fills its boxes from a loaded record, whose bytes may be
// anything the file held: a value in range reads back as itself, any
// other as the reader's fallback.
void checkFilledBoxes(uint8_t first, uint8_t second) {
    const AlarmTimeText time = ReadAlarmTime(TwoNumbersText(first, second, ":"));
    FUZZ_CHECK(time.hour == (first <= 23 ? first : 0) && time.minute == (second <= 59 ? second : 0));
    const AlarmDateText date = ReadAlarmDate(TwoNumbersText(first, second, "/"));
    FUZZ_CHECK(date.month == (first <= 12 ? first : 1) && date.day == (second <= 31 ? second : 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkNumber(text);
    checkSplit(text, ':');
    checkSplit(text, '/');
    checkTimeAndDate(text);
    if (size >= 2) checkFilledBoxes(data[0], data[1]);
    return 0;
}
