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

// Gives the index into dayFlags and dayLooks, and relies on the seven day switches being
// consecutive enumerators from Sunday on. The switch two after RecurrentSunday gives 2, the
// TuesdayOrThursday look.
int dayOf(PageSwitch control) { return static_cast<int>(control) - static_cast<int>(PageSwitch::RecurrentSunday); }

// The result of dayOf is a valid index only when this is true.
bool isDay(PageSwitch control) {
    return control >= PageSwitch::RecurrentSunday && control <= PageSwitch::RecurrentSaturday;
}

}  // namespace

// Returns a reference into the host's record, so ToggleSwitch changes the setting itself by
// writing through it, while LookOf only reads.
uint8_t& SettingsPage::FieldOf(PageSwitch control) {
    ClockSettings& s = host_.Settings();
    // Days are taken out first because the switch below has no cases for them; they would end up
    // at the spare byte.
    if (isDay(control)) return s.recurrent.dayFlags[dayOf(control)];
    switch (control) {
    case PageSwitch::StartWithWindows: return s.startWithWindows;
    case PageSwitch::ShowSecondHand: return s.showSecondHand;
    case PageSwitch::ShowAmPm: return s.showAmPm;
    case PageSwitch::HourBeeps: return s.hourBeeps;
    case PageSwitch::ShowDate: return s.showDate;
    case PageSwitch::TellHours: return s.tellHours;
    case PageSwitch::ShowAlarm: return s.showAlarm;
    case PageSwitch::SmoothMotion: return s.smoothMotion;
    case PageSwitch::RecurrentEnabled: return s.recurrent.enabled;
    case PageSwitch::RecurrentMessage: return s.recurrent.messageOn;
    case PageSwitch::RecurrentSound: return s.recurrent.soundOn;
    case PageSwitch::OneTimeEnabled: return s.oneTime.enabled;
    case PageSwitch::OneTimeMessage: return s.oneTime.messageOn;
    case PageSwitch::OneTimeSound: return s.oneTime.soundOn;
    default: break;
    }
    return s.spareByte;  // not reached: every switch is listed above
}

// Works out the look from the stored byte each time, so the byte must be changed before this is
// called.
SwitchLook SettingsPage::LookOf(PageSwitch control) {
    const uint8_t value = FieldOf(control);
    if (isDay(control)) return value != 0 ? dayLooks[dayOf(control)] : SwitchLook::Off;
    // Smooth motion shows as on only when its byte equals SmoothMotionOnByte exactly; the other
    // switches take any nonzero byte as on.
    const bool on = control == PageSwitch::SmoothMotion ? value == SmoothMotionOnByte : value != 0;
    return on ? SwitchLook::On : SwitchLook::Off;
}

// Copies the record out to the view and changes no setting. Text typed into a box but not saved is
// replaced by the record's value.
void SettingsPage::Fill() {
    const ClockSettings& s = host_.Settings();
    for (PageSwitch control :
         {PageSwitch::StartWithWindows, PageSwitch::ShowSecondHand, PageSwitch::ShowAmPm, PageSwitch::HourBeeps,
          PageSwitch::RecurrentEnabled, PageSwitch::RecurrentMessage, PageSwitch::RecurrentSound, PageSwitch::ShowDate,
          PageSwitch::ShowAlarm, PageSwitch::SmoothMotion, PageSwitch::TellHours})
        view_.ShowSwitch(control, LookOf(control));
    for (int day = 0; day < 7; ++day) {
        // The reverse of dayOf: index 0 gives RecurrentSunday.
        const auto control = static_cast<PageSwitch>(static_cast<int>(PageSwitch::RecurrentSunday) + day);
        view_.ShowSwitch(control, LookOf(control));
    }
    view_.SetEditText(PageEdit::RecurrentTime, TwoNumbersText(s.recurrent.hour, s.recurrent.minute, ":"));
    view_.SetEditText(PageEdit::RecurrentSoundFile, s.recurrent.soundFile);
    view_.SetEditText(PageEdit::RecurrentAction, s.recurrent.alarmAction);
    view_.SetEditText(PageEdit::OneTimeSoundFile, s.oneTime.soundFile);
    view_.SetEditText(PageEdit::OneTimeAction, s.oneTime.alarmAction);
    view_.SetEditText(PageEdit::OneTimeTime, TwoNumbersText(s.oneTime.hour, s.oneTime.minute, ":"));
    // Month first, then day, the pair that Save takes back through ReadAlarmDate.
    view_.SetEditText(PageEdit::OneTimeDate, TwoNumbersText(s.oneTime.month, s.oneTime.day, "/"));
    for (PageSwitch control : {PageSwitch::OneTimeEnabled, PageSwitch::OneTimeMessage, PageSwitch::OneTimeSound})
        view_.ShowSwitch(control, LookOf(control));
    view_.FocusEdit(PageEdit::OffPageFocus);
}

// Changes the record and the picture, then tells the host about the switches that have an
// immediate effect. StartWithWindows has none here: its registry entry waits for
// ApplyStartWithWindows in Save.
void SettingsPage::ToggleSwitch(PageSwitch control) {
    uint8_t& field = FieldOf(control);
    if (control == PageSwitch::SmoothMotion)
        field = field != 0 ? 0 : SmoothMotionOnByte;
    else
        field = ToggledByPage(field);
    view_.ShowSwitch(control, LookOf(control));

    // These calls follow the write because the host works from the new state; field is a reference
    // and already holds the toggled value.
    if (control == PageSwitch::ShowSecondHand) host_.SetSecondHandVisible(field != 0);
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

// Sets the field and its box together. Save reads every box back into its field, so a field
// changed without its box would be overwritten with the box's old text.
void SettingsPage::ChooseInto(FileChooser chooser, std::string& field, PageEdit box) {
    const std::optional<std::string> path = view_.ChooseFile(chooser);
    // A cancelled dialog leaves both the field and the box as they were.
    if (!path) return;
    field = *path;
    view_.SetEditText(box, field);
}

// The program path shares its field and box with the action words. A word clicked after a program
// was chosen replaces the path in the box, but the record keeps the path until Save.
void SettingsPage::ChooseRecurrentProgram() {
    ChooseInto(FileChooser::RecurrentProgram, host_.Settings().recurrent.alarmAction, PageEdit::RecurrentAction);
}

void SettingsPage::ChooseRecurrentSound() {
    ChooseInto(FileChooser::RecurrentSound, host_.Settings().recurrent.soundFile, PageEdit::RecurrentSoundFile);
}

void SettingsPage::ChooseOneTimeSound() {
    ChooseInto(FileChooser::OneTimeSound, host_.Settings().oneTime.soundFile, PageEdit::OneTimeSoundFile);
}

void SettingsPage::ChooseOneTimeProgram() {
    ChooseInto(FileChooser::OneTimeProgram, host_.Settings().oneTime.alarmAction, PageEdit::OneTimeAction);
}

// Moves the boxes into the record in two groups, each before the host call that writes it out. The
// switches need no step here, since ToggleSwitch has already put them in the record.
void SettingsPage::Save() {
    ClockSettings& s = host_.Settings();
    s.recurrent.soundFile = view_.EditText(PageEdit::RecurrentSoundFile);
    s.recurrent.alarmAction = view_.EditText(PageEdit::RecurrentAction);
    s.oneTime.soundFile = view_.EditText(PageEdit::OneTimeSoundFile);
    s.oneTime.alarmAction = view_.EditText(PageEdit::OneTimeAction);
    // Writes from the record, so the four texts above must be in it first. The times and dates
    // read below belong to the settings file, not this one.
    host_.SaveAlarmPaths();

    // What unreadable text turns into is decided by ReadAlarmTime; its result is stored without a
    // further test, and the save goes on.
    const AlarmTimeText recurrent = ReadAlarmTime(view_.EditText(PageEdit::RecurrentTime));
    s.recurrent.hour = recurrent.hour;
    s.recurrent.minute = recurrent.minute;
    const AlarmTimeText oneTime = ReadAlarmTime(view_.EditText(PageEdit::OneTimeTime));
    s.oneTime.hour = oneTime.hour;
    s.oneTime.minute = oneTime.minute;
    const AlarmDateText date = ReadAlarmDate(view_.EditText(PageEdit::OneTimeDate));
    s.oneTime.month = date.month;
    s.oneTime.day = date.day;

    // The panel is drawn from the record, so it waits until the new times and date are in.
    host_.RedrawInfoPanel();
    host_.ApplyStartWithWindows();
    // The settings file holds the alarm times and date, so this must follow their assignment
    // above.
    host_.SaveSettingsAndRearmWake();
    view_.HidePage();
    // Comes last because it tells the host that everything has been taken over and saved.
    host_.PageAccepted();
}
