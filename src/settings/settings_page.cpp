// The page's rules: which field each switch holds and how it looks, what
// each button does, and the order of the save's steps.
#include "settings/settings_page.h"

#include "settings/alarm_action_words.h"
#include "settings/page_texts.h"

namespace {

// Sunday first, as the day flags are stored.
constexpr SwitchLook dayLooks[7] = {SwitchLook::SundayOrSaturday, SwitchLook::Monday, SwitchLook::TuesdayOrThursday,
                                    SwitchLook::Wednesday,        SwitchLook::TuesdayOrThursday, SwitchLook::Friday,
                                    SwitchLook::SundayOrSaturday};

int dayOf(PageSwitch control) { return static_cast<int>(control) - static_cast<int>(PageSwitch::RecurrentSunday); }

bool isDay(PageSwitch control) {
    return control >= PageSwitch::RecurrentSunday && control <= PageSwitch::RecurrentSaturday;
}

}  // namespace

uint8_t& SettingsPage::fieldOf(PageSwitch control) {
    ClockSettings& s = host_.Settings();
    if (isDay(control)) return s.Recurrent.DayFlags[dayOf(control)];
    switch (control) {
    case PageSwitch::StartWithWindows: return s.StartWithWindows;
    case PageSwitch::ShowSecondHand: return s.ShowSecondHand;
    case PageSwitch::ShowAmPm: return s.ShowAmPm;
    case PageSwitch::HourBeeps: return s.HourBeeps;
    case PageSwitch::ShowDate: return s.ShowDate;
    case PageSwitch::TellHours: return s.TellHours;
    case PageSwitch::ShowAlarm: return s.ShowAlarm;
    case PageSwitch::SmoothMotion: return s.SmoothMotion;
    case PageSwitch::RecurrentEnabled: return s.Recurrent.Enabled;
    case PageSwitch::RecurrentMessage: return s.Recurrent.MessageOn;
    case PageSwitch::RecurrentSound: return s.Recurrent.SoundOn;
    case PageSwitch::OneTimeEnabled: return s.OneTime.Enabled;
    case PageSwitch::OneTimeMessage: return s.OneTime.MessageOn;
    case PageSwitch::OneTimeSound: return s.OneTime.SoundOn;
    default: break;
    }
    return s.SpareByte;  // not reached: every switch is listed above
}

SwitchLook SettingsPage::lookOf(PageSwitch control) {
    const uint8_t value = fieldOf(control);
    if (isDay(control)) return value != 0 ? dayLooks[dayOf(control)] : SwitchLook::Off;
    const bool on = control == PageSwitch::SmoothMotion ? value == SmoothMotionOnByte : value != 0;
    return on ? SwitchLook::On : SwitchLook::Off;
}

void SettingsPage::Fill() {
    const ClockSettings& s = host_.Settings();
    for (PageSwitch control :
         {PageSwitch::StartWithWindows, PageSwitch::ShowSecondHand, PageSwitch::ShowAmPm, PageSwitch::HourBeeps,
          PageSwitch::RecurrentEnabled, PageSwitch::RecurrentMessage, PageSwitch::RecurrentSound, PageSwitch::ShowDate,
          PageSwitch::ShowAlarm, PageSwitch::SmoothMotion, PageSwitch::TellHours})
        view_.ShowSwitch(control, lookOf(control));
    for (int day = 0; day < 7; ++day) {
        const auto control = static_cast<PageSwitch>(static_cast<int>(PageSwitch::RecurrentSunday) + day);
        view_.ShowSwitch(control, lookOf(control));
    }
    view_.SetEditText(PageEdit::RecurrentTime, TwoNumbersText(s.Recurrent.Hour, s.Recurrent.Minute, ":"));
    view_.SetEditText(PageEdit::RecurrentSoundFile, s.Recurrent.SoundFile);
    view_.SetEditText(PageEdit::RecurrentAction, s.Recurrent.AlarmAction);
    view_.SetEditText(PageEdit::OneTimeSoundFile, s.OneTime.SoundFile);
    view_.SetEditText(PageEdit::OneTimeAction, s.OneTime.AlarmAction);
    view_.SetEditText(PageEdit::OneTimeTime, TwoNumbersText(s.OneTime.Hour, s.OneTime.Minute, ":"));
    view_.SetEditText(PageEdit::OneTimeDate, TwoNumbersText(s.OneTime.Month, s.OneTime.Day, "/"));
    for (PageSwitch control : {PageSwitch::OneTimeEnabled, PageSwitch::OneTimeMessage, PageSwitch::OneTimeSound})
        view_.ShowSwitch(control, lookOf(control));
    view_.FocusEdit(PageEdit::FocusParking);
}

void SettingsPage::ToggleSwitch(PageSwitch control) {
    uint8_t& field = fieldOf(control);
    if (control == PageSwitch::SmoothMotion)
        field = field != 0 ? 0 : SmoothMotionOnByte;
    else
        field ^= 1;
    view_.ShowSwitch(control, lookOf(control));

    if (control == PageSwitch::ShowSecondHand) host_.ShowSecondHand(field != 0);
    if (control == PageSwitch::ShowAmPm) host_.RedrawInfoPanel();
    if (control == PageSwitch::SmoothMotion) host_.SmoothMotionSwitched();
    if (control == PageSwitch::RecurrentEnabled || control == PageSwitch::OneTimeEnabled) host_.AlarmSwitched();
}

void SettingsPage::ClickButton(PageButton control) {
    switch (control) {
    case PageButton::ChooseRecurrentProgram: return ChooseRecurrentProgram();
    case PageButton::ChooseRecurrentSound: return ChooseRecurrentSound();
    case PageButton::Save: return Save();
    case PageButton::ChooseOneTimeSound: return ChooseOneTimeSound();
    case PageButton::ChooseOneTimeProgram: return ChooseOneTimeProgram();
    // The action words change only the box; the field follows at the save.
    case PageButton::RecurrentStandBy: return view_.SetEditText(PageEdit::RecurrentAction, StandByWord);
    case PageButton::RecurrentHibernate: return view_.SetEditText(PageEdit::RecurrentAction, HibernateWord);
    case PageButton::RecurrentShutDown: return view_.SetEditText(PageEdit::RecurrentAction, ShutDownWord);
    case PageButton::ClearRecurrentAction: return view_.SetEditText(PageEdit::RecurrentAction, "");
    case PageButton::OneTimeStandBy: return view_.SetEditText(PageEdit::OneTimeAction, StandByWord);
    case PageButton::OneTimeHibernate: return view_.SetEditText(PageEdit::OneTimeAction, HibernateWord);
    case PageButton::OneTimeShutDown: return view_.SetEditText(PageEdit::OneTimeAction, ShutDownWord);
    case PageButton::ClearOneTimeAction: return view_.SetEditText(PageEdit::OneTimeAction, "");
    }
}

void SettingsPage::chooseInto(FileChooser chooser, std::string& field, PageEdit box) {
    const std::optional<std::string> path = view_.ChooseFile(chooser);
    if (!path) return;
    field = *path;
    view_.SetEditText(box, field);
}

void SettingsPage::ChooseRecurrentProgram() {
    chooseInto(FileChooser::RecurrentProgram, host_.Settings().Recurrent.AlarmAction, PageEdit::RecurrentAction);
}

void SettingsPage::ChooseRecurrentSound() {
    chooseInto(FileChooser::RecurrentSound, host_.Settings().Recurrent.SoundFile, PageEdit::RecurrentSoundFile);
}

void SettingsPage::ChooseOneTimeSound() {
    chooseInto(FileChooser::OneTimeSound, host_.Settings().OneTime.SoundFile, PageEdit::OneTimeSoundFile);
}

void SettingsPage::ChooseOneTimeProgram() {
    chooseInto(FileChooser::OneTimeProgram, host_.Settings().OneTime.AlarmAction, PageEdit::OneTimeAction);
}

void SettingsPage::Save() {
    ClockSettings& s = host_.Settings();
    s.Recurrent.SoundFile = view_.EditText(PageEdit::RecurrentSoundFile);
    s.Recurrent.AlarmAction = view_.EditText(PageEdit::RecurrentAction);
    s.OneTime.SoundFile = view_.EditText(PageEdit::OneTimeSoundFile);
    s.OneTime.AlarmAction = view_.EditText(PageEdit::OneTimeAction);
    host_.SaveAlarmPaths();

    const AlarmTimeText recurrent = ReadAlarmTime(view_.EditText(PageEdit::RecurrentTime));
    s.Recurrent.Hour = recurrent.Hour;
    s.Recurrent.Minute = recurrent.Minute;
    const AlarmTimeText oneTime = ReadAlarmTime(view_.EditText(PageEdit::OneTimeTime));
    s.OneTime.Hour = oneTime.Hour;
    s.OneTime.Minute = oneTime.Minute;
    const AlarmDateText date = ReadAlarmDate(view_.EditText(PageEdit::OneTimeDate));
    s.OneTime.Month = date.Month;
    s.OneTime.Day = date.Day;

    host_.RedrawInfoPanel();
    host_.ApplyStartWithWindows();
    host_.SaveSettings();
    view_.HidePage();
    host_.PageAccepted();
}
