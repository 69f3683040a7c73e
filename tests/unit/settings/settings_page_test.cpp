// The settings page's behaviour with the window and the main window faked:
// filling, the switches, the choosers, the action words and the save.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "fakes/memory_files.h"
#include "settings/page_access.h"
#include "settings/settings_file.h"
#include "settings/settings_page.h"
#include "settings/settings_store.h"

namespace {

// The main window: the real record and files, each call written to a log.
class RecordingHost : public SettingsPageHost {
public:
    // Hands out the record itself, not a copy, so a change made through it is visible at once in
    // the fixture's alias `s`.
    ClockSettings& Settings() override { return settings; }
    // The files are written first and the record copied after, so a test can see what it held at
    // this step, before later steps of a save change it.
    void SaveAlarmPaths() override {
        log.push_back("SaveAlarmPaths");
        store.SaveAlarmPaths(settings);
        atPathSave = settings;
    }
    // The saving is real and goes through the store into the memory files; no wake timer is armed
    // here, and the log entry is the shorter "SaveSettings".
    void SaveSettingsAndRearmWake() override {
        log.push_back("SaveSettings");
        store.SaveSettings(settings);
    }
    void PageAccepted() override { log.push_back("PageAccepted"); }
    // The copy is taken during the call. A test can then tell a field changed before the call from
    // one changed just after it, which the final record could not show.
    void AlarmSwitched() override {
        log.push_back("AlarmSwitched");
        atAlarmSwitch = settings;
    }
    // The on or off in the entry is read from the record at the moment of the call, with any
    // non-zero byte as on.
    void ApplyStartWithWindows() override { log.push_back(settings.startWithWindows ? "ApplyStartWithWindows on" : "ApplyStartWithWindows off"); }
    void RedrawInfoPanel() override {
        log.push_back("RedrawInfoPanel");
        atPanelRedraw = settings;
    }
    void SetSecondHandVisible(bool visible) override { log.push_back(visible ? "second hand shown" : "second hand hidden"); }
    // The value is not passed in, so the logged number shows what the record held when the call
    // came: 255 logged means the field was changed first.
    void SmoothMotionSwitched() override {
        log.push_back("smooth motion " + std::to_string(settings.smoothMotion));
    }

    ClockSettings settings;
    ClockSettings atPathSave;
    ClockSettings atPanelRedraw;
    ClockSettings atAlarmSwitch;
    std::vector<std::string> log;
    MemoryFiles files;
    Latin1CodePage codePage;
    // Must stay below files and codePage: members are built in declaration order, and the store is
    // constructed from both.
    SettingsStore store{files, codePage};
};

// A window made of maps. The page's output lands in them, and a test plays the user by writing to
// edits directly, which EditText then hands back to the page.
class FakeView : public SettingsPageView {
public:
    FakeView(std::vector<std::string>& log) : log(log) {}
    void ShowSwitch(PageSwitch control, SwitchLook look) override { switches[control] = look; }
    void SetEditText(PageEdit control, std::string_view text) override { edits[control] = text; }
    // A box that was never filled reads as an empty string; operator[] could not be used here, as
    // it would insert an entry and the method is const.
    std::string EditText(PageEdit control) const override {
        const auto found = edits.find(control);
        return found == edits.end() ? std::string() : found->second;
    }
    void FocusEdit(PageEdit control) override { focused = control; }
    // Takes the next queued answer, with nullopt standing for a cancelled dialog. A test must
    // queue one answer per expected call, because front() on an empty deque is undefined.
    std::optional<std::string> ChooseFile(FileChooser chooser) override {
        choosers.push_back(chooser);
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void HidePage() override { log.push_back("hide"); }

    // A reference to the host's log, so "hide" falls into one sequence with the host's calls and
    // the order across both fakes can be checked.
    std::vector<std::string>& log;
    std::map<PageSwitch, SwitchLook> switches;
    std::map<PageEdit, std::string> edits;
    // Stays empty until a box is given the focus, so a missing FocusEdit call is told apart from a
    // wrong one.
    std::optional<PageEdit> focused;
    std::deque<std::optional<std::string>> answers;
    std::vector<FileChooser> choosers;
};

class SettingsPageTest : public testing::Test {
protected:
    // The order of these members matters: the view binds to host.log and the page is built from
    // both, so the host has to come first.
    RecordingHost host;
    FakeView view{host.log};
    SettingsPage page{host, view};
    // An alias, not a copy: assigning a whole new record to it, as one test does, resets the
    // host's record that the page works on.
    ClockSettings& s = host.settings;
};

// Relies on the weekday switches being numbered in a row from Sunday, the same order as dayFlags:
// day(4) is RecurrentThursday and belongs to dayFlags[4].
PageSwitch day(int index) { return static_cast<PageSwitch>(static_cast<int>(PageSwitch::RecurrentSunday) + index); }

TEST_F(SettingsPageTest, FillSetsEveryControlFromTheSettings) {
    s.startWithWindows = 2;            // any non-zero byte is on
    s.showSecondHand = 0;
    s.smoothMotion = 1;       // only 255 is on
    // The flags start at Sunday, so the ones at index 1, 4 and 6 light Monday, Thursday and
    // Saturday below.
    s.recurrent = {.enabled = 1, .messageOn = 0, .soundOn = 1, .hour = 7, .minute = 5,
                   .dayFlags = {0, 1, 0, 0, 1, 0, 1}, .soundFile = "C:\\a b\\ring.wav", .alarmAction = "Stand By"};
    // Day 0 is not a calendar day; it is expected in the date box as "01/00", padded to two digits
    // but not corrected.
    s.oneTime = {.enabled = 0, .messageOn = 1, .soundOn = 0, .hour = 23, .minute = 59, .month = 1, .day = 0,
                 .soundFile = "x.mp3", .alarmAction = "C:\\run.exe"};
    page.Fill();

    using enum PageSwitch;
    using enum SwitchLook;
    // Switches the test did not set, such as HourBeeps and ShowDate, show the defaults of a fresh
    // ClockSettings.
    const std::map<PageSwitch, SwitchLook> expected{
        {StartWithWindows, On}, {ShowSecondHand, Off}, {ShowAmPm, Off}, {HourBeeps, On}, {ShowDate, On},
        {TellHours, On}, {ShowAlarm, On}, {SmoothMotion, Off},
        {RecurrentEnabled, On}, {RecurrentMessage, Off}, {RecurrentSound, On},
        {RecurrentSunday, Off}, {RecurrentMonday, Monday}, {RecurrentTuesday, Off}, {RecurrentWednesday, Off},
        {RecurrentThursday, TuesdayOrThursday}, {RecurrentFriday, Off}, {RecurrentSaturday, SundayOrSaturday},
        {OneTimeEnabled, Off}, {OneTimeMessage, On}, {OneTimeSound, Off}};
    // Comparing the whole map also catches a switch that was left out or one that was shown
    // without being expected.
    EXPECT_EQ(view.switches, expected);

    using enum PageEdit;
    const std::map<PageEdit, std::string> edits{
        {RecurrentTime, "07:05"}, {RecurrentSoundFile, "C:\\a b\\ring.wav"}, {RecurrentAction, "Stand By"},
        {OneTimeSoundFile, "x.mp3"}, {OneTimeAction, "C:\\run.exe"}, {OneTimeTime, "23:59"},
        {OneTimeDate, "01/00"}};
    EXPECT_EQ(view.edits, edits);
    // The focus goes to a box that is absent from the expected texts above, so none of the boxes
    // with text in them holds it.
    EXPECT_EQ(view.focused, OffPageFocus);
    EXPECT_TRUE(host.log.empty()) << "filling the page changes nothing";
}

TEST_F(SettingsPageTest, WeekdayLettersAndSmoothMotionLook) {
    s.recurrent.dayFlags = {1, 1, 1, 1, 1, 1, 1};
    s.smoothMotion = 255;
    page.Fill();
    using enum SwitchLook;
    // An "on" weekday looks like its letter, so days with the same initial share a look: Sunday
    // with Saturday, Tuesday with Thursday.
    const SwitchLook letters[7] = {SundayOrSaturday, Monday, TuesdayOrThursday, Wednesday,
                                   TuesdayOrThursday, Friday, SundayOrSaturday};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(view.switches[day(i)], letters[i]) << i;
    EXPECT_EQ(view.switches[PageSwitch::SmoothMotion], On);
}

// Tells where a switch keeps its byte. One of the three member pointers is set, or all are null
// and day gives the index into dayFlags.
struct SwitchField {
    PageSwitch control;
    uint8_t ClockSettings::*option;  // null for the alarm flags
    uint8_t RecurrentAlarm::*recurrent;
    uint8_t OneTimeAlarm::*oneTime;
    int day;  // -1 for all but the weekdays
};

// Returns a reference so that the same lookup reads and writes, on the live record as well as on
// the expected copies. With all three pointers null, day must be 0 to 6; the -1 of the other rows
// would index outside the array.
uint8_t& fieldOf(ClockSettings& s, const SwitchField& f) {
    if (f.option) return s.*f.option;
    if (f.recurrent) return s.recurrent.*f.recurrent;
    if (f.oneTime) return s.oneTime.*f.oneTime;
    return s.recurrent.dayFlags[f.day];
}

// SmoothMotion is left out on purpose: it moves between 0 and 255 instead of flipping the lowest
// bit, and has its own test.
std::vector<SwitchField> toggleSwitches() {
    using enum PageSwitch;
    std::vector<SwitchField> fields{
        {StartWithWindows, &ClockSettings::startWithWindows, nullptr, nullptr, -1},
        {ShowSecondHand, &ClockSettings::showSecondHand, nullptr, nullptr, -1},
        {ShowAmPm, &ClockSettings::showAmPm, nullptr, nullptr, -1},
        {HourBeeps, &ClockSettings::hourBeeps, nullptr, nullptr, -1},
        {ShowDate, &ClockSettings::showDate, nullptr, nullptr, -1},
        {TellHours, &ClockSettings::tellHours, nullptr, nullptr, -1},
        {ShowAlarm, &ClockSettings::showAlarm, nullptr, nullptr, -1},
        {RecurrentEnabled, nullptr, &RecurrentAlarm::enabled, nullptr, -1},
        {RecurrentMessage, nullptr, &RecurrentAlarm::messageOn, nullptr, -1},
        {RecurrentSound, nullptr, &RecurrentAlarm::soundOn, nullptr, -1},
        {OneTimeEnabled, nullptr, nullptr, &OneTimeAlarm::enabled, -1},
        {OneTimeMessage, nullptr, nullptr, &OneTimeAlarm::messageOn, -1},
        {OneTimeSound, nullptr, nullptr, &OneTimeAlarm::soundOn, -1},
    };
    for (int i = 0; i < 7; ++i) fields.push_back({day(i), nullptr, nullptr, nullptr, i});
    return fields;
}

TEST_F(SettingsPageTest, EachSwitchTogglesTheLowestBitOfItsOwnFieldAtOnce) {
    for (const SwitchField& f : toggleSwitches()) {
        SCOPED_TRACE(static_cast<int>(f.control));
        // Each round starts from a fresh record, so a change left by the switch before cannot hide
        // or cause a difference.
        s = ClockSettings{};
        ClockSettings before = s;
        // The field is zeroed in both records because some options are on by default, and the
        // first press is expected to give 1.
        fieldOf(before, f) = 0;
        fieldOf(s, f) = 0;

        page.ToggleSwitch(f.control);
        ClockSettings expected = before;
        fieldOf(expected, f) = 1;
        EXPECT_EQ(s, expected) << "only its own field changes";
        // Compared with Off and not with On, since a weekday that is on shows a letter look.
        EXPECT_NE(view.switches[f.control], SwitchLook::Off);

        page.ToggleSwitch(f.control);
        EXPECT_EQ(s, before) << "a second press (a double click) turns it back";
        EXPECT_EQ(view.switches[f.control], SwitchLook::Off);

        fieldOf(s, f) = 2;  // a stored byte of 2 keeps its higher bit
        page.ToggleSwitch(f.control);
        // Flipping the lowest bit turns 2 into 3. A plain "not" would have given 0, and the switch
        // would look off.
        EXPECT_EQ(fieldOf(s, f), 3);
        EXPECT_NE(view.switches[f.control], SwitchLook::Off);
    }
    // The log has gathered the calls of all rounds by now; the three allowed kinds act on the
    // running clock, and neither save call may be among them.
    for (const std::string& call : host.log)
        EXPECT_TRUE(call.starts_with("second hand") || call == "RedrawInfoPanel" || call == "AlarmSwitched")
            << call << ": a switch saves nothing";
}

TEST_F(SettingsPageTest, SmoothMotionSwitchesBetweenZeroAnd255) {
    // Anything but 0 goes to 0, even 7 and 1, which look off because 255 is the one value shown as
    // on. From 7 it therefore takes two presses to get to 255.
    const std::pair<uint8_t, uint8_t> steps[] = {{0, 255}, {255, 0}, {7, 0}, {1, 0}};
    for (auto [from, to] : steps) {
        s.smoothMotion = from;
        page.ToggleSwitch(PageSwitch::SmoothMotion);
        EXPECT_EQ(s.smoothMotion, to) << int(from);
        EXPECT_EQ(view.switches[PageSwitch::SmoothMotion], to == 255 ? SwitchLook::On : SwitchLook::Off);
    }
    // The tick hears of each switch at once, with the record already changed,
    // and nothing is saved.
    EXPECT_EQ(host.log, (std::vector<std::string>{"smooth motion 255", "smooth motion 0", "smooth motion 0",
                                                  "smooth motion 0"}));
}

TEST_F(SettingsPageTest, SecondHandAndAmPmActAtOnceOthersWait) {
    // Starts shown, so the first press hides the hand and the second brings it back.
    s.showSecondHand = 1;
    page.ToggleSwitch(PageSwitch::ShowSecondHand);
    page.ToggleSwitch(PageSwitch::ShowSecondHand);
    page.ToggleSwitch(PageSwitch::ShowAmPm);
    EXPECT_EQ(host.log, (std::vector<std::string>{"second hand hidden", "second hand shown", "RedrawInfoPanel"}));
    EXPECT_EQ(s.showAmPm, 1) << "the panel is redrawn with the new value";
    // This copy was made inside the redraw call, so it proves the field changed before the redraw;
    // the check on `s` alone would also pass in the opposite order.
    EXPECT_EQ(host.atPanelRedraw.showAmPm, 1);

    host.log.clear();
    // StartWithWindows is in this list because its host call, ApplyStartWithWindows, belongs to
    // the save and not to the press.
    for (PageSwitch other : {PageSwitch::StartWithWindows, PageSwitch::ShowDate, PageSwitch::ShowAlarm,
                             PageSwitch::RecurrentMessage, PageSwitch::OneTimeSound})
        page.ToggleSwitch(other);
    EXPECT_TRUE(host.log.empty());
}

// The wake timers follow an alarm's on switch at once, not only at the save.
TEST_F(SettingsPageTest, AlarmOnSwitchesTellTheHostWithTheNewValue) {
    page.ToggleSwitch(PageSwitch::RecurrentEnabled);
    EXPECT_EQ(host.atAlarmSwitch.recurrent.enabled, 1);
    page.ToggleSwitch(PageSwitch::OneTimeEnabled);
    EXPECT_EQ(host.atAlarmSwitch.oneTime.enabled, 1);
    // Switching an alarm off is reported as well, again with the new value already in the record.
    page.ToggleSwitch(PageSwitch::RecurrentEnabled);
    EXPECT_EQ(host.atAlarmSwitch.recurrent.enabled, 0);
    EXPECT_EQ(host.log, (std::vector<std::string>{"AlarmSwitched", "AlarmSwitched", "AlarmSwitched"}));
}

TEST_F(SettingsPageTest, SaveRunsItsStepsInOrderAndWritesBothFiles) {
    s.startWithWindows = 1;
    // The save reads the boxes back, and in the fake an unfilled box reads as empty, so the page
    // is filled before single boxes are overtyped.
    page.Fill();
    // Single digits without padding are accepted: this is read as hour 7, minute 5.
    view.edits[PageEdit::RecurrentTime] = "7:5";
    // The two parts are judged apart: hour 12 is kept, while "3a" ends as minute 0, not 3.
    view.edits[PageEdit::OneTimeTime] = "12:3a";
    view.edits[PageEdit::OneTimeDate] = "12/25";
    view.edits[PageEdit::RecurrentSoundFile] = "C:\\My Sounds\\wake up.wav";  // typed by hand
    view.edits[PageEdit::OneTimeAction] = "Hibernate";
    page.Save();

    // The settings are written after the times are read from the boxes, and the page is hidden
    // before the host hears that it was accepted.
    EXPECT_EQ(host.log, (std::vector<std::string>{"SaveAlarmPaths", "RedrawInfoPanel", "ApplyStartWithWindows on", "SaveSettings", "hide", "PageAccepted"}));
    // The path file is written before the times are read...
    EXPECT_EQ(host.atPathSave.recurrent.soundFile, "C:\\My Sounds\\wake up.wav");
    // The box already says "7:5", but the record still has the old hour while the paths are being
    // written.
    EXPECT_EQ(host.atPathSave.recurrent.hour, 0);
    // ...and the panel redrawn after.
    EXPECT_EQ(host.atPanelRedraw.recurrent.hour, 7);

    // Four lines, each ended by CR LF: the recurrent sound comes first and the one-time action
    // last, and an unset path keeps its place as an empty line. Spaces in a path need no quotes.
    EXPECT_EQ(host.files.Text("orm.txt"), "C:\\My Sounds\\wake up.wav\r\n\r\n\r\nHibernate\r\n");
    ClockSettings saved;
    // The checks below run on the bytes that reached the file, not on the record in memory;
    // without a successful decode they would say nothing.
    ASSERT_TRUE(DecodeSettingsFile(host.files.files.at("orm.dat"), saved));
    EXPECT_EQ(saved.recurrent.hour, 7);
    EXPECT_EQ(saved.recurrent.minute, 5);
    EXPECT_EQ(saved.oneTime.hour, 12);
    EXPECT_EQ(saved.oneTime.minute, 0);
    EXPECT_EQ(saved.oneTime.month, 12);
    EXPECT_EQ(saved.oneTime.day, 25);

    host.log.clear();
    // Filling again shows the stored values and not the typed text, so "7:5" comes back as "07:05"
    // and "12:3a" as "12:00".
    page.Fill();
    EXPECT_EQ(view.edits[PageEdit::RecurrentTime], "07:05");
    EXPECT_EQ(view.edits[PageEdit::OneTimeTime], "12:00");
    EXPECT_EQ(view.edits[PageEdit::OneTimeDate], "12/25");
}

TEST_F(SettingsPageTest, ActionWordsGoIntoTheBoxAndReachTheFieldAtTheSave) {
    struct Word {
        PageButton button;
        PageEdit box;
        const char* text;
    };
    using enum PageButton;
    using enum PageEdit;
    const Word words[] = {
        {RecurrentStandBy, RecurrentAction, "Stand By"}, {RecurrentHibernate, RecurrentAction, "Hibernate"},
        {RecurrentShutDown, RecurrentAction, "Shut Down"}, {ClearRecurrentAction, RecurrentAction, ""},
        {OneTimeStandBy, OneTimeAction, "Stand By"}, {OneTimeHibernate, OneTimeAction, "Hibernate"},
        {OneTimeShutDown, OneTimeAction, "Shut Down"}, {ClearOneTimeAction, OneTimeAction, ""},
    };
    for (const Word& w : words) {
        // Both alarms get an old path in each round, since the save at the end of the previous
        // round has changed one of them.
        s.recurrent.alarmAction = s.oneTime.alarmAction = "C:\\old.exe";
        page.Fill();
        page.ClickButton(w.button);
        EXPECT_EQ(view.edits[w.box], w.text);
        // A click on a word changes the box alone; the record takes the text over when the save
        // reads the box.
        EXPECT_EQ(s.recurrent.alarmAction, "C:\\old.exe") << "not before the save";
        EXPECT_EQ(s.oneTime.alarmAction, "C:\\old.exe");
        page.Save();
        const std::string& action = w.box == RecurrentAction ? s.recurrent.alarmAction : s.oneTime.alarmAction;
        EXPECT_EQ(action, w.text);
    }
}

TEST_F(SettingsPageTest, ChoosersUseTheirDialogAndTakeAConfirmedPathAtOnce) {
    const std::tuple<PageButton, FileChooser, PageEdit> choosers[] = {
        {PageButton::ChooseRecurrentSound, FileChooser::RecurrentSound, PageEdit::RecurrentSoundFile},
        {PageButton::ChooseRecurrentProgram, FileChooser::RecurrentProgram, PageEdit::RecurrentAction},
        {PageButton::ChooseOneTimeSound, FileChooser::OneTimeSound, PageEdit::OneTimeSoundFile},
        {PageButton::ChooseOneTimeProgram, FileChooser::OneTimeProgram, PageEdit::OneTimeAction},
    };
    page.Fill();
    for (auto [button, chooser, box] : choosers) {
        view.choosers.clear();
        // One answer for each of the two clicks below: a confirmed path, then a cancelled dialog.
        view.answers = {"C:\\first choice", std::nullopt};
        page.ClickButton(button);
        page.ClickButton(button);  // cancelled: the first choice stays
        EXPECT_EQ(view.choosers, (std::vector<FileChooser>{chooser, chooser}));
        EXPECT_EQ(view.edits[box], "C:\\first choice");
    }
    // Unlike the action words, a chosen path is in the record without a save.
    EXPECT_EQ(s.recurrent.soundFile, "C:\\first choice");
    EXPECT_EQ(s.recurrent.alarmAction, "C:\\first choice");
    EXPECT_EQ(s.oneTime.soundFile, "C:\\first choice");
    EXPECT_EQ(s.oneTime.alarmAction, "C:\\first choice");
    EXPECT_TRUE(host.log.empty()) << "a choice is not saved";
}

}  // namespace

// What a screen reader hears as "checked" is the look: it follows every
// switch, the weekdays with their letters and smooth motion's 255 included.
TEST_F(SettingsPageTest, CheckedStateFollowsEachSwitchThroughItsToggles) {
    // Everything is set to 0 first, because some options are on by default and the loop expects
    // each switch to start unchecked.
    s.startWithWindows = 0;
    s.showSecondHand = s.showAmPm = s.hourBeeps = s.showDate = s.tellHours = s.showAlarm = 0;
    s.smoothMotion = 0;
    s.recurrent.enabled = s.recurrent.messageOn = s.recurrent.soundOn = 0;
    s.recurrent.dayFlags = {};
    s.oneTime.enabled = s.oneTime.messageOn = s.oneTime.soundOn = 0;
    page.Fill();
    // Counts on the PageSwitch values running from 0 without gaps, so that a newly added switch is
    // covered here by itself.
    for (int i = 0; i < PageSwitchCount; ++i) {
        const auto control = static_cast<PageSwitch>(i);
        SCOPED_TRACE(i);
        // at() throws for a switch that Fill did not show, where operator[] would quietly add an
        // entry and test that.
        EXPECT_FALSE(LooksChecked(view.switches.at(control)));
        page.ToggleSwitch(control);
        EXPECT_TRUE(LooksChecked(view.switches.at(control)));
        page.ToggleSwitch(control);
        EXPECT_FALSE(LooksChecked(view.switches.at(control)));
    }
}
