// A save another program blocks: the content is kept and written at the
// next save of either file, and the user hears of it once per run.
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fakes/memory_files.h"
#include "settings/path_file.h"
#include "settings/settings_file.h"

namespace {

// The tests steer the outcome of a save through files.blocked and files.unreadable. The store
// stands last because it is built from the two members above it.
struct Store {
    MemoryFiles files;
    Latin1CodePage codePage;
    SettingsStore store{files, codePage};
};

// The skin number serves as a mark: reading it back tells which save's content reached the file.
ClockSettings withSkin(uint8_t skin) {
    ClockSettings settings;
    settings.skinIndex = skin;
    return settings;
}

TEST(SettingsStore, BlockedSaveIsWrittenAtTheNextSaveOfEitherFile) {
    struct Case {
        const char* name;
        bool nextSaveIsPathFile;
    };
    for (const Case c : {Case{"next save of the settings", false}, Case{"next save of the paths", true}}) {
        SCOPED_TRACE(c.name);
        Store s;
        s.files.blocked[SettingsFileName] = ReplaceOutcome::InUse;
        s.store.SaveSettings(withSkin(4));
        // A blocked save leaves no file behind; the content stays in the store, which reports it
        // as pending.
        EXPECT_FALSE(s.files.files.contains(SettingsFileName));
        EXPECT_TRUE(s.store.SavePending());

        s.files.blocked.clear();  // the other program lets go
        ClockSettings later = withSkin(4);
        later.recurrent.soundFile = "C:\\a.wav";
        // In the path case the call is about the other file, yet it must also write the settings
        // kept from the blocked save, or the read below finds no file.
        if (c.nextSaveIsPathFile)
            s.store.SaveAlarmPaths(later);
        else
            s.store.SaveSettings(later);
        EXPECT_FALSE(s.store.SavePending());
        ClockSettings read;
        ASSERT_TRUE(s.store.ReadSettings(read));
        EXPECT_EQ(read.skinIndex, 4);
    }
}

TEST(SettingsStore, NewerContentReplacesTheBlockedOne) {
    Store s;
    s.files.blocked[SettingsFileName] = ReplaceOutcome::InUse;
    s.store.SaveSettings(withSkin(4));
    // Blocked as well, and it takes the place of the kept content: one version waits for each
    // file, not a queue.
    s.store.SaveSettings(withSkin(6));
    s.files.blocked.clear();
    s.store.SaveAlarmPaths(ClockSettings{});
    ClockSettings read;
    ASSERT_TRUE(s.store.ReadSettings(read));
    EXPECT_EQ(read.skinIndex, 6);
    // Blocked attempts do not count as writes. Had both kept versions been written, this would be
    // 3.
    EXPECT_EQ(s.files.writes, 2);  // the settings once, the paths once
}

TEST(SettingsStore, FirstFailureIsToldOnceAndNoneAfterAWrittenSave) {
    Store s;
    EXPECT_FALSE(s.store.TakeFailureToTell());
    // The two files fail for different reasons, so the checks below can tell which failure was
    // reported.
    s.files.blocked[SettingsFileName] = ReplaceOutcome::InUse;
    s.files.blocked[PathFileName] = ReplaceOutcome::DiskFull;
    s.store.SaveSettings(withSkin(1));
    s.store.SaveAlarmPaths(withSkin(1));
    // The first failure is the one told, and taking it uses up the single notice of this run.
    const auto told = s.store.TakeFailureToTell();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->fileName, SettingsFileName);
    EXPECT_EQ(told->reason, ReplaceOutcome::InUse);
    s.store.SaveSettings(withSkin(2));  // still blocked: once per run
    EXPECT_FALSE(s.store.TakeFailureToTell());

    // A failure written before anyone took it is not told.
    Store quiet;
    // A second store is needed, as the first has already given its notice.
    quiet.files.blocked[SettingsFileName] = ReplaceOutcome::InUse;
    quiet.store.SaveSettings(withSkin(1));
    quiet.files.blocked.clear();
    // A successful save of the same file withdraws the failure that nobody had taken yet.
    quiet.store.SaveSettings(withSkin(1));
    EXPECT_FALSE(quiet.store.TakeFailureToTell());
}

TEST(SettingsStore, FileUnreadableAtStartIsNeitherReplacedNorPending) {
    Store s;
    // The content has the right size, so the failed read comes from the file being unreadable and
    // not from its length.
    s.files.Put(SettingsFileName, std::string(SettingsFileSize, '\x01'));
    s.files.unreadable.insert(SettingsFileName);
    ClockSettings read;
    EXPECT_FALSE(s.store.ReadSettings(read));
    // After the failed read the store leaves the file alone, since a save would replace settings
    // it never saw. The save is dropped: nothing is written, kept for later or told.
    s.store.SaveSettings(withSkin(3));
    EXPECT_EQ(s.files.writes, 0);
    EXPECT_FALSE(s.store.SavePending());
    EXPECT_FALSE(s.store.TakeFailureToTell());
}

TEST(SaveFailureNotice, EachReasonFitsATrayBalloon) {
    std::set<std::string> notices;
    for (const ReplaceOutcome reason : {ReplaceOutcome::InUse, ReplaceOutcome::AccessDenied, ReplaceOutcome::DiskFull,
                                        ReplaceOutcome::Failed}) {
        const std::string notice = SaveFailureNotice({"orm.dat", reason});
        EXPECT_LT(notice.size(), 256u);  // a balloon's text holds 255 characters
        notices.insert(notice);
    }
    // The set merges equal texts, so two reasons sharing one wording would leave fewer than four.
    EXPECT_EQ(notices.size(), 4u);  // each says its own reason
}

}  // namespace
