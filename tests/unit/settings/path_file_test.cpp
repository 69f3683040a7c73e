/*
 * Checks how the four sound and action texts of a ClockSettings become a file of four CR LF lines
 * and come back from it. The lines hold the weekday alarm's sound and action, then the one-time
 * alarm's. EncodePathFile writes in the code page where that can hold the texts and otherwise in
 * UTF-8 with a mark, and DecodePathFile has to undo either form. The last test takes the same path
 * through SettingsStore, with files kept in memory.
 */
#include "settings/path_file.h"

#include <gtest/gtest.h>

#include "fakes/memory_files.h"
#include "settings/settings_store.h"

namespace {

// The arguments stand in the order of the file's lines. Other fields keep their defaults, so
// comparing whole records also shows that decoding left them alone.
ClockSettings withTexts(std::string a, std::string b, std::string c, std::string d) {
    ClockSettings s;
    s.recurrent.soundFile = std::move(a);
    s.recurrent.alarmAction = std::move(b);
    s.oneTime.soundFile = std::move(c);
    s.oneTime.alarmAction = std::move(d);
    return s;
}

// Only a view: the string must outlive it. A temporary passed within the same call expression
// lives long enough.
std::span<const uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(PathFile, FourCrLfLinesInTheCodePage) {
    Latin1CodePage codePage;
    const auto settings =
        withTexts("C:\\My Music\\wake up.wav", "Stand By", "", "C:\\Caf\xC3\xA9\\run.exe");
    // The third text is empty but still takes up a line, or the fourth would be read in its place.
    // The two UTF-8 bytes C3 A9 become the single byte E9.
    EXPECT_EQ(EncodePathFile(settings, codePage),
              "C:\\My Music\\wake up.wav\r\nStand By\r\n\r\nC:\\Caf\xE9\\run.exe\r\n");
}

TEST(PathFile, TextsOutsideTheCodePageAreWrittenAsUtf8WithMark) {
    Latin1CodePage codePage;
    const auto settings = withTexts("C:\\\xE6\x97\xA5\\a.wav", "", "", "");
    EXPECT_EQ(EncodePathFile(settings, codePage), "\xEF\xBB\xBF" "C:\\\xE6\x97\xA5\\a.wav\r\n\r\n\r\n\r\n");
}

TEST(PathFile, WrittenTextsReadBackUnchanged) {
    Latin1CodePage codePage;
    for (const auto& settings :
         {withTexts("C:\\My Music\\wake up.wav", "Shut Down", "x", "C:\\Caf\xC3\xA9\\run.exe"),
          withTexts("C:\\\xE6\x97\xA5\\a.wav", " leading and trailing ", "", "Hibernate"),
          // In the code page these three characters are the bytes of the UTF-8 mark.
          withTexts("\xC3\xAF\xC2\xBB\xC2\xBFx", "", "", ""),
          withTexts("\xC3\xAF\xC2\xBB\xC2\xBF", "b", "c", "d")}) {
        const std::string file = EncodePathFile(settings, codePage);
        ClockSettings read;
        DecodePathFile(bytesOf(file), read, codePage);
        EXPECT_EQ(read, settings);
    }
}

TEST(PathFile, MissingLinesAreEmptyAndExtraLinesIgnored) {
    Latin1CodePage codePage;
    // Filled with "old" so that a missing line must be seen to clear its field, not merely to
    // leave it untouched.
    ClockSettings read = withTexts("old", "old", "old", "old");
    DecodePathFile(bytesOf("one.wav\r\nC:\\prog.exe\r\n"), read, codePage);
    EXPECT_EQ(read, withTexts("one.wav", "C:\\prog.exe", "", ""));

    DecodePathFile(bytesOf("a\r\nb\r\nc\r\nd\r\ne\r\n"), read, codePage);
    EXPECT_EQ(read, withTexts("a", "b", "c", "d"));

    // The end of the file closes the last line just as CR LF does.
    DecodePathFile(bytesOf("last line without end"), read, codePage);
    EXPECT_EQ(read, withTexts("last line without end", "", "", ""));
}

TEST(SettingsStore, ReadAlarmPathsWithoutFileGivesEmptyTexts) {
    MemoryFiles files;
    Latin1CodePage codePage;
    SettingsStore store(files, codePage);
    ClockSettings settings = withTexts("a", "b", "c", "d");
    store.ReadAlarmPaths(settings);
    EXPECT_EQ(settings, withTexts("", "", "", ""));

    store.SaveAlarmPaths(withTexts("s", "a", "", ""));
    EXPECT_EQ(files.Text(PathFileName), "s\r\na\r\n\r\n\r\n");
}

}  // namespace
