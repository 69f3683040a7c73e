// What the settings page's save makes of the time and date texts a user
// types, and the number rule underneath.
#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

#include "settings/page_texts.h"

namespace {

// Chooses which reader a row is run through, and so whether its two numbers mean hour and minute
// or month and day.
enum class Box { Time, Date };

struct TypedText {
    const char* text;
    Box box;
    int first;   // hour or month
    int second;  // minute or day
};

// GoogleTest finds this operator and uses it to print the parameter, so a failing row is shown by
// its typed text instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const TypedText& c) { return out << '"' << c.text << '"'; }

class TypedTextTest : public testing::TestWithParam<TypedText> {};

// The expected numbers are narrowed to uint8_t, so rows must keep them within 0 to 255. The
// parentheses around the braced value keep its comma from splitting the macro's arguments.
TEST_P(TypedTextTest, SavesAs) {
    const TypedText& c = GetParam();
    if (c.box == Box::Time) {
        EXPECT_EQ(ReadAlarmTime(c.text), (AlarmTimeText{uint8_t(c.first), uint8_t(c.second)}));
    } else {
        EXPECT_EQ(ReadAlarmDate(c.text), (AlarmDateText{uint8_t(c.first), uint8_t(c.second)}));
    }
}

// A text without a separator, or with nothing on one side of it, gives 0 for both parts. After a
// split each part is judged by itself, so "12:3a" keeps hour 12 and loses only the minute. Times
// fall back to 0; dates give 1 for a number out of range and 0 for no number.
INSTANTIATE_TEST_SUITE_P(Page, TypedTextTest, testing::Values(
    TypedText{"12:30", Box::Time, 12, 30},
    TypedText{"7:5", Box::Time, 7, 5},
    TypedText{"24:00", Box::Time, 0, 0},
    TypedText{"23:60", Box::Time, 23, 0},
    TypedText{"279:0", Box::Time, 0, 0},          // not 279 mod 256 = 23
    TypedText{"1230", Box::Time, 0, 0},
    TypedText{":30", Box::Time, 0, 0},
    TypedText{"12:", Box::Time, 0, 0},
    TypedText{"12:3a", Box::Time, 12, 0},
    TypedText{" 9:05", Box::Time, 9, 5},
    TypedText{"9 :05", Box::Time, 0, 5},
    TypedText{"-1:00", Box::Time, 0, 0},
    TypedText{"$0C:1E", Box::Time, 12, 0},        // 1E has no hexadecimal mark
    TypedText{"$0C:$1E", Box::Time, 12, 30},
    TypedText{"0x0c:0x1e", Box::Time, 12, 30},
    TypedText{"12:30:45", Box::Time, 12, 0},      // the second colon stays in the minute
    TypedText{"4294967308:30", Box::Time, 0, 30}, // 2^32 + 12 is not 12
    TypedText{"12/25", Box::Date, 12, 25},
    TypedText{"13/01", Box::Date, 1, 1},
    TypedText{"12/32", Box::Date, 12, 1},
    TypedText{"1225", Box::Date, 0, 0},
    TypedText{"0/0", Box::Date, 0, 0},
    TypedText{"-1/x", Box::Date, 1, 0},           // out of range gives 1, no number gives 0
    TypedText{"4294967297/4294967321", Box::Date, 0, 0}));

struct NumberCase {
    const char* text;
    // Empty when the text is not a number or does not fit into 32 signed bits.
    std::optional<int32_t> value;
};

// The order is fixed: blanks, one sign, a hexadecimal mark, then digits to the very end.
// Hexadecimal does not wrap into negative numbers, so "$80000000" has no value although it fits 32
// unsigned bits.
TEST(TextToNumber, FollowsTheStandardRule) {
    const NumberCase cases[] = {
        {"0", 0}, {"+17", 17}, {"-17", -17}, {"   42", 42}, {"0042", 42},
        {"$ff", 255}, {"xFF", 255}, {"XfF", 255}, {"0x10", 16}, {"0X10", 16}, {"-$10", -16},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"$7FFFFFFF", 2147483647},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"$80000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt}, {"   ", std::nullopt}, {"42 ", std::nullopt}, {"4 2", std::nullopt},
        {"+", std::nullopt}, {"-", std::nullopt}, {"$", std::nullopt}, {"0x", std::nullopt},
        {"+-1", std::nullopt}, {"1e3", std::nullopt}, {"\t1", std::nullopt}, {"$-1", std::nullopt},
        {"0$1", std::nullopt}, {"12a", std::nullopt}, {"$1g", std::nullopt},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
}

// An independent reading of the rule on top of std::from_chars.
std::optional<int32_t> referenceNumber(const std::string& text) {
    // Skips blanks only. A tab stays in place and later fails as a digit, which is why "\t1" is no
    // number.
    size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) return std::nullopt;
    bool negative = false;
    // Compares the sign and steps past it in one go; for "-" alone this leaves the position at the
    // end of the text.
    if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';
    int base = 10;
    // The position may equal the length here, which compare allows: it then sees an empty piece,
    // matches no mark and leaves the case to the length check below.
    if (text.compare(at, 1, "$") == 0 || text.compare(at, 1, "x") == 0 || text.compare(at, 1, "X") == 0) {
        base = 16, at += 1;
    } else if (text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0) {
        base = 16, at += 2;
    }
    // Catches a sign or mark with no digits after it, such as "+", "$" or "0x".
    if (at >= text.size()) return std::nullopt;
    unsigned long long magnitude = 0;
    const char* end = text.data() + text.size();
    // The unsigned type matters: from_chars accepts a minus only for signed types, so a second
    // sign as in "+-1" or "$-1" is refused here.
    const auto [stop, error] = std::from_chars(text.data() + at, end, magnitude, base);
    // Stopping early means that something other than a digit followed, as in "42 " or "12a".
    if (error != std::errc() || stop != end) return std::nullopt;
    const long long value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    // A magnitude of exactly 2^31 passes the first test because -2147483648 is valid; the range
    // test then refuses it without the minus. The first test is needed too: 2^64 - 1 would turn
    // into -1 in the cast and look in range.
    if (magnitude > (1ull << 31) || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

TEST(TextToNumber, FuzzAgainstReference) {
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(4203);
    const std::string alphabet = "0123456789aAfFgx X$+-:/\t";
    for (int round = 0; round < 100000; ++round) {
        std::string text(random() % 13, ' ');
        for (char& c : text) {
            const unsigned pick = random() % 64;
            // Of 64 picks, 24 take a character from the alphabet, 32 a digit and 8 any byte at
            // all. Digits are favoured so that many texts are real or nearly real numbers. Lengths
            // run from 0 to 12.
            c = pick < alphabet.size() ? alphabet[pick] : pick < 56 ? char('0' + random() % 10)
                                                                   : char(random() % 256);
        }
        ASSERT_EQ(TextToNumber(text), referenceNumber(text)) << '"' << text << '"';

        // Whatever the text, the readers must return values within range, not just for well-formed
        // input.
        const AlarmTimeText time = ReadAlarmTime(text);
        ASSERT_LE(time.hour, 23);
        ASSERT_LE(time.minute, 59);
        const AlarmDateText date = ReadAlarmDate(text);
        ASSERT_LE(date.month, 12);
        ASSERT_LE(date.day, 31);

        std::string first, second;
        // The cut is at the first colon, so "12:30:45" gives "12" and "30:45". A refusal is right
        // only if there is no colon or if the first one opens or ends the text.
        if (SplitAtSeparator(text, ':', first, second)) {
            ASSERT_EQ(first + ':' + second, text);
            ASSERT_FALSE(first.empty());
            ASSERT_FALSE(second.empty());
            ASSERT_EQ(first.find(':'), std::string::npos);
        } else {
            const size_t at = text.find(':');
            ASSERT_TRUE(at == std::string::npos || at == 0 || at == text.size() - 1) << '"' << text << '"';
        }
    }
}

}  // namespace
