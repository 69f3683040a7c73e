/*
 * Runs the start-up load over files kept in memory and checks what comes out: the settings, the
 * bytes written back and the effects applied. Most tests go through load(), which wires store,
 * effects and settings together and hands back copies that can be inspected afterwards. fileWith()
 * supplies a valid record with one byte changed, so the tables can name an offset, a stored value
 * and the expected result. The test with unreadable files builds its own store, because it goes on
 * saving after the load.
 */
#include "settings/load_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "fakes/memory_files.h"
#include "settings/path_file.h"
#include "settings/settings_file.h"

namespace {

class RecordingEffects : public SettingsLoadEffects {
public:
    // Holds a reference, not a copy, so a logged call shows the settings as they are at that
    // moment. The settings must outlive this object.
    explicit RecordingEffects(const ClockSettings& settings) : settings_(settings) {}
    void ApplyStartWithWindows() override { calls.push_back("autorun " + std::to_string(settings_.startWithWindows)); }
    bool StartsWithWindows() const override { return entryFound; }
    void ApplyStayOnTop(bool on) override { calls.push_back(on ? "top on" : "top off"); }
    // The primary monitor, and with monitorLeft a 1920 by 1080 one left of it.
    bool IsOnAMonitor(int32_t left, int32_t top) const override {
        // A negative left is on the second monitor, which is 1080 high; from 0 on the primary's
        // 768 applies. With monitorLeft set, (-1500, 900) is therefore on a monitor and (100, 900)
        // is not.
        const int32_t leftEdge = monitorLeft ? -1920 : 0;
        return left >= leftEdge && left < 1024 && top >= 0 && top < (left < 0 ? 1080 : 768);
    }
    std::vector<std::string> calls;
    bool entryFound = false;
    bool monitorLeft = false;

private:
    const ClockSettings& settings_;
};

struct Loaded {
    ClockSettings settings;
    std::vector<std::string> calls;
    MemoryFiles files;
};

// Runs the start-up load over a settings file of the given bytes (none when
// absent) on a 1024 by 768 screen, with or without a start-with-Windows
// entry in the registry.
Loaded load(std::optional<std::vector<uint8_t>> file, bool entryFound = false, bool monitorLeft = false) {
    Loaded result;
    // With no bytes given, the name is not entered at all, so the store meets a missing file
    // rather than an empty one.
    if (file) result.files.files[SettingsFileName] = *file;
    Latin1CodePage codePage;
    SettingsStore store(result.files, codePage);
    // The effects must watch the same settings object that LoadSettings fills, or the logged
    // autorun value would not be the loaded one.
    RecordingEffects effects(result.settings);
    effects.entryFound = entryFound;
    effects.monitorLeft = monitorLeft;
    LoadSettings(result.settings, 1024, 768, store, effects);
    result.calls = effects.calls;
    return result;
}

std::vector<uint8_t> fileWith(std::size_t offset, uint8_t value) {
    ClockSettings defaults;
    auto bytes = EncodeSettingsFile(defaults);
    bytes[offset] = value;
    return {bytes.begin(), bytes.end()};
}

TEST(LoadSettings, NoFileGivesDefaultsCentredAndWritesTheFile) {
    const Loaded loaded = load(std::nullopt);
    ClockSettings expected;
    // 345 and 137 centre a window of 334 by 494: (1024 - 334) / 2 = 345 and (768 - 494) / 2 = 137.
    expected.windowLeft = 345;
    expected.windowTop = 137;
    EXPECT_EQ(loaded.settings, expected);
    EXPECT_EQ(loaded.files.files.at(SettingsFileName).size(), SettingsFileSize);
    // Decoding the written bytes shows that the centred place went into the file and not just into
    // memory.
    ClockSettings reread;
    DecodeSettingsFile(loaded.files.files.at(SettingsFileName), reread);
    EXPECT_EQ(reread, expected);
}

TEST(LoadSettings, FileOfWrongSizeIsReplacedByDefaults) {
    // One byte less and one more than a whole record. The contents are zeros, while showSecondHand
    // is 1 by default, so a 1 afterwards proves that the bytes were not decoded.
    for (std::size_t size : {39u, 41u}) {
        const Loaded loaded = load(std::vector<uint8_t>(size, 0));
        EXPECT_EQ(loaded.settings.showSecondHand, 1) << size;
        EXPECT_EQ(loaded.settings.windowLeft, 345) << size;
        EXPECT_EQ(loaded.files.files.at(SettingsFileName).size(), SettingsFileSize) << size;
    }
}

TEST(LoadSettings, FileThatExistsButCannotBeReadIsNeverReplacedThisRun) {
    // Another program holds orm.dat and orm.txt: the clock runs on the
    // defaults, and neither the load nor any later save loses the user's files.
    MemoryFiles files;
    ClockSettings stored;
    // Differs from the default 0, so the check after the load can tell whether the file was read.
    stored.skinIndex = 7;
    const auto bytes = EncodeSettingsFile(stored);
    files.files[SettingsFileName].assign(bytes.begin(), bytes.end());
    files.Put(PathFileName, "C:\\wake.wav\r\n\r\n\r\n\r\n");
    files.unreadable = {SettingsFileName, PathFileName};
    const auto before = files.files;

    Latin1CodePage codePage;
    SettingsStore store(files, codePage);
    ClockSettings settings;
    RecordingEffects effects(settings);
    LoadSettings(settings, 1024, 768, store, effects);
    // The path file is read separately from the load, and this call is where the store finds it
    // unreadable before it is asked to save it.
    store.ReadAlarmPaths(settings);
    EXPECT_EQ(settings.skinIndex, 0);
    EXPECT_EQ(settings.recurrent.soundFile, "");

    settings.skinIndex = 3;
    store.SaveSettings(settings);
    store.SaveAlarmPaths(settings);
    EXPECT_EQ(files.files, before);
    // Equal contents alone would not rule out a write of the same bytes; the count does.
    EXPECT_EQ(files.writes, 0);
}

// A table row's test name: its description with every other character an
// underscore.
const auto nameFromWhat = [](const auto& info) {
    // Test names may hold only letters, digits and underscores, and must be unique within the
    // suite. Two descriptions that differ only in punctuation would therefore collide.
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
};

struct LimitCase {
    const char* what;
    std::size_t offset;
    uint8_t stored;
    uint8_t expected;
};

// GoogleTest finds this by argument lookup and prints the description instead of the raw bytes of
// the struct.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }

class LoadSettingsLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(LoadSettingsLimits, ByteIsLimitedAndWrittenBack) {
    const LimitCase& c = GetParam();
    const Loaded loaded = load(fileWith(c.offset, c.stored));
    // Looks at the saved file, so a limit applied only in memory would fail here.
    EXPECT_EQ(loaded.files.files.at(SettingsFileName)[c.offset], c.expected) << c.what;
}

// A value out of range falls back to a fixed one, not to the nearest limit: hour 24 becomes 0, not
// 23, and month 13 becomes 1, not 12. Month 0 and day 0 are kept. The option byte at offset 2
// keeps a 2 as it is.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadSettingsLimits,
    testing::Values(LimitCase{"recurrent hour 24", 7, 24, 0}, LimitCase{"recurrent hour 23", 7, 23, 23},
                    LimitCase{"recurrent minute 60", 8, 60, 0}, LimitCase{"recurrent minute 59", 8, 59, 59},
                    LimitCase{"one-time hour 24", 34, 24, 0}, LimitCase{"one-time minute 60", 35, 60, 0},
                    LimitCase{"month 13", 36, 13, 1}, LimitCase{"month 12", 36, 12, 12},
                    LimitCase{"month 0", 36, 0, 0}, LimitCase{"day 32", 37, 32, 1},
                    LimitCase{"day 31", 37, 31, 31}, LimitCase{"day 0", 37, 0, 0},
                    LimitCase{"smooth 1", 22, 1, 0}, LimitCase{"smooth 255", 22, 255, 255},
                    LimitCase{"skin 10", 10, 10, 0}, LimitCase{"skin 9", 10, 9, 9},
                    LimitCase{"spare 2", 11, 2, 0}, LimitCase{"spare 1", 11, 1, 1},
                    LimitCase{"option byte 2", 2, 2, 2}, LimitCase{"tell hours off", 23, 0, 0}),
    nameFromWhat);

TEST(LoadSettings, NegativeWindowPlaceBecomesZeroButLargeStays) {
    auto bytes = fileWith(12, 0xFF);
    bytes[13] = bytes[14] = bytes[15] = 0xFF;  // WindowLeft -1
    // The place is stored as two 32-bit numbers, lowest byte first, left at offset 12 and top at
    // 16. The bytes 0x10 and 0x27 make 0x2710, which is 10000, far below the 768 lines of the
    // screen and still kept.
    bytes[16] = 0x10;
    bytes[17] = 0x27;  // WindowTop 10000
    bytes[18] = bytes[19] = 0;
    const Loaded loaded = load(bytes);
    EXPECT_EQ(loaded.settings.windowLeft, 0);
    EXPECT_EQ(loaded.settings.windowTop, 10000);
}

TEST(LoadSettings, NegativeWindowPlaceStaysWhereAMonitorLies) {
    auto bytes = fileWith(12, 0);
    const auto place = [&](int32_t left, int32_t top) {
        for (int i = 0; i < 4; ++i) {
            // The cast to unsigned comes before the shift, so the bytes are those of the two's
            // complement: -1500 is 0xFFFFFA24 and is stored as 24 FA FF FF.
            bytes[12 + i] = static_cast<uint8_t>(static_cast<uint32_t>(left) >> (8 * i));
            bytes[16 + i] = static_cast<uint8_t>(static_cast<uint32_t>(top) >> (8 * i));
        }
        const Loaded loaded = load(bytes, false, true);
        return std::pair{loaded.settings.windowLeft, loaded.settings.windowTop};
    };
    EXPECT_EQ(place(-1500, 100), std::pair(-1500, 100)) << "on the monitor left of the primary";
    // Off every monitor, only the negative coordinate becomes 0; the top of 100 stays. In the next
    // case both are negative and both become 0.
    EXPECT_EQ(place(-3000, 100), std::pair(0, 100)) << "left of every monitor";
    EXPECT_EQ(place(-1500, -50), std::pair(0, 0)) << "above the left monitor";
}

TEST(LoadSettings, AllZerosAndAll255) {
    // A record of zeros is valid. It is taken as stored, so the window goes to 0 and is not
    // centred as it would be without a file.
    const Loaded zeros = load(std::vector<uint8_t>(40, 0));
    EXPECT_EQ(zeros.settings.showSecondHand, 0);
    EXPECT_EQ(zeros.settings.tellHours, 0);
    EXPECT_EQ(zeros.settings.oneTime.month, 0);
    EXPECT_EQ(zeros.settings.oneTime.day, 0);
    EXPECT_EQ(zeros.settings.windowLeft, 0);

    // Both window coordinates read as -1 and become 0. Bytes with a limit fall back, while the
    // switches keep 255.
    const Loaded ones = load(std::vector<uint8_t>(40, 255));
    EXPECT_EQ(ones.settings.showAmPm, 255);
    EXPECT_EQ(ones.settings.recurrent.dayFlags[6], 255);
    EXPECT_EQ(ones.settings.recurrent.hour, 0);
    EXPECT_EQ(ones.settings.oneTime.minute, 0);
    EXPECT_EQ(ones.settings.oneTime.month, 1);
    EXPECT_EQ(ones.settings.oneTime.day, 1);
    EXPECT_EQ(ones.settings.smoothMotion, 255);
    EXPECT_EQ(ones.settings.skinIndex, 0);
    EXPECT_EQ(ones.settings.spareByte, 0);
    EXPECT_EQ(ones.settings.windowLeft, 0);
    EXPECT_EQ(ones.settings.windowTop, 0);
}

TEST(LoadSettings, AppliesSettingsInOrderWithLimitedSkinAndSavesLast) {
    auto bytes = fileWith(0, 1);  // StartWithWindows on
    bytes[9] = 1;                 // StayOnTop
    bytes[10] = 12;               // skin out of range
    const Loaded loaded = load(bytes);
    EXPECT_THAT(loaded.calls, testing::ElementsAre("autorun 1", "top on"));
    EXPECT_EQ(loaded.settings.skinIndex, 0);
    // Limiting the skin does not cause a save of its own; the whole load writes once.
    EXPECT_EQ(loaded.files.writes, 1);
}

struct EntryCase {
    const char* what;
    std::optional<std::vector<uint8_t>> file;
    bool entryFound;
    const char* applied;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }

class LoadSettingsStartEntry : public testing::TestWithParam<EntryCase> {};

// The record rules the entry; only without a whole record does the entry
// found (written by the installer, say) rule the record, so it is not lost.
TEST_P(LoadSettingsStartEntry, RecordDecidesAndWithoutOneTheEntryStays) {
    const EntryCase& c = GetParam();
    const Loaded loaded = load(c.file, c.entryFound);
    EXPECT_EQ(loaded.calls.front(), c.applied);
    // The saved switch must agree with what was applied, or the next start would decide
    // differently. Comparing with a std::string compares the text, not the pointers.
    EXPECT_EQ(loaded.files.files.at(SettingsFileName)[0], c.applied == std::string("autorun 1") ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadSettingsStartEntry,
    testing::Values(EntryCase{"no file, entry", std::nullopt, true, "autorun 1"},
                    EntryCase{"no file, no entry", std::nullopt, false, "autorun 0"},
                    EntryCase{"short file, entry", std::vector<uint8_t>(39, 0), true, "autorun 1"},
                    EntryCase{"record off, entry", fileWith(0, 0), true, "autorun 0"},
                    EntryCase{"record on, no entry", fileWith(0, 1), false, "autorun 1"}),
    nameFromWhat);

TEST(TwoDigits, PadsBelowTenAndKeepsLongerNumbers) {
    EXPECT_EQ(TwoDigits(0), "00");
    // 9 is the last number that gets a zero in front; 255 shows that nothing is cut to two digits.
    EXPECT_EQ(TwoDigits(9), "09");
    EXPECT_EQ(TwoDigits(10), "10");
    EXPECT_EQ(TwoDigits(255), "255");
}

}  // namespace
