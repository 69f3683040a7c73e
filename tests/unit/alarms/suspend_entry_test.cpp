/*
 * Runs a SuspendEntry against a finder that replays scripted answers and records the library and
 * procedure names it is asked for. A parameter set gives the answers, the number of Get calls, the
 * results expected from them and the lookups they may cost. The sets show that a found address is
 * kept for later calls, while a failed lookup is repeated at the next one.
 */
#include "alarms/suspend_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void someProc() {}
// Stands for a found procedure: it has to differ from null and is compared, not called.
const ProcAddress Found = &someProc;

// Answers each lookup from a script, one answer per lookup, and notes what
// was asked for.
class ScriptedFinder : public LibraryProcFinder {
public:
    explicit ScriptedFinder(std::vector<ProcAddress> answers) : answers_(std::move(answers)) {}

    ProcAddress FindLibraryProc(std::string_view libraryName, std::string_view procName) override {
        asked.push_back(std::string(libraryName) + "!" + std::string(procName));
        const std::size_t n = asked.size() - 1;
        // A script that has run out answers null, so an empty one means a procedure that is not
        // there.
        return n < answers_.size() ? answers_[n] : nullptr;
    }

    std::vector<std::string> asked;

private:
    std::vector<ProcAddress> answers_;
};

struct Case {
    const char* name;
    std::vector<ProcAddress> answers;  // one per lookup made
    int requests;
    std::vector<ProcAddress> results;  // one per request
    std::size_t lookups;
};

class SuspendEntryLookups : public testing::TestWithParam<Case> {};

TEST_P(SuspendEntryLookups, LooksUpUntilFoundThenKeepsTheAddress) {
    const Case& c = GetParam();
    ScriptedFinder finder(c.answers);
    SuspendEntry entry(finder);
    std::vector<ProcAddress> results;
    for (int i = 0; i < c.requests; ++i) results.push_back(entry.Get());
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(finder.asked.size(), c.lookups);
    for (const std::string& asked : finder.asked) EXPECT_EQ(asked, "POWRPROF.dll!SetSuspendState");
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SuspendEntryLookups,
    testing::Values(Case{"TwoRequestsOneLookup", {Found}, 2, {Found, Found}, 1},
                    Case{"MissingEveryTime", {}, 3, {nullptr, nullptr, nullptr}, 3},
                    Case{"FoundAtTheSecondTry", {nullptr, Found}, 3, {nullptr, Found, Found}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
