/*
 * Checks when the user is told that Windows power settings would keep an alarm from waking the
 * computer. WakeNoticeFor judges a power report by itself and gives a notice or nothing.
 * WakeReadiness stands in front of it: Check looks at the alarm settings first, reads the power
 * state if an alarm is on, and stays quiet once it has given a notice.
 */
#include "alarms/wake_readiness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Answers as told and counts how often Windows was asked.
class FakePowerQuery : public PowerQuery {
public:
    PowerReport Read() override {
        ++reads;
        return report;
    }
    PowerReport report;
    int reads = 0;
};

// Zero is a real answer, Disabled, and differs from an empty optional, which stands for a setting
// that could not be read.
constexpr uint32_t Disabled = 0, Enabled = 1, ImportantOnly = 2;

TEST(WakeNoticeFor, OnlyWhenThePowerSourceInUseForbidsWakeTimers) {
    struct Case {
        const char* name;
        // In order: running on battery, the wake timer setting when plugged in, the one on
        // battery, and Modern Standby.
        PowerReport report;
        bool notice;
    } cases[] = {
        {"nothing answered", {}, false},
        {"plugged in, enabled", {false, Enabled, Disabled, false}, false},
        {"plugged in, disabled", {false, Disabled, Enabled, false}, true},
        {"on battery, disabled there", {true, Enabled, Disabled, false}, true},
        {"on battery, enabled there", {true, Disabled, Enabled, false}, false},
        {"important wake timers only", {false, ImportantOnly, ImportantOnly, false}, true},
        {"source unknown, one allows", {std::nullopt, Disabled, Enabled, false}, false},
        {"source unknown, both forbid", {std::nullopt, Disabled, Disabled, false}, true},
        {"source unknown, one unanswered", {std::nullopt, Disabled, std::nullopt, false}, false},
        {"plugged in, plan unanswered", {false, std::nullopt, Disabled, false}, false},
        {"Modern Standby, enabled", {false, Enabled, Enabled, true}, false},
    };
    // With the source unknown, both settings must forbid wake timers: Disabled with Enabled gives
    // no notice, Disabled twice gives one. ImportantOnly counts as forbidding.
    for (const Case& c : cases) EXPECT_EQ(WakeNoticeFor(c.report).has_value(), c.notice) << c.name;
}

TEST(WakeNoticeFor, SaysWhereToChangeItAndMentionsModernStandby) {
    const auto plain = WakeNoticeFor({false, Disabled, Disabled, false});
    ASSERT_TRUE(plain);
    EXPECT_NE(plain->text.find("will not wake the computer from sleep"), std::string::npos);
    EXPECT_NE(plain->text.find("Power Options > Change advanced power settings > Sleep > Allow wake timers"),
              std::string::npos);
    EXPECT_EQ(plain->text.find("Modern Standby"), std::string::npos);
    const auto modern = WakeNoticeFor({false, Disabled, Disabled, true});
    ASSERT_TRUE(modern);
    EXPECT_NE(modern->text.find("Modern Standby"), std::string::npos);
    // The shell shows no more of a balloon than this; a cut would lose the way to the setting.
    EXPECT_LE(modern->title.size(), 63u);
    EXPECT_LE(modern->text.size(), 255u);
}

TEST(WakeReadiness, AsksOnlyWithAnAlarmOnAndTellsOncePerRun) {
    FakePowerQuery power;
    power.report = {false, Disabled, Disabled, false};
    WakeReadiness readiness;
    ClockSettings s;
    EXPECT_FALSE(readiness.Check(s, power));
    EXPECT_EQ(power.reads, 0) << "no alarm on: Windows is not asked";

    s.oneTime.enabled = 1;
    EXPECT_TRUE(readiness.Check(s, power));
    EXPECT_FALSE(readiness.Check(s, power)) << "once per run";
    // Still one read: after the notice, Check returns without asking for the power state again.
    EXPECT_EQ(power.reads, 1);
}

TEST(WakeReadiness, AskedAgainUntilItHasSomethingToTell) {
    FakePowerQuery power;
    power.report = {false, Enabled, Enabled, false};
    WakeReadiness readiness;
    ClockSettings s;
    // The recurrent alarm alone is enough to make Check ask, as the one-time alarm is in the test
    // above.
    s.recurrent.enabled = 1;
    EXPECT_FALSE(readiness.Check(s, power));
    power.report.allowWakeTimersPluggedIn = Disabled;  // changed in the Power Options meanwhile
    EXPECT_TRUE(readiness.Check(s, power));
    // A check that finds nothing to tell leaves the next one free to read afresh, hence two reads
    // for two checks.
    EXPECT_EQ(power.reads, 2);
}

}  // namespace
