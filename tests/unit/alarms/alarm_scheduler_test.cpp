/*
 * Drives AlarmScheduler with made-up clock readings and compares the effects it asks for with an
 * expected log. Fixture ties the settings, a recording fake and a scheduler together; runSeconds
 * feeds in one or more CheckAlarms calls per second, and rings counts the built-in sound's starts
 * in the log. The tests pin down when an alarm rings (seconds 0 to 5 of its minute), what a ring
 * does and in which order, how two alarms in one minute combine, and when an alarm may ring again.
 * Time is simulated, except that DelayingOpener makes its shell opens on real threads after a real
 * delay.
 */
#include "alarms/alarm_scheduler.h"

#include "fakes/recording_alarm_effects.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "alarms/open_threads.h"
#include "fakes/real_time_pump.h"

namespace {

// Weekdays count from 1 for Sunday, so a day's flag sits at index day - 1 of dayFlags, and 0 and 8
// are out of range.
constexpr uint8_t Sunday = 1, Monday = 2, Tuesday = 3;

// The defaults suit both alarm helpers: Monday for mondayAlarm and 14 December for a one-time
// alarm on 12/14. Weekday and date are independent here and are not checked against each other, so
// a test that moves to another day must pass each one it relies on.
ClockReading at(uint16_t hour, uint16_t minute, uint16_t second, uint8_t dayOfWeek = Monday,
                uint8_t day = 14, uint8_t month = 12) {
    return {.hour = hour, .minute = minute, .second = second, .day = day, .month = month,
            .dayOfWeek = dayOfWeek};
}

// A recurrent alarm at 07:30 on Mondays with the built-in sound only.
ClockSettings mondayAlarm() {
    ClockSettings s;
    s.recurrent.enabled = 1;
    s.recurrent.soundOn = 1;
    s.recurrent.hour = 7;
    s.recurrent.minute = 30;
    s.recurrent.dayFlags[Monday - 1] = 1;
    return s;
}

// A one-time alarm with the built-in sound only.
ClockSettings oneTimeAlarm(uint8_t month, uint8_t day, uint8_t hour, uint8_t minute) {
    ClockSettings s;
    s.oneTime.enabled = 1;
    s.oneTime.soundOn = 1;
    s.oneTime.month = month;
    s.oneTime.day = day;
    s.oneTime.hour = hour;
    s.oneTime.minute = minute;
    return s;
}

// Members are built in the order they are declared, so settings and effects must stay above the
// scheduler that is built from them. Tests change settings after construction and expect the
// scheduler to act on the new values, so it has to work on this very object and not on a copy.
struct Fixture {
    explicit Fixture(ClockSettings s) : settings(std::move(s)) {}
    ClockSettings settings;
    RecordingEffects effects;
    AlarmScheduler scheduler{settings, effects};

    // Runs of the tick from one second to another of the same hour and day,
    // runsPerSecond runs in each second (1 without smooth motion).
    void runSeconds(ClockReading from, int count, int runsPerSecond = 1) {
        // Counting in seconds of the hour lets a run cross minutes: 07:29:58 starts at 1798, and
        // the 70th second is 1867, which is 07:31:07. The hour is not carried, so a run must end
        // before minute 60.
        int total = from.minute * 60 + from.second;
        for (int i = 0; i < count; ++i, ++total) {
            from.minute = static_cast<uint16_t>(total / 60);
            from.second = static_cast<uint16_t>(total % 60);
            for (int r = 0; r < runsPerSecond; ++r) scheduler.CheckAlarms(from);
        }
    }
    // Counts starts of the built-in sound, so it misses a ring that has a sound file or has its
    // sound off. Tests of such rings compare the log instead.
    int rings() const {
        int n = 0;
        for (const auto& line : effects.log) n += line == "player";
        return n;
    }
};

// --- when an alarm rings ---------------------------------------------------

struct WholeMinuteCase {
    const char* name;
    int runsPerSecond;
};

class WholeMinute : public testing::TestWithParam<WholeMinuteCase> {};

// The lead-in covers 07:29:30 to 07:29:59 and must stay silent. After the ring the clock feeds in
// 07:30:00 again and runs on to 07:32:29, so further runs within the firing seconds must not ring
// a second time.
TEST_P(WholeMinute, RingsOnceAtTheFirstRunOfTheMinute) {
    Fixture f(mondayAlarm());
    f.runSeconds(at(7, 29, 30), 30, GetParam().runsPerSecond);
    EXPECT_EQ(f.rings(), 0);
    f.scheduler.CheckAlarms(at(7, 30, 0));
    EXPECT_EQ(f.rings(), 1) << "rings at the first run of 07:30:00";
    f.runSeconds(at(7, 30, 0), 150, GetParam().runsPerSecond);
    EXPECT_EQ(f.rings(), 1);
}

// A 60 ms tick gives about 1000 / 60 = 16.7 runs a second, hence 17.
INSTANTIATE_TEST_SUITE_P(SmoothMotion, WholeMinute,
                         testing::Values(WholeMinuteCase{"Off", 1},
                                         WholeMinuteCase{"On", 17}),  // 60 ms ticks
                         [](const auto& info) { return std::string(info.param.name); });

struct FirstRunCase {
    uint8_t firstSecond;
    int rings;
};

class FirstRun : public testing::TestWithParam<FirstRunCase> {};

// The first reading a new scheduler sees lies inside the alarm minute. Starting at second 5 covers
// 5 to 59 and rings; starting at 6 gives 54 runs that stay silent. The extra minute shows that a
// missed ring is not made up for later.
TEST_P(FirstRun, RingsOnlyWhenTheProgramStartsInSecondsZeroToFive) {
    Fixture f(mondayAlarm());
    const uint8_t first = GetParam().firstSecond;
    f.runSeconds(at(7, 30, first), 60 - first);
    f.runSeconds(at(7, 31, 0), 60);
    EXPECT_EQ(f.rings(), GetParam().rings);
}

INSTANTIATE_TEST_SUITE_P(Seconds, FirstRun,
                         testing::Values(FirstRunCase{0, 1}, FirstRunCase{4, 1},
                                         FirstRunCase{5, 1}, FirstRunCase{6, 0},
                                         FirstRunCase{30, 0}));

// The readings stop at 07:29:59 and go on at 07:30:07, which leaves out the whole firing span. The
// ring is then dropped, not made late.
TEST(AlarmScheduler, NoRunInTheFiringSecondsMeansNoRingThatMinute) {
    Fixture f(mondayAlarm());
    f.runSeconds(at(7, 29, 50), 10);
    f.runSeconds(at(7, 30, 7), 100);  // dragged through seconds 0 to 6
    EXPECT_EQ(f.rings(), 0);
}

TEST(AlarmScheduler, RingsOnlyOnWeekdaysWhoseFlagIsSet) {
    struct Case {
        std::array<uint8_t, 7> flags;
        std::vector<uint8_t> ringingDays;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, {}},
        {{1, 0, 0, 0, 0, 0, 0}, {Sunday}},
        {{0, 0, 0, 0, 0, 0, 200}, {7}},  // any non-zero byte is on
        {{0, 1, 1, 0, 0, 0, 0}, {Monday, Tuesday}},
    };
    for (const Case& c : cases) {
        ClockSettings s = mondayAlarm();
        s.recurrent.dayFlags = c.flags;
        // One scheduler goes through all seven days, so in the row with Monday and Tuesday the
        // second ring also needs it to have re-armed after the first.
        Fixture f(s);
        std::vector<uint8_t> rang;
        for (uint8_t day = 1; day <= 7; ++day) {
            const int before = f.rings();
            f.runSeconds(at(7, 29, 58, day), 70);
            if (f.rings() > before) rang.push_back(day);
        }
        EXPECT_EQ(rang, c.ringingDays);
    }
}

// Hour 24 must not wrap to 0, so a reading of 00:30 stays silent. Weekdays 0 and 8 would give the
// flag indexes -1 and 7, outside the seven flags; every real flag is set, so that a weekday
// wrongly brought into range would show up as a ring.
TEST(AlarmScheduler, OutOfRangeValuesNeverMatch) {
    ClockSettings hour24 = mondayAlarm();
    hour24.recurrent.hour = 24;
    ClockSettings everyDay = mondayAlarm();
    everyDay.recurrent.dayFlags.fill(1);
    for (const auto& [settings, reading] :
         {std::pair{hour24, at(0, 30, 0)}, std::pair{everyDay, at(7, 30, 0, 0)},
          std::pair{everyDay, at(7, 30, 0, 8)}}) {
        Fixture f(settings);
        f.scheduler.CheckAlarms(reading);
        EXPECT_EQ(f.rings(), 0);
    }
}

TEST(AlarmScheduler, DisabledAlarmNeverRings) {
    ClockSettings s = mondayAlarm();
    s.recurrent.enabled = 0;
    Fixture f(s);
    f.runSeconds(at(7, 30, 0), 60);
    // The whole log is compared, since rings would miss an action or a message.
    EXPECT_TRUE(f.effects.log.empty());
}

// --- what a ring does ------------------------------------------------------

struct RingCase {
    const char* name;
    uint8_t soundOn;
    std::string soundFile;
    std::string action;
    uint8_t messageOn;
    std::vector<std::string> effects;
};

class Ring : public testing::TestWithParam<RingCase> {};

// A single run at second 0 must carry out the whole ring, so the order of its stages can be read
// straight off the log.
TEST_P(Ring, RunsSoundThenActionThenMessage) {
    const RingCase& c = GetParam();
    ClockSettings s = mondayAlarm();
    s.recurrent.soundOn = c.soundOn;
    s.recurrent.soundFile = c.soundFile;
    s.recurrent.alarmAction = c.action;
    s.recurrent.messageOn = c.messageOn;
    Fixture f(s);
    f.scheduler.CheckAlarms(at(7, 30, 0));
    EXPECT_EQ(f.effects.log, c.effects);
}

// Sound files and actions count from four characters up, in characters and not bytes: "a.b" falls
// back to the built-in sound, "a.wa" is opened, and the action "abc" does nothing. A sound file
// and a program of the same ring are handed over together, as one log entry. In these rows a power
// change waits for opens just where the ring opened something; the built-in sound needs no wait.
INSTANTIATE_TEST_SUITE_P(
    Stages, Ring,
    testing::Values(
        RingCase{"NothingSet", 0, "", "", 0, {}},
        RingCase{"EmptySoundFile", 1, "", "", 0, {"player"}},
        RingCase{"ThreeCharacterSoundFile", 1, "a.b", "", 0, {"player"}},
        RingCase{"FourCharacterSoundFile", 1, "a.wa", "", 0, {"shell sound a.wa"}},
        // Three characters in four bytes: still the built-in sound.
        RingCase{"ThreeCharactersInFourBytes", 1, "\xC3\xA4.b", "", 0, {"player"}},
        RingCase{"SoundOff", 0, "C:\\ring.wav", "", 0, {}},
        RingCase{"ThreeCharacterAction", 0, "", "abc", 0, {}},
        RingCase{"StandBy", 0, "", "Stand By", 0, {"save", "stand-by"}},
        RingCase{"Hibernate", 0, "", "Hibernate", 0, {"save", "hibernate"}},
        RingCase{"ShutDown", 0, "", "Shut Down", 0, {"save", "shut-down"}},
        // Command words are case-sensitive: in other letter case they are file names.
        RingCase{"StandBySmall", 0, "", "stand by", 0, {"shell program stand by"}},
        RingCase{"StandByCapitals", 0, "", "STAND BY", 0, {"shell program STAND BY"}},
        RingCase{"ShutDownSmall", 0, "", "shut down", 0, {"shell program shut down"}},
        RingCase{"ShutDownMixed", 0, "", "Shut down", 0, {"shell program Shut down"}},
        RingCase{"HibernateSmall", 0, "", "hibernate", 0, {"shell program hibernate"}},
        RingCase{"HibernateCapitals", 0, "", "HIBERNATE", 0, {"shell program HIBERNATE"}},
        RingCase{"ShutdownInOneWord", 0, "", "Shutdown", 0, {"shell program Shutdown"}},
        RingCase{"TrailingSpace", 0, "", "Shut Down ", 0, {"shell program Shut Down "}},
        RingCase{"ProgramWithArguments", 0, "", "C:\\Tools\\wake.exe /quiet", 0,
                 {"shell program C:\\Tools\\wake.exe /quiet"}},
        RingCase{"MessageOnly", 0, "", "", 1, {"message 7:30"}},
        RingCase{"AllThreeInOrder", 1, "C:\\ring.wav", "Stand By", 1,
                 {"shell sound C:\\ring.wav", "wait for opens", "save", "stand-by", "message 7:30"}},
        RingCase{"BuiltInSoundProgramMessage", 1, "", "C:\\run.bat", 1,
                 {"player", "shell program C:\\run.bat", "message 7:30"}},
        RingCase{"SoundFileProgramMessage", 1, "C:\\ring.wav", "C:\\run.bat", 1,
                 {"shell sound C:\\ring.wav; program C:\\run.bat", "message 7:30"}},
        RingCase{"SoundFileShutDown", 1, "C:\\ring.wav", "Shut Down", 0,
                 {"shell sound C:\\ring.wav", "wait for opens", "save", "shut-down"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound that fails to start must neither stop the later stages nor be tried again: 60 runs
// through the minute leave a single "player" entry.
TEST(AlarmScheduler, SoundThatCannotStartStillLeavesActionAndMessage) {
    ClockSettings s = mondayAlarm();
    s.recurrent.alarmAction = "Hibernate";
    s.recurrent.messageOn = 1;
    Fixture f(s);
    f.effects.playerWorks = false;
    f.runSeconds(at(7, 30, 0), 60);
    EXPECT_EQ(f.effects.log, (std::vector<std::string>{"player", "save", "hibernate", "message 7:30"}));
}

// The shell's answer comes after the ring, as the Win32 side reports it.
TEST(AlarmScheduler, SoundFileTheShellCannotOpenGivesWayToTheBuiltInSound) {
    struct Case {
        ShellOpenPurpose failed;
        bool playerWorks;
        // What the shell's late answer adds to the log once the ring itself is over.
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {ShellOpenPurpose::SoundFile, true, {"player"}},
        {ShellOpenPurpose::SoundFile, false, {"player"}},  // nothing more when that fails too
        {ShellOpenPurpose::Program, true, {}},
    };
    for (const Case& c : cases) {
        ClockSettings s = mondayAlarm();
        s.recurrent.soundFile = "D:\\gone\\ring.wav";
        s.recurrent.alarmAction = "C:\\run.bat";
        s.recurrent.messageOn = 1;
        Fixture f(s);
        f.effects.playerWorks = c.playerWorks;
        // Six runs cover the firing seconds 0 to 5, so the failure arrives after the ring. The
        // other 54 finish the minute and show that falling back to the built-in sound does not
        // make the alarm ring again.
        f.runSeconds(at(7, 30, 0), 6);
        ShellOpenFailed(c.failed, f.effects);
        f.runSeconds(at(7, 30, 6), 54);

        std::vector<std::string> expected{"shell sound D:\\gone\\ring.wav; program C:\\run.bat",
                                          "message 7:30"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(f.effects.log, expected) << static_cast<int>(c.failed) << c.playerWorks;
    }
}

// Both alarms match 07:30 on the default date. The first ring must not use up the second, and 17
// runs a second must not repeat either of them.
TEST(AlarmScheduler, BothAlarmsInOneMinuteRingRecurrentFirst) {
    ClockSettings s = mondayAlarm();
    s.recurrent.alarmAction = "C:\\first.exe";
    s.recurrent.messageOn = 1;
    s.oneTime = oneTimeAlarm(12, 14, 7, 30).oneTime;
    s.oneTime.alarmAction = "C:\\second.exe";
    s.oneTime.messageOn = 1;
    Fixture f(s);
    f.runSeconds(at(7, 29, 59), 62, 17);
    EXPECT_EQ(f.effects.log,
              (std::vector<std::string>{"player", "shell program C:\\first.exe", "message 7:30", "player",
                                        "shell program C:\\second.exe", "message 7:30"}));
    EXPECT_EQ(f.effects.messageAlarms, (std::vector<AlarmKind>{AlarmKind::Recurrent, AlarmKind::OneTime}));
    // The log holds "player" twice, but the two starts in one minute have to count as one sound
    // heard.
    EXPECT_EQ(f.effects.soundsHeard, 1);
}

// Both alarms in one minute, one opening something with the shell and the
// other changing the power state: the opens are handed over and made first.
struct PowerAndOpenCase {
    const char* name;
    std::string recurrentSoundFile, recurrentAction;
    std::string oneTimeSoundFile, oneTimeAction;
    uint8_t oneTimeMessageOn;
    std::vector<std::string> effects;   // with a recording fake
    std::vector<std::string> madeInOrder;  // with a delaying opener
};

ClockSettings bothAlarms(const PowerAndOpenCase& c) {
    ClockSettings s = mondayAlarm();
    s.oneTime = oneTimeAlarm(12, 14, 7, 30).oneTime;
    s.recurrent.soundFile = c.recurrentSoundFile;
    // An empty path switches the sound off here, where a ring would otherwise use the built-in
    // sound and add "player" entries to these cases.
    s.recurrent.soundOn = !c.recurrentSoundFile.empty();
    s.recurrent.alarmAction = c.recurrentAction;
    s.oneTime.soundFile = c.oneTimeSoundFile;
    s.oneTime.soundOn = !c.oneTimeSoundFile.empty();
    s.oneTime.alarmAction = c.oneTimeAction;
    s.oneTime.messageOn = c.oneTimeMessageOn;
    return s;
}

// Makes each ring's opens on a thread of its own, a while after they are
// handed over, as a busy shell does, and logs each when it is made.
class DelayingOpener : public AlarmEffects {
public:
    // The opening threads use this object's mutex and log, so they have to end before its members
    // are destroyed.
    ~DelayingOpener() override { threads_.WaitForAll(10000, pump_); }

    bool StartAlarmSound() override {
        add("player");
        return true;
    }
    void ShellOpen(std::vector<ShellOpenRequest> opens) override {
        // The list is copied into the thread, because the parameter is gone by the time the opens
        // are made.
        threads_.Start([this, opens] {
            // Far longer than the few runs in the test need, so a scheduler that did not wait
            // would log "save" ahead of the "made" entry and fail, instead of passing by luck.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            for (const ShellOpenRequest& open : opens) add("made " + open.utf8Path);
        });
    }
    // Blocks the caller, so the scheduler cannot go on to save and change the power state while it
    // waits for the opens.
    void WaitForShellOpens() override { threads_.WaitForAll(5000, pump_); }
    void SaveBeforePowerChange() override { add("save"); }
    void SuspendMachine(bool hibernate) override { add(hibernate ? "hibernate" : "stand-by"); }
    void ShutDownMachine() override { add("shut-down"); }
    void ShowAlarmMessage(AlarmKind, uint8_t hour, uint8_t minute) override {
        add("message " + std::to_string(hour) + ":" + std::to_string(minute));
    }

    // Everything logged, once every open handed over has been made.
    std::vector<std::string> Log() {
        // The wait has to come before the lock: the threads take the same mutex in add, and
        // holding it here would keep them from finishing.
        threads_.WaitForAll(10000, pump_);
        const std::lock_guard lock(mutex_);
        return log_;
    }

private:
    // Called from the thread that runs the scheduler and from the opening threads, hence the lock.
    void add(std::string line) {
        const std::lock_guard lock(mutex_);
        log_.push_back(std::move(line));
    }

    std::mutex mutex_;
    std::vector<std::string> log_;
    RealTimePump pump_;
    // Declared last and so destroyed first, while the pump, the log and the mutex still exist.
    OpenThreads threads_;
};

class PowerAndOpen : public testing::TestWithParam<PowerAndOpenCase> {};

// The recording fake shows which calls the scheduler makes; the delaying opener shows the order in
// which they take effect. The fake alone could not tell whether the wait comes at a point where it
// holds the power change back.
TEST_P(PowerAndOpen, PowerChangesOnlyOnceTheOpensAreMade) {
    const ClockSettings settings = bothAlarms(GetParam());
    Fixture f(settings);
    f.runSeconds(at(7, 29, 59), 8);
    EXPECT_EQ(f.effects.log, GetParam().effects);

    DelayingOpener opener;
    AlarmScheduler scheduler(settings, opener);
    for (uint16_t second = 0; second < 8; ++second) scheduler.CheckAlarms(at(7, 30, second));
    EXPECT_EQ(opener.Log(), GetParam().madeInOrder);
}

// A power change is put off until the other alarm's opens are made: with a recurrent "Shut Down"
// and a one-time program, the program comes first although the recurrent alarm otherwise leads.
// Two power changes are both carried out, each with a save of its own.
INSTANTIATE_TEST_SUITE_P(
    BothAlarms, PowerAndOpen,
    testing::Values(
        PowerAndOpenCase{"ProgramAndStandBy", "", "C:\\run.exe", "", "Stand By", 0,
                         {"shell program C:\\run.exe", "wait for opens", "save", "stand-by"},
                         {"made C:\\run.exe", "save", "stand-by"}},
        // The one-time alarm's program comes before the recurrent alarm's power-off.
        PowerAndOpenCase{"ShutDownAndProgram", "", "Shut Down", "", "C:\\run.exe", 0,
                         {"shell program C:\\run.exe", "wait for opens", "save", "shut-down"},
                         {"made C:\\run.exe", "save", "shut-down"}},
        PowerAndOpenCase{"HibernateAndSoundFile", "", "Hibernate", "C:\\ring.wav", "", 0,
                         {"shell sound C:\\ring.wav", "wait for opens", "save", "hibernate"},
                         {"made C:\\ring.wav", "save", "hibernate"}},
        // Nothing to open: the recurrent alarm stays first, and nothing waits.
        PowerAndOpenCase{"StandByAndMessage", "", "Stand By", "", "", 1,
                         {"save", "stand-by", "message 7:30"},
                         {"save", "stand-by", "message 7:30"}},
        PowerAndOpenCase{"StandByAndShutDown", "", "Stand By", "", "Shut Down", 0,
                         {"save", "stand-by", "save", "shut-down"},
                         {"save", "stand-by", "save", "shut-down"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the one-time alarm's date ----------------------------------------------

// Runs a whole stretch of the real calendar, one day at a time, through the
// alarm's minute and a run at noon, and gives the dates that rang.
std::vector<std::chrono::year_month_day> ringingDates(const ClockSettings& settings,
                                                      std::chrono::year_month_day from,
                                                      std::chrono::year_month_day to) {
    using namespace std::chrono;
    // The settings must hold an alarm at 08:00 with the built-in sound, since the readings below
    // are fixed to that minute and rings counts that sound alone. One scheduler goes through the
    // whole stretch, so a ring in a later year needs it to have re-armed since the last one.
    Fixture f(settings);
    std::vector<year_month_day> rang;
    for (sys_days d = sys_days(from); d <= sys_days(to); d += days(1)) {
        const year_month_day date(d);
        const auto reading = [&](uint16_t h, uint16_t m, uint16_t sec) {
            // c_encoding gives 0 for Sunday, so adding 1 yields the 1 to 7 that the clock reading
            // uses.
            return at(h, m, sec, static_cast<uint8_t>(weekday(d).c_encoding() + 1),
                      static_cast<uint8_t>(unsigned(date.day())),
                      static_cast<uint8_t>(unsigned(date.month())));
        };
        const int before = f.rings();
        // Seconds 0, 3 and 5 lie in the firing span and must give one ring between them, not
        // three; 6, 30 and 59 lie outside it. The run at noon then shows the scheduler a time
        // outside the alarm's minute.
        for (uint16_t sec : {0, 3, 5, 6, 30, 59}) f.scheduler.CheckAlarms(reading(8, 0, sec));
        f.scheduler.CheckAlarms(reading(12, 0, 0));
        if (f.rings() > before) rang.push_back(date);
    }
    // A day gets one entry in rang however often it rang, so equal counts mean that no day rang
    // twice.
    EXPECT_EQ(f.rings(), static_cast<int>(rang.size())) << "more than one ring in a day";
    return rang;
}

// 29 February rings in the leap years 2024 and 2028 and is not moved to another day in the years
// between. 31 April comes up in no year, and a month or day of 0 matches nothing instead of
// standing for any month or day.
TEST(OneTimeAlarm, RingsOnItsMonthAndDayEveryYear) {
    using namespace std::chrono;
    struct Case {
        uint8_t month, day;
        std::vector<year_month_day> expected;
    };
    const Case cases[] = {
        {2, 29, {2024y / February / 29, 2028y / February / 29}},
        {4, 31, {}},
        {6, 5, {2024y / June / 5, 2025y / June / 5, 2026y / June / 5, 2027y / June / 5,
                2028y / June / 5}},
        {1, 1, {2024y / January / 1, 2025y / January / 1, 2026y / January / 1,
                2027y / January / 1, 2028y / January / 1}},
        {0, 5, {}},
        {6, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ringingDates(oneTimeAlarm(c.month, c.day, 8, 0), 2024y / January / 1,
                               2028y / December / 31),
                  c.expected)
            << int(c.month) << "/" << int(c.day);
    }
}

TEST(OneTimeAlarm, AtMidnightOnNewYearRingsAtTheFirstRunOfTheYear) {
    Fixture f(oneTimeAlarm(1, 1, 0, 0));
    f.runSeconds(at(23, 59, 50, Tuesday, 31, 12), 10);
    // The year's first run comes at second 2, which is still within 0 to 5, so the alarm rings
    // although seconds 0 and 1 were not seen.
    f.scheduler.CheckAlarms(at(0, 0, 2, 4, 1, 1));
    EXPECT_EQ(f.rings(), 1);
}

// --- re-arming ----------------------------------------------------------------

struct SetBackCase {
    uint8_t lastSecondBefore;
    int rings;
};

class ClockSetBack : public testing::TestWithParam<SetBackCase> {};

// The clock runs from 07:30:00 to the given second and then jumps back to 07:30:01. Stopping at 5
// leaves the alarm spent, so there is one ring. A run at second 6 has re-armed it, so the return
// to second 1 rings again and the count is 2. Both kinds of alarm must follow the same rule.
TEST_P(ClockSetBack, RingsAgainOnlyWhenSetBackFromOutsideTheFiringSeconds) {
    for (bool oneTime : {false, true}) {
        Fixture f(oneTime ? oneTimeAlarm(12, 14, 7, 30) : mondayAlarm());
        // The last second is included: 4 + 1 = 5 runs cover seconds 0 to 4.
        f.runSeconds(at(7, 30, 0), GetParam().lastSecondBefore + 1);
        f.runSeconds(at(7, 30, 1), 59);
        EXPECT_EQ(f.rings(), GetParam().rings) << (oneTime ? "one-time" : "recurrent");
    }
}

INSTANTIATE_TEST_SUITE_P(From, ClockSetBack,
                         testing::Values(SetBackCase{4, 1}, SetBackCase{5, 1},
                                         SetBackCase{6, 2}, SetBackCase{20, 2}));

// Ways the rest of the alarm minute can go by unseen after a ring: the
// machine asleep, the alarm switched off or moved. The next matching day must
// ring all the same.
struct MissedRearmCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it must not capture anything; they reach
    // the settings and the scheduler through the fixture.
    void (*afterRing)(Fixture&);  // from second 1 of the alarm minute on
};

class MissedRearm : public testing::TestWithParam<MissedRearmCase> {};

TEST_P(MissedRearm, NextMatchingDayStillRings) {
    ClockSettings s = mondayAlarm();
    s.recurrent.dayFlags[Tuesday - 1] = 1;
    s.recurrent.alarmAction = "Stand By";
    Fixture f(s);
    f.runSeconds(at(7, 29, 58), 3);
    // Without a first ring there would be nothing to re-arm, so the test ends here if it is
    // missing.
    ASSERT_EQ(f.rings(), 1);
    GetParam().afterRing(f);
    f.settings = s;  // the user puts the alarm back as it was
    f.runSeconds(at(7, 29, 58, Tuesday, 15), 70);
    EXPECT_EQ(f.rings(), 2);
}

// In no case does the scheduler see seconds 6 to 59 of the alarm's minute with the alarm on and
// set to 07:30, so re-arming cannot hang on that alone. In the last two cases runs do continue in
// that minute, but with the alarm off (07:30:01 to 07:32:00) or set to 07:45 (07:30:01 to
// 07:30:10).
INSTANTIATE_TEST_SUITE_P(
    Ways, MissedRearm,
    testing::Values(
        MissedRearmCase{"WokenAfterTheMinute",
                        [](Fixture& f) { f.runSeconds(at(9, 15, 0), 30); }},
        MissedRearmCase{"WokenNextMorningBeforeTheAlarm",
                        [](Fixture& f) { f.runSeconds(at(7, 29, 0, Tuesday, 15), 10); }},
        MissedRearmCase{"SwitchedOffRightAfterRinging",
                        [](Fixture& f) {
                            f.settings.recurrent.enabled = 0;
                            f.runSeconds(at(7, 30, 1), 120);
                        }},
        MissedRearmCase{"MovedRightAfterRinging",
                        [](Fixture& f) {
                            f.settings.recurrent.minute = 45;
                            f.runSeconds(at(7, 30, 1), 10);
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

// The alarm comes back on at second 4, inside the firing span, where a re-armed alarm would ring
// at once. Being off for seconds 2 and 3 must therefore not re-arm it.
TEST(AlarmScheduler, SwitchedOffAndOnWithinTheFiringSecondsDoesNotRingTwice) {
    Fixture f(mondayAlarm());
    f.runSeconds(at(7, 30, 0), 2);
    f.settings.recurrent.enabled = 0;
    f.runSeconds(at(7, 30, 2), 2);
    f.settings.recurrent.enabled = 1;
    f.runSeconds(at(7, 30, 4), 56);
    EXPECT_EQ(f.rings(), 1);
}

// The ring at 07:30:00 must not hold back the one at 07:31:00. The second stretch covers 07:30:02
// to 07:31:01, so it reaches the first two seconds of the new minute.
TEST(AlarmScheduler, MovedToTheNextMinuteRingsThere) {
    Fixture f(mondayAlarm());
    f.runSeconds(at(7, 30, 0), 2);
    f.settings.recurrent.minute = 31;
    f.runSeconds(at(7, 30, 2), 60);
    EXPECT_EQ(f.rings(), 2);
}

}  // namespace
