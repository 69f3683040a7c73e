// The settings page as the keyboard and a screen reader meet it: every
// control in reading order with its name and role, whether a switch reads
// as checked, the tab round, and what a key does on the focused control.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "settings/settings_page_layout.h"

enum class PageControlKind : uint8_t { Switch, Edit, Button };

// What a screen reader calls a control: a check box, a text box, a push button.
enum class AccessRole : uint8_t { CheckButton, Text, PushButton };

struct PageControl {
    PageControlKind kind;
    uint8_t id;  // a PageSwitch, PageEdit or PageButton, by kind
    std::string_view name;

    PageSwitch AsSwitch() const { return static_cast<PageSwitch>(id); }
    PageEdit AsEdit() const { return static_cast<PageEdit>(id); }
    PageButton AsButton() const { return static_cast<PageButton>(id); }
};

// Every switch, edit box and button, column by column from the top, OK
// last: the keyboard's tab round and a screen reader's list. The parking
// box is not in it: it only holds the keyboard while nothing is focused.
std::span<const PageControl> PageReadingOrder();

// The place in the reading order, or nothing for the parking box.
std::optional<int> ReadingIndexOf(PageSwitch control);
std::optional<int> ReadingIndexOf(PageEdit control);
std::optional<int> ReadingIndexOf(PageButton control);

AccessRole RoleOf(PageControlKind kind);
// The default action's name: "Toggle" for a switch, "Press" for a button,
// none for a box.
std::string_view DefaultActionOf(PageControlKind kind);
// A switch reads as checked when it shows anything but the ring.
bool LooksChecked(SwitchLook look);
// The place in the page's own coordinates at 96 DPI.
PageRect PlaceOf(const PageControl& control);

// The control Tab (or Shift+Tab) moves to from this one; from nowhere (the
// parking box) Tab starts the round and Shift+Tab ends it.
int NextInTabRound(std::optional<int> from, bool backwards);

enum class PageKey : uint8_t { Tab, ShiftTab, Space, Enter, Escape, Other };
enum class PageKeyAction : uint8_t { None, NextControl, PreviousControl, Toggle, Press, Save, Close };

// What a key does with this control focused (nothing: the parking box).
// Space in a box is typing; Enter is the OK button from anywhere, as a
// dialog's default button; Esc closes without saving from anywhere.
PageKeyAction DecideKey(PageKey key, std::optional<PageControlKind> focused);

// The rings drawn over the page's artwork: the dotted focus rectangle once
// the keyboard was used, and in high contrast a ring in system colours
// around each checked switch and around the focused control, so that what
// the artwork's colours tell is told in the user's colours too.
enum class RingColour : uint8_t { Dotted, Window, WindowText, Highlight };
struct PageRing {
    PageRect place;  // in the page's units at 96 DPI, one pixel wide
    RingColour colour;
};
std::vector<PageRing> PageRings(const std::array<SwitchLook, PageSwitchCount>& switches, std::optional<int> focus,
                                bool keyboardCues, bool highContrast);
