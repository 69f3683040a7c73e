#include "settings/settings_page.h"

#include "settings/alarm_action_words.h"
#include "settings/page_texts.h"

namespace {

constexpr PagePicture dayLetters[7] = {PagePicture::S, PagePicture::m, PagePicture::t, PagePicture::w,
                                       PagePicture::t, PagePicture::f, PagePicture::S};

int dayOf(PageSwitch control) { return static_cast<int>(control) - static_cast<int>(PageSwitch::Image14); }

bool isDay(PageSwitch control) { return control >= PageSwitch::Image14 && control <= PageSwitch::Image20; }

}  // namespace

uint8_t& SettingsPage::fieldOf(PageSwitch control) {
    ClockSettings& s = host_.Settings();
    if (isDay(control)) return s.Recurrent.DayFlags[dayOf(control)];
    switch (control) {
    case PageSwitch::Image4: return s.StartWithWindows;
    case PageSwitch::Image2: return s.ShowSecondHand;
    case PageSwitch::Image3: return s.ShowAmPm;
    case PageSwitch::Image5: return s.HourBeeps;
    case PageSwitch::Image11: return s.ShowDate;
    case PageSwitch::Image13: return s.TellHours;
    case PageSwitch::Image12: return s.ShowAlarm;
    case PageSwitch::Image28: return s.SmoothMotion;
    case PageSwitch::Image6: return s.Recurrent.Enabled;
    case PageSwitch::Image7: return s.Recurrent.MessageOn;
    case PageSwitch::Image8: return s.Recurrent.SoundOn;
    case PageSwitch::Image21: return s.OneTime.Enabled;
    case PageSwitch::Image26: return s.OneTime.MessageOn;
    case PageSwitch::Image27: return s.OneTime.SoundOn;
    default: break;
    }
    return s.SpareByte;  // not reached: every switch is listed above
}

PagePicture SettingsPage::lookOf(PageSwitch control) {
    const uint8_t value = fieldOf(control);
    if (isDay(control)) return value != 0 ? dayLetters[dayOf(control)] : PagePicture::eoff;
    // Smooth motion counts as on only at 255.
    const bool on = control == PageSwitch::Image28 ? value == 255 : value != 0;
    return on ? PagePicture::eon : PagePicture::eoff;
}

void SettingsPage::FormShow() {
    const ClockSettings& s = host_.Settings();
    for (PageSwitch control : {PageSwitch::Image4, PageSwitch::Image2, PageSwitch::Image3, PageSwitch::Image5,
                               PageSwitch::Image6, PageSwitch::Image7, PageSwitch::Image8, PageSwitch::Image11,
                               PageSwitch::Image12, PageSwitch::Image28, PageSwitch::Image13})
        view_.ShowSwitch(control, lookOf(control));
    for (int day = 0; day < 7; ++day) {
        const auto control = static_cast<PageSwitch>(static_cast<int>(PageSwitch::Image14) + day);
        view_.ShowSwitch(control, lookOf(control));
    }
    view_.SetEditText(PageEdit::Edit1, TwoNumbersText(s.Recurrent.Hour, s.Recurrent.Minute, ":"));
    view_.SetEditText(PageEdit::Edit3, s.Recurrent.SoundFile);
    view_.SetEditText(PageEdit::Edit4, s.Recurrent.AlarmAction);
    view_.SetEditText(PageEdit::Edit5, s.OneTime.SoundFile);
    view_.SetEditText(PageEdit::Edit6, s.OneTime.AlarmAction);
    view_.SetEditText(PageEdit::Edit7, TwoNumbersText(s.OneTime.Hour, s.OneTime.Minute, ":"));
    view_.SetEditText(PageEdit::Edit9, TwoNumbersText(s.OneTime.Month, s.OneTime.Day, "/"));
    for (PageSwitch control : {PageSwitch::Image21, PageSwitch::Image26, PageSwitch::Image27})
        view_.ShowSwitch(control, lookOf(control));
    view_.FocusEdit(PageEdit::Edit2);
}

void SettingsPage::SwitchMouseDown(PageSwitch control) {
    uint8_t& field = fieldOf(control);
    if (control == PageSwitch::Image28)
        field = field != 0 ? 0 : 255;
    else
        field ^= 1;
    view_.ShowSwitch(control, lookOf(control));

    if (control == PageSwitch::Image2) host_.ShowSecondHand(field != 0);
    if (control == PageSwitch::Image3) host_.RedrawInfoPanel();
}

void SettingsPage::ButtonClick(PageButton control) {
    switch (control) {
    case PageButton::LbSpeedButton1: return LbSpeedButton1Click();
    case PageButton::LbSpeedButton2: return LbSpeedButton2Click();
    case PageButton::LbSpeedButton3: return LbSpeedButton3Click();
    case PageButton::LbSpeedButton4: return LbSpeedButton4Click();
    case PageButton::LbSpeedButton5: return LbSpeedButton5Click();
    // The action words change only the box; the field follows at the save.
    case PageButton::LbSpeedButton6: return view_.SetEditText(PageEdit::Edit4, StandByWord);
    case PageButton::LbSpeedButton7: return view_.SetEditText(PageEdit::Edit4, HibernateWord);
    case PageButton::LbSpeedButton8: return view_.SetEditText(PageEdit::Edit4, ShutDownWord);
    case PageButton::LbSpeedButton9: return view_.SetEditText(PageEdit::Edit4, "");
    case PageButton::LbSpeedButton10: return view_.SetEditText(PageEdit::Edit6, StandByWord);
    case PageButton::LbSpeedButton11: return view_.SetEditText(PageEdit::Edit6, HibernateWord);
    case PageButton::LbSpeedButton12: return view_.SetEditText(PageEdit::Edit6, ShutDownWord);
    case PageButton::LbSpeedButton13: return view_.SetEditText(PageEdit::Edit6, "");
    }
}

// A confirmed choice goes into the field at once, not only at the save.
void SettingsPage::chooseInto(PageDialog dialog, std::string& field, PageEdit box) {
    const std::optional<std::string> path = view_.ChooseFile(dialog);
    if (!path) return;
    field = *path;
    view_.SetEditText(box, field);
}

void SettingsPage::LbSpeedButton1Click() {
    chooseInto(PageDialog::OpenDialog2, host_.Settings().Recurrent.AlarmAction, PageEdit::Edit4);
}

void SettingsPage::LbSpeedButton2Click() {
    chooseInto(PageDialog::OpenDialog1, host_.Settings().Recurrent.SoundFile, PageEdit::Edit3);
}

void SettingsPage::LbSpeedButton4Click() {
    chooseInto(PageDialog::OpenDialog3, host_.Settings().OneTime.SoundFile, PageEdit::Edit5);
}

void SettingsPage::LbSpeedButton5Click() {
    chooseInto(PageDialog::OpenDialog4, host_.Settings().OneTime.AlarmAction, PageEdit::Edit6);
}

void SettingsPage::LbSpeedButton3Click() {
    ClockSettings& s = host_.Settings();
    s.Recurrent.SoundFile = view_.EditText(PageEdit::Edit3);
    s.Recurrent.AlarmAction = view_.EditText(PageEdit::Edit4);
    s.OneTime.SoundFile = view_.EditText(PageEdit::Edit5);
    s.OneTime.AlarmAction = view_.EditText(PageEdit::Edit6);
    host_.SaveAlarmPaths();

    const AlarmTimeText recurrent = ReadAlarmTime(view_.EditText(PageEdit::Edit1));
    s.Recurrent.Hour = recurrent.Hour;
    s.Recurrent.Minute = recurrent.Minute;
    const AlarmTimeText oneTime = ReadAlarmTime(view_.EditText(PageEdit::Edit7));
    s.OneTime.Hour = oneTime.Hour;
    s.OneTime.Minute = oneTime.Minute;
    const AlarmDateText date = ReadAlarmDate(view_.EditText(PageEdit::Edit9));
    s.OneTime.Month = date.Month;
    s.OneTime.Day = date.Day;

    host_.RedrawInfoPanel();
    host_.ApplyStartWithWindows();
    host_.SaveSettings();
    view_.HidePage();
}
