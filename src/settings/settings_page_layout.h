// The settings page's controls: where each sits, what it shows and says.
// One table for the window, the picture and the tests; the background
// picture (tools/art/make_page_art.py) is drawn to these places.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "gfx/display_scale.h"

inline constexpr int PageWidth = 800;
inline constexpr int PageHeight = 600;

struct PageRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
    bool operator==(const PageRect&) const = default;
};

// A control's place at a display scale: its edges scaled by DisplayScale's
// rule, so controls that meet at 96 DPI meet at every scale.
PageRect PagePlaceAt(PageRect units, DisplayScale scale);

// The edit boxes' bold "MS Sans Serif", in pixels at 96 DPI; s times that
// at a scale s.
inline constexpr int PageEditFontPixels = 15;

// The seven pictures a switch can show: a ring when off, a plain disc when
// on, and for a weekday the disc with the day's initial (one picture serves
// both days that share an initial).
enum class SwitchLook : uint8_t { Off, On, SundayOrSaturday, Monday, TuesdayOrThursday, Wednesday, Friday };
inline constexpr int SwitchLookCount = 7;
inline constexpr int SwitchSize = 22;

std::string_view SwitchLookAsset(SwitchLook look);

// Each switch by the setting it turns on and off.
enum class PageSwitch : uint8_t {
    StartWithWindows,
    ShowSecondHand,
    ShowAmPm,
    HourBeeps,
    ShowDate,
    TellHours,
    ShowAlarm,
    SmoothMotion,
    RecurrentEnabled,
    RecurrentSunday,  // the seven days in a row, Sunday first
    RecurrentMonday,
    RecurrentTuesday,
    RecurrentWednesday,
    RecurrentThursday,
    RecurrentFriday,
    RecurrentSaturday,
    RecurrentMessage,
    RecurrentSound,
    OneTimeEnabled,
    OneTimeMessage,
    OneTimeSound,
};
inline constexpr int PageSwitchCount = 21;

PageRect SwitchPlace(PageSwitch control);

// The edit boxes by what they hold: the keyboard's tab round first, then
// the four path boxes, which are not in it.
enum class PageEdit : uint8_t {
    RecurrentTime,
    OneTimeTime,
    OneTimeDate,
    OffPageFocus,  // off the page: where the keyboard rests when the page opens
    RecurrentSoundFile,
    RecurrentAction,
    OneTimeSoundFile,
    OneTimeAction,
};
inline constexpr int PageEditCount = 8;

struct EditControl {
    PageEdit id;
    PageRect place;
    int maxLength;  // 0: no limit
    bool readOnly;
    bool tabStop;
};
const EditControl& EditAt(PageEdit control);

// The flat picture buttons by what a click does, and the pictures of their strips.
enum class PageButton : uint8_t {
    ChooseRecurrentProgram,
    ChooseRecurrentSound,
    Save,
    ChooseOneTimeSound,
    ChooseOneTimeProgram,
    RecurrentStandBy,
    RecurrentHibernate,
    RecurrentShutDown,
    ClearRecurrentAction,
    OneTimeStandBy,
    OneTimeHibernate,
    OneTimeShutDown,
    ClearOneTimeAction,
};
inline constexpr int PageButtonCount = 13;

enum class ButtonPicture : uint8_t { Speaker, Play, Power, Ring, RingBar, Cross, Ok };
inline constexpr int ButtonPictureCount = 7;

// The strip's pictures from left to right.
enum class ButtonState : uint8_t { Normal, Hot, Down, Disabled };
inline constexpr int ButtonStateCount = 4;

struct ButtonControl {
    PageButton id;
    PageRect place;
    ButtonPicture picture;
    std::string_view hint;  // empty: none
};
const ButtonControl& ButtonAt(PageButton control);

std::string_view ButtonPictureAsset(ButtonPicture picture);
// One picture of the strip: 24 by 24, or 93 by 31 for "OK".
int ButtonPictureWidth(ButtonPicture picture);
int ButtonPictureHeight(ButtonPicture picture);

// The four open-file dialogs, by the box each fills. Filters in the
// "name|pattern|name|pattern" form.
enum class FileChooser : uint8_t { RecurrentSound, RecurrentProgram, OneTimeSound, OneTimeProgram };
inline constexpr int FileChooserCount = 4;

struct FileChooserText {
    std::string_view title;
    std::string_view filter;
};
FileChooserText ChooserText(FileChooser chooser);
