/*
 * Checks the switch that makes the program start with Windows, with the registry's Run key
 * replaced by a map and a log. The entry is built from the key and the program's path, and its Set
 * calls are judged by the values left behind and by the order of deletes and writes. A value is
 * normally written to the current user's hive, but one found in the other hive goes back there.
 */
#include "settings/startup_entry.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

class FakeRunKey : public RunKey {
public:
    std::optional<std::string> Read(RegistryHive hive) override {
        auto found = values.find(hive);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    // Logged even when the hive holds no value, so the log shows the attempt and not its effect.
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

// The space in the path is why quotes matter: an unquoted command line can be split there.
const std::string Exe = "C:\\Program Files\\Orlimo\\orlimo.exe";
const std::string Quoted = "\"" + Exe + "\"";

TEST(StartupEntry, TurningOnWritesQuotedPathInCurrentUser) {
    FakeRunKey key;
    StartupEntry entry(key, Exe);
    EXPECT_FALSE(entry.On());
    entry.Set(true);
    EXPECT_EQ(key.log, (std::vector<std::string>{"delete HKCU", "delete HKLM", "write HKCU " + Quoted}));
    EXPECT_TRUE(entry.On());
}

TEST(StartupEntry, NoChangeDoesNothing) {
    FakeRunKey key;
    key.values[RegistryHive::CurrentUser] = Quoted;
    StartupEntry on(key, Exe);
    on.Set(true);
    EXPECT_TRUE(key.log.empty());

    FakeRunKey empty;
    StartupEntry off(empty, Exe);
    off.Set(false);
    EXPECT_TRUE(empty.log.empty());
}

TEST(StartupEntry, TurningOffDeletesFromBothHives) {
    FakeRunKey key;
    // A path to a different place still counts as on; turning off then clears both hives, not just
    // the one that had it.
    key.values[RegistryHive::LocalMachine] = "C:\\elsewhere\\orlimo.exe";
    StartupEntry entry(key, Exe);
    EXPECT_TRUE(entry.On());
    entry.Set(false);
    EXPECT_EQ(key.log, (std::vector<std::string>{"delete HKCU", "delete HKLM"}));
    EXPECT_TRUE(key.values.empty());
}

TEST(StartupEntry, RemembersTheHiveWhereTheValueWasFound) {
    FakeRunKey key;
    key.values[RegistryHive::LocalMachine] = Quoted;
    StartupEntry entry(key, Exe);
    entry.Set(false);
    entry.Set(true);
    EXPECT_EQ(key.values.at(RegistryHive::LocalMachine), Quoted);
    EXPECT_FALSE(key.values.contains(RegistryHive::CurrentUser));
}

TEST(StartupEntry, EmptyValueCountsAsAbsent) {
    FakeRunKey key;
    key.values[RegistryHive::CurrentUser] = "";
    StartupEntry entry(key, Exe);
    EXPECT_FALSE(entry.On());
}

TEST(StartupEntry, UnquotedValueOfThisProgramIsRewrittenQuoted) {
    FakeRunKey key;
    // Differs from Exe in case and in the missing quotes; it is still recognised as this program
    // and replaced by the quoted form.
    key.values[RegistryHive::CurrentUser] = "c:\\program files\\orlimo\\ORLIMO.EXE";
    StartupEntry entry(key, Exe);
    entry.Set(true);
    EXPECT_EQ(key.values.at(RegistryHive::CurrentUser), Quoted);

    FakeRunKey other;
    // A value that names another program counts as on, so turning on changes nothing.
    other.values[RegistryHive::CurrentUser] = "C:\\other.exe";
    StartupEntry keep(other, Exe);
    keep.Set(true);
    EXPECT_EQ(other.values.at(RegistryHive::CurrentUser), "C:\\other.exe");
}

}  // namespace
