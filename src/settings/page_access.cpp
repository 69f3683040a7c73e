// The page's reading order and names, and the keys' decisions. Names say
// which alarm a control belongs to wherever the page's label alone (two
// columns of "Enable Alarm", "Message", "Sound") would not.
#include "settings/page_access.h"

#include <array>

namespace {

using K = PageControlKind;

// These helpers pair each id with its kind, so the table below cannot give a switch's id to a
// button.
constexpr PageControl sw(PageSwitch id, std::string_view name) { return {K::Switch, static_cast<uint8_t>(id), name}; }
constexpr PageControl box(PageEdit id, std::string_view name) { return {K::Edit, static_cast<uint8_t>(id), name}; }
constexpr PageControl button(PageButton id, std::string_view name) {
    return {K::Button, static_cast<uint8_t>(id), name};
}

// The minus one leaves out the parking box. An entry's position here is the index that the
// lookups, the tab round and the focus in PageRings share, so moving a line moves the control in
// all of them. Too many entries do not compile, but too few do: the array is then filled up with
// nameless entries of kind Switch and id 0.
constexpr std::array<PageControl, PageSwitchCount + PageEditCount - 1 + PageButtonCount> readingOrder{{
    // Options
    sw(PageSwitch::StartWithWindows, "Auto run"),
    sw(PageSwitch::ShowSecondHand, "Show red hand"),
    sw(PageSwitch::ShowAmPm, "Show AM / PM"),
    sw(PageSwitch::HourBeeps, "Hour beeps"),
    sw(PageSwitch::ShowDate, "Show date"),
    sw(PageSwitch::TellHours, "Tell hours"),
    sw(PageSwitch::ShowAlarm, "Show alarm"),
    sw(PageSwitch::SmoothMotion, "Smooth motion"),
    // Recurrent alarm
    sw(PageSwitch::RecurrentEnabled, "Weekday alarm"),
    box(PageEdit::RecurrentTime, "Weekday alarm time"),
    sw(PageSwitch::RecurrentSunday, "Sunday"),
    sw(PageSwitch::RecurrentMonday, "Monday"),
    sw(PageSwitch::RecurrentTuesday, "Tuesday"),
    sw(PageSwitch::RecurrentWednesday, "Wednesday"),
    sw(PageSwitch::RecurrentThursday, "Thursday"),
    sw(PageSwitch::RecurrentFriday, "Friday"),
    sw(PageSwitch::RecurrentSaturday, "Saturday"),
    sw(PageSwitch::RecurrentMessage, "Weekday alarm message"),
    sw(PageSwitch::RecurrentSound, "Weekday alarm sound"),
    box(PageEdit::RecurrentSoundFile, "Weekday alarm sound file"),
    button(PageButton::ChooseRecurrentSound, "Select weekday alarm sound file"),
    box(PageEdit::RecurrentAction, "Weekday alarm action"),
    button(PageButton::ChooseRecurrentProgram, "Select weekday alarm program"),
    button(PageButton::RecurrentStandBy, "Weekday alarm action Stand By"),
    button(PageButton::RecurrentHibernate, "Weekday alarm action Hibernate"),
    button(PageButton::RecurrentShutDown, "Weekday alarm action Shut Down"),
    button(PageButton::ClearRecurrentAction, "Clear weekday alarm action"),
    // One-time alarm
    sw(PageSwitch::OneTimeEnabled, "One-time alarm"),
    box(PageEdit::OneTimeTime, "One-time alarm time"),
    box(PageEdit::OneTimeDate, "One-time alarm date"),
    sw(PageSwitch::OneTimeMessage, "One-time alarm message"),
    sw(PageSwitch::OneTimeSound, "One-time alarm sound"),
    box(PageEdit::OneTimeSoundFile, "One-time alarm sound file"),
    button(PageButton::ChooseOneTimeSound, "Select one-time alarm sound file"),
    box(PageEdit::OneTimeAction, "One-time alarm action"),
    button(PageButton::ChooseOneTimeProgram, "Select one-time alarm program"),
    button(PageButton::OneTimeStandBy, "One-time alarm action Stand By"),
    button(PageButton::OneTimeHibernate, "One-time alarm action Hibernate"),
    button(PageButton::OneTimeShutDown, "One-time alarm action Shut Down"),
    button(PageButton::ClearOneTimeAction, "Clear one-time alarm action"),
    button(PageButton::Save, "OK"),
}};

constexpr int roundLength = static_cast<int>(readingOrder.size());

// Kind and id must both match, because each enum counts from 0 on its own: switch 0 and button 0
// are different controls with the same id.
std::optional<int> indexOf(PageControlKind kind, uint8_t id) {
    for (int i = 0; i < roundLength; ++i)
        if (readingOrder[i].kind == kind && readingOrder[i].id == id) return i;
    return std::nullopt;
}

}  // namespace

// The span points at a constant table and the names are literals, so a caller may keep both for
// the life of the program.
std::span<const PageControl> PageReadingOrder() { return readingOrder; }

std::optional<int> ReadingIndexOf(PageSwitch control) { return indexOf(K::Switch, static_cast<uint8_t>(control)); }
std::optional<int> ReadingIndexOf(PageEdit control) { return indexOf(K::Edit, static_cast<uint8_t>(control)); }
std::optional<int> ReadingIndexOf(PageButton control) { return indexOf(K::Button, static_cast<uint8_t>(control)); }

AccessRole RoleOf(PageControlKind kind) {
    switch (kind) {
    case K::Switch: return AccessRole::CheckButton;
    case K::Edit: return AccessRole::Text;
    case K::Button: return AccessRole::PushButton;
    }
    // Reached only by a value outside the enum, as each kind returns above.
    return AccessRole::Text;
}

std::string_view DefaultActionOf(PageControlKind kind) {
    switch (kind) {
    case K::Switch: return "Toggle";
    case K::Button: return "Press";
    // A box leaves the switch and gets the empty text, which stands for no default action.
    case K::Edit: break;
    }
    return {};
}

bool LooksChecked(SwitchLook look) { return look != SwitchLook::Off; }

// The id means nothing without the kind, and the As functions cast without checking, so each one
// is called only under its own case.
PageRect PlaceOf(const PageControl& control) {
    switch (control.kind) {
    case K::Switch: return SwitchPlace(control.AsSwitch());
    case K::Edit: return EditAt(control.AsEdit()).place;
    case K::Button: return ButtonAt(control.AsButton()).place;
    }
    return {};
}

// Going back adds the length less one instead of subtracting 1, which keeps the sum from going
// negative before the remainder. With 41 controls, back from 5 is 45 % 41 = 4, back from 0 is 40,
// and forward from 40 is 41 % 41 = 0.
int NextInTabRound(std::optional<int> from, bool backwards) {
    // An index outside the table counts as nowhere, so the result is a valid index whatever comes
    // in.
    if (!from || *from < 0 || *from >= roundLength) return backwards ? roundLength - 1 : 0;
    return (*from + (backwards ? roundLength - 1 : 1)) % roundLength;
}

// Only names the action and changes nothing itself. The focus matters for Space alone; the other
// keys give the same answer wherever the focus is.
PageKeyAction DecideKey(PageKey key, std::optional<PageControlKind> focused) {
    switch (key) {
    case PageKey::Tab: return PageKeyAction::NextControl;
    case PageKey::ShiftTab: return PageKeyAction::PreviousControl;
    case PageKey::Enter: return PageKeyAction::Save;
    case PageKey::Escape: return PageKeyAction::Close;
    case PageKey::Space:
        // An empty optional equals no kind, so with nothing focused both tests fail and Space does
        // nothing.
        if (focused == K::Switch) return PageKeyAction::Toggle;
        if (focused == K::Button) return PageKeyAction::Press;
        return PageKeyAction::None;
    case PageKey::Other: break;
    }
    return PageKeyAction::None;
}

namespace {

// Moves each side out by the margin, so the size grows by twice that: left 10 and width 12 with
// margin 2 become 8 and 16.
PageRect around(const PageRect& r, int margin) {
    return {r.left - margin, r.top - margin, r.width + 2 * margin, r.height + 2 * margin};
}

}  // namespace

// The weekday switches stand 3 pixels apart: a checked switch's rings stay
// within one pixel of it (window colour on its edge, text colour outside),
// so neighbours' rings never meet. The focus lies over them, drawn last.
std::vector<PageRing> PageRings(const std::array<SwitchLook, PageSwitchCount>& switches, std::optional<int> focus,
                                bool keyboardCues, bool highContrast) {
    std::vector<PageRing> rings;
    // Drops an index outside the table before it is used to look up readingOrder below. The
    // parameter is a copy, so the caller's focus stays as it was.
    if (focus && (*focus < 0 || *focus >= roundLength)) focus.reset();
    if (highContrast) {
        for (int i = 0; i < PageSwitchCount; ++i) {
            if (!LooksChecked(switches[i])) continue;
            const PageRect place = SwitchPlace(static_cast<PageSwitch>(i));
            // The list is in painting order, later rings over earlier ones. Between two checked
            // neighbours the outer rings take one pixel each of the 3 pixel gap, and one stays
            // free.
            rings.push_back({place, RingColour::Window});
            rings.push_back({around(place, 1), RingColour::WindowText});
        }
        if (focus) {
            const PageRect place = PlaceOf(readingOrder[*focus]);
            // Margins 2 and 3 make a band two pixels thick, just outside the control's own checked
            // ring at margin 1. Towards a weekday neighbour 3 pixels away, margin 3 falls on that
            // neighbour's outer ring, so the focus has to be added after the loop to stay whole.
            rings.push_back({around(place, 2), RingColour::Highlight});
            rings.push_back({around(place, 3), RingColour::Highlight});
        }
        // High contrast ends here without asking for keyboardCues, so the focus shows even before
        // the keyboard was used, and on edit boxes too.
        return rings;
    }
    // A box shows its caret; the drawn controls need the rectangle.
    if (focus && keyboardCues && readingOrder[*focus].kind != K::Edit)
        rings.push_back({around(PlaceOf(readingOrder[*focus]), 2), RingColour::Dotted});
    return rings;
}
