/*
 * Records snoozes with Snooze, then calls Check second by second and compares what the fake
 * effects logged. Times are UTC seconds, and the zone turns them into the local time that a ring's
 * message shows. The tests pin when a snooze rings, what the ring starts, and what ends it
 * silently: a regular ring of the same alarm, End, the alarm switched off, or a moment missed by
 * too much. Settings, snoozes and effects live together in Snoozing, built anew for each scenario
 * so that no log carries over. WakeDue is checked apart, as plain arithmetic on two optional
 * times.
 */
#include "alarms/alarm_snoozes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alarms/alarm_message.h"
#include "fakes/central_european_zone.h"
#include "fakes/recording_alarm_effects.h"

namespace {

const CentralEuropeanZone zone;

// Both alarms on, each with the built-in sound, its message, and an action
// that must never run again at a snooze's ring.
ClockSettings bothAlarms() {
    ClockSettings s;
    s.recurrent.enabled = s.oneTime.enabled = 1;
    s.recurrent.soundOn = s.oneTime.soundOn = 1;
    s.recurrent.messageOn = s.oneTime.messageOn = 1;
    s.recurrent.hour = 7;
    s.recurrent.minute = 30;
    // Set so that the exact log comparisons have something to catch: a snooze's ring that ran the
    // action would leave the log different from the expected sound and message.
    s.recurrent.alarmAction = "C:\\wake up.exe";
    s.oneTime.hour = 9;
    s.oneTime.minute = 0;
    s.oneTime.alarmAction = "Stand By";
    return s;
}

// Both alarms' settings, their snoozes and what their rings did.
struct Snoozing {
    // Runs the check once a second from `from` for `seconds`, with no
    // regular ring, as the tick does.
    void runSeconds(int64_t from, int seconds) {
        // The end is not included: from t + 299 for 2 seconds checks t + 299 and t + 300. The
        // empty braces say that neither alarm rings regularly in that second.
        for (int i = 0; i < seconds; ++i) snoozes.Check(s, {}, from + i, zone, effects);
    }

    // Passed to Check on each call, so a test can change a setting after snoozing and the next
    // check sees it.
    ClockSettings s = bothAlarms();
    AlarmSnoozes snoozes;
    RecordingEffects effects;
};

TEST(AlarmSnoozes, EachLengthOfTheMenuRingsThatManyMinutesLaterWithSoundAndMessageOnly) {
    for (const MessageMenuItem& item : MessageMenu) {
        // Items with 0 minutes are no snooze lengths.
        if (item.snoozeMinutes == 0) continue;
        Snoozing f;
        // The odd 12 seconds show that the moment is not rounded to a full minute: 5 minutes from
        // here is 06:35:12 UTC.
        const int64_t snoozedAt = at("2026-12-14 06:30") + 12;  // 07:30:12 in Berlin
        f.snoozes.Snooze(AlarmKind::Recurrent, snoozedAt, item.snoozeMinutes);
        const int64_t due = snoozedAt + item.snoozeMinutes * 60;
        EXPECT_EQ(f.snoozes.RingsAt(AlarmKind::Recurrent), due) << item.caption;

        // Stops one second short of the due moment.
        f.runSeconds(snoozedAt, static_cast<int>(due - snoozedAt));
        EXPECT_TRUE(f.effects.log.empty()) << item.caption << ": nothing before its moment";
        // Goes on well past the ring, so a second ring would show up in the log.
        f.runSeconds(due, 120);
        // The message shows the time of the snooze's ring, not the alarm's own 7:30. A length of 5
        // gives 35 and "7:35"; a length of 30 gives 60, which carries into the hour as "8:0". The
        // log writes minutes without a leading zero.
        const int minutes = 30 + item.snoozeMinutes;  // past 07:00 local
        const std::string shown = "message " + std::to_string(7 + minutes / 60) + ":" + std::to_string(minutes % 60);
        EXPECT_EQ(f.effects.log, (std::vector<std::string>{"player", shown})) << item.caption << ": once, no action";
        EXPECT_EQ(f.effects.messageAlarms, std::vector<AlarmKind>{AlarmKind::Recurrent});
        EXPECT_FALSE(f.snoozes.AnyPending());

        // A snooze can be snoozed again.
        f.snoozes.Snooze(AlarmKind::Recurrent, due + 20, item.snoozeMinutes);
        // Counted from the new snooze, 20 seconds after the ring, and not from the earlier due
        // moment.
        EXPECT_EQ(f.snoozes.RingsAt(AlarmKind::Recurrent), due + 20 + item.snoozeMinutes * 60);
    }
}

TEST(AlarmSnoozes, ShowsTheLocalTimeOfItsMomentAcrossMidnightAndDaylightSaving) {
    struct Case {
        const char* snoozedUtc;
        int minutes;
        const char* message;
        const char* caption;
    } cases[] = {
        {"2026-12-14 22:58", 5, "message 0:3", "Cancel snooze (rings at 00:03)"},      // 23:58 local, next day
        {"2026-12-31 22:45", 30, "message 0:15", "Cancel snooze (rings at 00:15)"},    // into the new year
        {"2026-03-29 00:58", 5, "message 3:3", "Cancel snooze (rings at 03:03)"},      // 01:58, clock springs to 03:00
        {"2026-03-29 00:50", 15, "message 3:5", "Cancel snooze (rings at 03:05)"},
        {"2026-10-25 00:58", 5, "message 2:3", "Cancel snooze (rings at 02:03)"},      // 02:58 summer, falls to 02:00
        {"2026-10-25 00:30", 10, "message 2:40", "Cancel snooze (rings at 02:40)"},    // before the fall, in summer
    };
    for (const Case& c : cases) {
        Snoozing f;
        const int64_t snoozedAt = at(c.snoozedUtc);
        f.snoozes.Snooze(AlarmKind::OneTime, snoozedAt, c.minutes);
        // A moment in UTC: exactly the minutes later, whatever the wall clock does.
        EXPECT_EQ(f.snoozes.RingsAt(AlarmKind::OneTime), snoozedAt + c.minutes * 60) << c.snoozedUtc;
        // The caption pads hour and minute to two digits, while the log does not: 00:03 here is
        // "0:3" in the message.
        EXPECT_EQ(CancelSnoozeCaption(LocalTimeOf(*f.snoozes.RingsAt(AlarmKind::OneTime), zone)), c.caption);
        // Five checks, from two seconds before the moment to two after it; the third is the one
        // that rings.
        f.runSeconds(snoozedAt + c.minutes * 60 - 2, 5);
        EXPECT_EQ(f.effects.log, (std::vector<std::string>{"player", c.message})) << c.snoozedUtc;
    }
}

TEST(AlarmSnoozes, ARegularRingOfTheSameAlarmReplacesItsSnooze) {
    Snoozing f;
    const int64_t t = at("2026-12-14 06:30");
    // Both snoozes are due at 07:00 UTC, so the run at the end of the test would ring both if the
    // regular ring had not ended the first.
    f.snoozes.Snooze(AlarmKind::Recurrent, t, 30);
    f.snoozes.Snooze(AlarmKind::OneTime, t, 30);
    // The recurrent alarm, moved to 07:45 meanwhile, rings by its own rules.
    EXPECT_TRUE(f.snoozes.Check(f.s, {.recurrent = true}, t + 15 * 60, zone, f.effects));
    EXPECT_FALSE(f.snoozes.RingsAt(AlarmKind::Recurrent));
    EXPECT_TRUE(f.snoozes.RingsAt(AlarmKind::OneTime)) << "the other alarm's snooze is its own";
    f.runSeconds(t + 30 * 60 - 1, 10);
    EXPECT_EQ(f.effects.messageAlarms, std::vector<AlarmKind>{AlarmKind::OneTime});
}

TEST(AlarmSnoozes, BothAlarmsSnoozeIndependently) {
    Snoozing f;
    const int64_t t = at("2026-12-14 08:00");
    f.snoozes.Snooze(AlarmKind::Recurrent, t, 10);
    // Snoozed later but due earlier: 08:05:30 against 08:10:00 UTC. Pending must therefore sort by
    // due moment and not by the order of the calls.
    f.snoozes.Snooze(AlarmKind::OneTime, t + 30, 5);
    const std::vector<PendingSnooze> pending = f.snoozes.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].alarm, AlarmKind::OneTime) << "the earliest first";
    EXPECT_EQ(pending[1].alarm, AlarmKind::Recurrent);

    // Checks up to 08:10:59 UTC, past both moments.
    f.runSeconds(t, 11 * 60);
    EXPECT_EQ(f.effects.log, (std::vector<std::string>{"player", "message 9:5", "player", "message 9:10"}));
    EXPECT_EQ(f.effects.messageAlarms, (std::vector<AlarmKind>{AlarmKind::OneTime, AlarmKind::Recurrent}));
}

TEST(AlarmSnoozes, CancelledDismissedOrSwitchedOffNeverRings) {
    for (const char* how : {"cancel", "switch off"}) {
        Snoozing f;
        const int64_t t = at("2026-12-14 06:30");
        f.snoozes.Snooze(AlarmKind::Recurrent, t, 5);
        // Wrapped in std::string because == on two plain char pointers would compare addresses.
        if (std::string(how) == "cancel")
            f.snoozes.End(AlarmKind::Recurrent);
        else
            f.s.recurrent.enabled = 0;
        // Runs past the due moment at five minutes. In the switched-off case nothing tells the
        // snoozes directly, so a check has to notice the setting and drop the snooze.
        f.runSeconds(t, 10 * 60);
        EXPECT_TRUE(f.effects.log.empty()) << how;
        EXPECT_FALSE(f.snoozes.AnyPending()) << how;
    }
}

TEST(AlarmSnoozes, FollowsTheClockLikeTheAlarms) {
    const int64_t t = at("2026-12-14 06:30");
    {
        // Set back before its moment: it waits for the moment again.
        Snoozing f;
        f.snoozes.Snooze(AlarmKind::Recurrent, t, 5);
        // An hour early by the clock: the snooze keeps its absolute moment and stays pending.
        f.runSeconds(t - 3600, 10);
        EXPECT_TRUE(f.effects.log.empty());
        // A single check in the due second is enough; the two entries are the sound and the
        // message.
        f.runSeconds(t + 300, 1);
        EXPECT_EQ(f.effects.log.size(), 2u);
    }
    {
        // Moved, or woken, past its seconds: no late ring, as for an alarm.
        Snoozing f;
        f.snoozes.Snooze(AlarmKind::Recurrent, t, 5);
        // Being late by exactly SnoozeLateSeconds is already too late. Check still returns true
        // although nothing rang, because the snooze was dropped.
        EXPECT_TRUE(f.snoozes.Check(f.s, {}, t + 300 + SnoozeLateSeconds, zone, f.effects));
        EXPECT_TRUE(f.effects.log.empty());
        EXPECT_FALSE(f.snoozes.AnyPending());
    }
}

TEST(AlarmSnoozes, SoundFileGoesToTheShellAloneAndTheProgramIsNotOpenedAgain) {
    Snoozing f;
    f.s.recurrent.soundFile = "C:\\ring.mp3";
    const int64_t t = at("2026-12-14 06:30");
    f.snoozes.Snooze(AlarmKind::Recurrent, t, 5);
    // The second of the two checks is the due one, 06:35 UTC or 07:35 local.
    f.runSeconds(t + 299, 2);
    EXPECT_EQ(f.effects.log, (std::vector<std::string>{"shell sound C:\\ring.mp3", "message 7:35"}));
}

TEST(WakeDue, AMinuteAheadOfTheRegularMomentOrTheSnoozeWhicheverComesFirst) {
    struct Case {
        std::optional<int64_t> regular, snooze, due;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {1000, std::nullopt, 940},
        {std::nullopt, 1000, 940},
        {5000, 1000, 940},  // snoozed: the snooze comes first
        {1000, 5000, 940},
    };
    // The earlier of the two moments less 60 seconds, so 1000 gives 940. A missing moment is
    // passed over, and with both missing there is nothing to wake for.
    for (const Case& c : cases) EXPECT_EQ(WakeDue(c.regular, c.snooze), c.due);
}

}  // namespace
