// The settings page's controls: where each sits, what it shows and says.
// The page's background picture is drawn to these places.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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

// The seven switch looks; the letters are the disc of eon with a weekday's initial.
enum class PagePicture : uint8_t { eoff, eon, S, m, t, w, f };
inline constexpr int PagePictureCount = 7;
inline constexpr int SwitchSize = 22;

std::string_view PagePictureAsset(PagePicture picture);

enum class PageSwitch : uint8_t {
    Image4,   // StartWithWindows
    Image2,   // ShowSecondHand
    Image3,   // ShowAmPm
    Image5,   // HourBeeps
    Image11,  // ShowDate
    Image13,  // TellHours
    Image12,  // ShowAlarm
    Image28,  // SmoothMotion
    Image6,   // recurrent Enabled
    Image14,  // recurrent day flags, Sunday ...
    Image15,
    Image16,
    Image17,
    Image18,
    Image19,
    Image20,  // ... to Saturday
    Image7,   // recurrent MessageOn
    Image8,   // recurrent SoundOn
    Image21,  // one-time Enabled
    Image26,  // one-time MessageOn
    Image27,  // one-time SoundOn
};
inline constexpr int PageSwitchCount = 21;

PageRect SwitchPlace(PageSwitch control);

// The edit boxes, the tab order first (Edit1, Edit7, Edit9, Edit2), then
// the four path boxes, which are not in it.
enum class PageEdit : uint8_t { Edit1, Edit7, Edit9, Edit2, Edit3, Edit4, Edit5, Edit6 };
inline constexpr int PageEditCount = 8;

struct EditControl {
    PageEdit id;
    PageRect place;
    int maxLength;  // 0: no limit
    bool readOnly;
    bool tabStop;
};
const EditControl& EditAt(PageEdit control);

// The flat picture buttons and the four pictures of their strips.
enum class PageButton : uint8_t {
    LbSpeedButton1,
    LbSpeedButton2,
    LbSpeedButton3,
    LbSpeedButton4,
    LbSpeedButton5,
    LbSpeedButton6,
    LbSpeedButton7,
    LbSpeedButton8,
    LbSpeedButton9,
    LbSpeedButton10,
    LbSpeedButton11,
    LbSpeedButton12,
    LbSpeedButton13,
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

// The four open-file dialogs. Filters in the "name|pattern|name|pattern" form.
enum class PageDialog : uint8_t { OpenDialog1, OpenDialog2, OpenDialog3, OpenDialog4 };

struct FileDialogText {
    std::string_view title;
    std::string_view filter;
};
FileDialogText DialogText(PageDialog dialog);
