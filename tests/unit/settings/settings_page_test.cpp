// The settings page's behaviour with the window and the main window faked:
// filling, the switches, the choosers, the action words and the save.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "fakes/memory_files.h"
#include "settings/settings_file.h"
#include "settings/settings_page.h"
#include "settings/settings_store.h"

namespace {

// The main window: the real record and files, each call written to a log.
class RecordingHost : public SettingsPageHost {
public:
    ClockSettings& Settings() override { return settings; }
    void SaveAlarmPaths() override {
        log.push_back("SaveAlarmPaths");
        store.SaveAlarmPaths(settings);
        atPathSave = settings;
    }
    void SaveSettings() override {
        log.push_back("SaveSettings");
        store.SaveSettings(settings);
    }
    void ApplyStartWithWindows() override { log.push_back(settings.StartWithWindows ? "ApplyStartWithWindows on" : "ApplyStartWithWindows off"); }
    void RedrawInfoPanel() override {
        log.push_back("RedrawInfoPanel");
        atPanelRedraw = settings;
    }
    void ShowSecondHand(bool visible) override { log.push_back(visible ? "red hand shown" : "red hand hidden"); }
    int PixelsPerInch() const override { return 96; }

    ClockSettings settings;
    ClockSettings atPathSave;
    ClockSettings atPanelRedraw;
    std::vector<std::string> log;
    MemoryFiles files;
    Latin1CodePage codePage;
    SettingsStore store{files, codePage};
};

class FakeView : public SettingsPageView {
public:
    FakeView(std::vector<std::string>& log) : log(log) {}
    void ShowSwitch(PageSwitch control, PagePicture picture) override { switches[control] = picture; }
    void SetEditText(PageEdit control, std::string_view text) override { edits[control] = text; }
    std::string EditText(PageEdit control) const override {
        const auto found = edits.find(control);
        return found == edits.end() ? std::string() : found->second;
    }
    void FocusEdit(PageEdit control) override { focused = control; }
    std::optional<std::string> ChooseFile(PageDialog dialog) override {
        dialogs.push_back(dialog);
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void HidePage() override { log.push_back("hide"); }

    std::vector<std::string>& log;
    std::map<PageSwitch, PagePicture> switches;
    std::map<PageEdit, std::string> edits;
    std::optional<PageEdit> focused;
    std::deque<std::optional<std::string>> answers;
    std::vector<PageDialog> dialogs;
};

class SettingsPageTest : public testing::Test {
protected:
    RecordingHost host;
    FakeView view{host.log};
    SettingsPage page{host, view};
    ClockSettings& s = host.settings;
};

PageSwitch day(int index) { return static_cast<PageSwitch>(static_cast<int>(PageSwitch::Image14) + index); }

TEST_F(SettingsPageTest, FormShowFillsEveryControl) {
    s.StartWithWindows = 2;            // any non-zero byte is on
    s.ShowSecondHand = 0;
    s.SmoothMotion = 1;       // only 255 is on
    s.Recurrent = {.Enabled = 1, .MessageOn = 0, .SoundOn = 1, .Hour = 7, .Minute = 5,
                   .DayFlags = {0, 1, 0, 0, 1, 0, 1}, .SoundFile = "C:\\a b\\ring.wav", .AlarmAction = "Stand By"};
    s.OneTime = {.Enabled = 0, .MessageOn = 1, .SoundOn = 0, .Hour = 23, .Minute = 59, .Month = 1, .Day = 0,
                 .SoundFile = "x.mp3", .AlarmAction = "C:\\run.exe"};
    page.FormShow();

    using enum PageSwitch;
    using enum PagePicture;
    const std::map<PageSwitch, PagePicture> expected{
        {Image4, eon}, {Image2, eoff}, {Image3, eoff}, {Image5, eon}, {Image11, eon}, {Image13, eon},
        {Image12, eon}, {Image28, eoff}, {Image6, eon}, {Image7, eoff}, {Image8, eon},
        {Image14, eoff}, {Image15, m}, {Image16, eoff}, {Image17, eoff}, {Image18, t}, {Image19, eoff},
        {Image20, S}, {Image21, eoff}, {Image26, eon}, {Image27, eoff}};
    EXPECT_EQ(view.switches, expected);

    const std::map<PageEdit, std::string> edits{
        {PageEdit::Edit1, "07:05"}, {PageEdit::Edit3, "C:\\a b\\ring.wav"}, {PageEdit::Edit4, "Stand By"},
        {PageEdit::Edit5, "x.mp3"}, {PageEdit::Edit6, "C:\\run.exe"}, {PageEdit::Edit7, "23:59"},
        {PageEdit::Edit9, "01/00"}};
    EXPECT_EQ(view.edits, edits);
    EXPECT_EQ(view.focused, PageEdit::Edit2);
    EXPECT_TRUE(host.log.empty()) << "filling the page changes nothing";
}

TEST_F(SettingsPageTest, WeekdayLettersAndSmoothMotionLook) {
    s.Recurrent.DayFlags = {1, 1, 1, 1, 1, 1, 1};
    s.SmoothMotion = 255;
    page.FormShow();
    using enum PagePicture;
    const PagePicture letters[7] = {S, m, t, w, t, f, S};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(view.switches[day(i)], letters[i]) << i;
    EXPECT_EQ(view.switches[PageSwitch::Image28], eon);
}

struct SwitchField {
    PageSwitch control;
    uint8_t ClockSettings::*option;  // null for the alarm flags
    uint8_t RecurrentAlarm::*recurrent;
    uint8_t OneTimeAlarm::*oneTime;
    int day;  // -1 for all but the weekdays
};

uint8_t& fieldOf(ClockSettings& s, const SwitchField& f) {
    if (f.option) return s.*f.option;
    if (f.recurrent) return s.Recurrent.*f.recurrent;
    if (f.oneTime) return s.OneTime.*f.oneTime;
    return s.Recurrent.DayFlags[f.day];
}

std::vector<SwitchField> toggleSwitches() {
    using enum PageSwitch;
    std::vector<SwitchField> fields{
        {Image4, &ClockSettings::StartWithWindows, nullptr, nullptr, -1},
        {Image2, &ClockSettings::ShowSecondHand, nullptr, nullptr, -1},
        {Image3, &ClockSettings::ShowAmPm, nullptr, nullptr, -1},
        {Image5, &ClockSettings::HourBeeps, nullptr, nullptr, -1},
        {Image11, &ClockSettings::ShowDate, nullptr, nullptr, -1},
        {Image13, &ClockSettings::TellHours, nullptr, nullptr, -1},
        {Image12, &ClockSettings::ShowAlarm, nullptr, nullptr, -1},
        {Image6, nullptr, &RecurrentAlarm::Enabled, nullptr, -1},
        {Image7, nullptr, &RecurrentAlarm::MessageOn, nullptr, -1},
        {Image8, nullptr, &RecurrentAlarm::SoundOn, nullptr, -1},
        {Image21, nullptr, nullptr, &OneTimeAlarm::Enabled, -1},
        {Image26, nullptr, nullptr, &OneTimeAlarm::MessageOn, -1},
        {Image27, nullptr, nullptr, &OneTimeAlarm::SoundOn, -1},
    };
    for (int i = 0; i < 7; ++i) fields.push_back({day(i), nullptr, nullptr, nullptr, i});
    return fields;
}

TEST_F(SettingsPageTest, EachSwitchTogglesTheLowestBitOfItsOwnFieldAtOnce) {
    for (const SwitchField& f : toggleSwitches()) {
        SCOPED_TRACE(static_cast<int>(f.control));
        s = ClockSettings{};
        ClockSettings before = s;
        fieldOf(before, f) = 0;
        fieldOf(s, f) = 0;

        page.SwitchMouseDown(f.control);
        ClockSettings expected = before;
        fieldOf(expected, f) = 1;
        EXPECT_EQ(s, expected) << "only its own field changes";
        EXPECT_NE(view.switches[f.control], PagePicture::eoff);

        page.SwitchMouseDown(f.control);
        EXPECT_EQ(s, before) << "a second press (a double click) turns it back";
        EXPECT_EQ(view.switches[f.control], PagePicture::eoff);

        fieldOf(s, f) = 2;  // a stored byte of 2 keeps its higher bit
        page.SwitchMouseDown(f.control);
        EXPECT_EQ(fieldOf(s, f), 3);
        EXPECT_NE(view.switches[f.control], PagePicture::eoff);
    }
    for (const std::string& call : host.log)
        EXPECT_TRUE(call.starts_with("red hand") || call == "RedrawInfoPanel") << call << ": a switch saves nothing";
}

TEST_F(SettingsPageTest, SmoothMotionSwitchesBetweenZeroAnd255) {
    const std::pair<uint8_t, uint8_t> steps[] = {{0, 255}, {255, 0}, {7, 0}, {1, 0}};
    for (auto [from, to] : steps) {
        s.SmoothMotion = from;
        page.SwitchMouseDown(PageSwitch::Image28);
        EXPECT_EQ(s.SmoothMotion, to) << int(from);
        EXPECT_EQ(view.switches[PageSwitch::Image28], to == 255 ? PagePicture::eon : PagePicture::eoff);
    }
    EXPECT_TRUE(host.log.empty());
}

TEST_F(SettingsPageTest, RedHandAndAmPmActAtOnceOthersWait) {
    s.ShowSecondHand = 1;
    page.SwitchMouseDown(PageSwitch::Image2);
    page.SwitchMouseDown(PageSwitch::Image2);
    page.SwitchMouseDown(PageSwitch::Image3);
    EXPECT_EQ(host.log, (std::vector<std::string>{"red hand hidden", "red hand shown", "RedrawInfoPanel"}));
    EXPECT_EQ(s.ShowAmPm, 1) << "the panel is redrawn with the new value";
    EXPECT_EQ(host.atPanelRedraw.ShowAmPm, 1);

    host.log.clear();
    for (PageSwitch other : {PageSwitch::Image4, PageSwitch::Image11, PageSwitch::Image12, PageSwitch::Image6})
        page.SwitchMouseDown(other);
    EXPECT_TRUE(host.log.empty());
}

TEST_F(SettingsPageTest, SaveRunsItsStepsInOrderAndWritesBothFiles) {
    s.StartWithWindows = 1;
    page.FormShow();
    view.edits[PageEdit::Edit1] = "7:5";
    view.edits[PageEdit::Edit7] = "12:3a";
    view.edits[PageEdit::Edit9] = "12/25";
    view.edits[PageEdit::Edit3] = "C:\\My Sounds\\wake up.wav";  // typed by hand
    view.edits[PageEdit::Edit6] = "Hibernate";
    page.LbSpeedButton3Click();

    EXPECT_EQ(host.log, (std::vector<std::string>{"SaveAlarmPaths", "RedrawInfoPanel", "ApplyStartWithWindows on", "SaveSettings", "hide"}));
    // The path file is written before the times are read...
    EXPECT_EQ(host.atPathSave.Recurrent.SoundFile, "C:\\My Sounds\\wake up.wav");
    EXPECT_EQ(host.atPathSave.Recurrent.Hour, 0);
    // ...and the panel redrawn after.
    EXPECT_EQ(host.atPanelRedraw.Recurrent.Hour, 7);

    EXPECT_EQ(host.files.Text("orm.txt"), "C:\\My Sounds\\wake up.wav\r\n\r\n\r\nHibernate\r\n");
    ClockSettings saved;
    ASSERT_TRUE(DecodeSettingsFile(host.files.files.at("orm.dat"), saved));
    EXPECT_EQ(saved.Recurrent.Hour, 7);
    EXPECT_EQ(saved.Recurrent.Minute, 5);
    EXPECT_EQ(saved.OneTime.Hour, 12);
    EXPECT_EQ(saved.OneTime.Minute, 0);
    EXPECT_EQ(saved.OneTime.Month, 12);
    EXPECT_EQ(saved.OneTime.Day, 25);

    host.log.clear();
    page.FormShow();
    EXPECT_EQ(view.edits[PageEdit::Edit1], "07:05");
    EXPECT_EQ(view.edits[PageEdit::Edit7], "12:00");
    EXPECT_EQ(view.edits[PageEdit::Edit9], "12/25");
}

TEST_F(SettingsPageTest, ActionWordsGoIntoTheBoxAndReachTheFieldAtTheSave) {
    struct Word {
        PageButton button;
        PageEdit box;
        const char* text;
    };
    using enum PageButton;
    const Word words[] = {
        {LbSpeedButton6, PageEdit::Edit4, "Stand By"}, {LbSpeedButton7, PageEdit::Edit4, "Hibernate"},
        {LbSpeedButton8, PageEdit::Edit4, "Shut Down"}, {LbSpeedButton9, PageEdit::Edit4, ""},
        {LbSpeedButton10, PageEdit::Edit6, "Stand By"}, {LbSpeedButton11, PageEdit::Edit6, "Hibernate"},
        {LbSpeedButton12, PageEdit::Edit6, "Shut Down"}, {LbSpeedButton13, PageEdit::Edit6, ""},
    };
    for (const Word& w : words) {
        s.Recurrent.AlarmAction = s.OneTime.AlarmAction = "C:\\old.exe";
        page.FormShow();
        page.ButtonClick(w.button);
        EXPECT_EQ(view.edits[w.box], w.text);
        EXPECT_EQ(s.Recurrent.AlarmAction, "C:\\old.exe") << "not before the save";
        EXPECT_EQ(s.OneTime.AlarmAction, "C:\\old.exe");
        page.LbSpeedButton3Click();
        const std::string& action = w.box == PageEdit::Edit4 ? s.Recurrent.AlarmAction : s.OneTime.AlarmAction;
        EXPECT_EQ(action, w.text);
    }
}

TEST_F(SettingsPageTest, ChoosersUseTheirDialogAndTakeAConfirmedPathAtOnce) {
    using enum PageButton;
    const std::tuple<PageButton, PageDialog, PageEdit> choosers[] = {
        {LbSpeedButton2, PageDialog::OpenDialog1, PageEdit::Edit3},
        {LbSpeedButton1, PageDialog::OpenDialog2, PageEdit::Edit4},
        {LbSpeedButton4, PageDialog::OpenDialog3, PageEdit::Edit5},
        {LbSpeedButton5, PageDialog::OpenDialog4, PageEdit::Edit6},
    };
    page.FormShow();
    for (auto [button, dialog, box] : choosers) {
        view.dialogs.clear();
        view.answers = {"C:\\first choice", std::nullopt};
        page.ButtonClick(button);
        page.ButtonClick(button);  // cancelled: the first choice stays
        EXPECT_EQ(view.dialogs, (std::vector<PageDialog>{dialog, dialog}));
        EXPECT_EQ(view.edits[box], "C:\\first choice");
    }
    EXPECT_EQ(s.Recurrent.SoundFile, "C:\\first choice");
    EXPECT_EQ(s.Recurrent.AlarmAction, "C:\\first choice");
    EXPECT_EQ(s.OneTime.SoundFile, "C:\\first choice");
    EXPECT_EQ(s.OneTime.AlarmAction, "C:\\first choice");
    EXPECT_TRUE(host.log.empty()) << "a choice is not saved";
}

}  // namespace
