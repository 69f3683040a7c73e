/*
 * Checks how AutoRunner reads and changes the start-with-Windows entry, using a registry key kept
 * in memory. The fake holds at most one value per hive and logs deletes and writes in order, so a
 * test can check the final state as well as the steps that led there. Starting values are put into
 * the map before the runner is built.
 */
#include "settings/auto_runner.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

class FakeRunKey : public RunKey {
public:
    // An absent value and an empty one are reported differently, so it is left to the runner to
    // treat them alike.
    std::optional<std::string> Read(RegistryHive hive) override {
        auto found = values.find(hive);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    // The call is logged even when the hive holds no value, which is why turning on from an empty
    // key still shows two deletes.
    void Delete(RegistryHive hive) override {
        values.erase(hive);
        log.push_back(std::string("delete ") + name(hive));
    }
    void Write(RegistryHive hive, const std::string& data) override {
        values[hive] = data;
        log.push_back(std::string("write ") + name(hive) + " " + data);
    }
    static const char* name(RegistryHive hive) {
        return hive == RegistryHive::CurrentUser ? "HKCU" : "HKLM";
    }
    std::map<RegistryHive, std::string> values;
    std::vector<std::string> log;
};

const std::string Exe = "C:\\Program Files\\Orlimo\\orlimo.exe";
// The path contains a space, so without the quotes the command line could be split after
// "Program".
const std::string Quoted = "\"" + Exe + "\"";

TEST(AutoRunner, TurningOnWritesQuotedPathInCurrentUser) {
    FakeRunKey key;
    AutoRunner runner(key, Exe);
    EXPECT_FALSE(runner.AutoRun());
    runner.SetAutoRun(true);
    // Both hives are cleared before the write, so an old entry in the other hive cannot remain
    // beside the new one.
    EXPECT_EQ(key.log, (std::vector<std::string>{"delete HKCU", "delete HKLM", "write HKCU " + Quoted}));
    EXPECT_TRUE(runner.AutoRun());
}

TEST(AutoRunner, NoChangeDoesNothing) {
    FakeRunKey key;
    key.values[RegistryHive::CurrentUser] = Quoted;
    AutoRunner on(key, Exe);
    on.SetAutoRun(true);
    EXPECT_TRUE(key.log.empty());

    FakeRunKey empty;
    AutoRunner off(empty, Exe);
    off.SetAutoRun(false);
    EXPECT_TRUE(empty.log.empty());
}

TEST(AutoRunner, TurningOffDeletesFromBothHives) {
    FakeRunKey key;
    // A value that names another path still counts as switched on, and switching off removes it
    // too.
    key.values[RegistryHive::LocalMachine] = "C:\\elsewhere\\orlimo.exe";
    AutoRunner runner(key, Exe);
    EXPECT_TRUE(runner.AutoRun());
    runner.SetAutoRun(false);
    EXPECT_EQ(key.log, (std::vector<std::string>{"delete HKCU", "delete HKLM"}));
    EXPECT_TRUE(key.values.empty());
}

TEST(AutoRunner, RemembersTheHiveWhereTheValueWasFound) {
    FakeRunKey key;
    key.values[RegistryHive::LocalMachine] = Quoted;
    AutoRunner runner(key, Exe);
    runner.SetAutoRun(false);
    // The key is empty by now, so the hive can come only from what the runner itself has kept.
    runner.SetAutoRun(true);
    EXPECT_EQ(key.values.at(RegistryHive::LocalMachine), Quoted);
    EXPECT_FALSE(key.values.contains(RegistryHive::CurrentUser));
}

TEST(AutoRunner, EmptyValueCountsAsAbsent) {
    FakeRunKey key;
    key.values[RegistryHive::CurrentUser] = "";
    AutoRunner runner(key, Exe);
    EXPECT_FALSE(runner.AutoRun());
}

TEST(AutoRunner, UnquotedValueOfThisProgramIsRewrittenQuoted) {
    FakeRunKey key;
    // The path differs from Exe in case and lacks quotes. It is still recognised as this
    // program's, so switching on rewrites it although the entry already counts as on.
    key.values[RegistryHive::CurrentUser] = "c:\\program files\\orlimo\\ORLIMO.EXE";
    AutoRunner runner(key, Exe);
    runner.SetAutoRun(true);
    EXPECT_EQ(key.values.at(RegistryHive::CurrentUser), Quoted);

    FakeRunKey other;
    // An entry for another program is left alone, even though it is unquoted as well.
    other.values[RegistryHive::CurrentUser] = "C:\\other.exe";
    AutoRunner keep(other, Exe);
    keep.SetAutoRun(true);
    EXPECT_EQ(other.values.at(RegistryHive::CurrentUser), "C:\\other.exe");
}

}  // namespace
