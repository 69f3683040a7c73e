// The popup menu: opened from the tray icon or by a right press on the clock,
// from a table of commands its owner builds. Drawn by its owner in a flat
// look: light face, a grey column for the check marks, a pale blue frame on
// the item under the pointer.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "gfx/display_scale.h"
#include "platform/owned_handle_win.h"

enum class MenuMark { None, Check, Radio };

// One item of the menu: what it says, its mark, and what choosing it does
// or the submenu it opens.
struct MenuCommand {
    std::wstring caption;
    std::function<void()> action;  // none for a submenu
    MenuMark mark = MenuMark::None;
    bool marked = false;  // the check or radio mark shown
    std::vector<MenuCommand> submenu;
};

inline MenuCommand MenuItem(std::wstring caption, std::function<void()> action) {
    return {std::move(caption), std::move(action), MenuMark::None, false, {}};
}
inline MenuCommand MarkedMenuItem(std::wstring caption, MenuMark mark, bool marked, std::function<void()> action) {
    return {std::move(caption), std::move(action), mark, marked, {}};
}
inline MenuCommand Submenu(std::wstring caption, std::vector<MenuCommand> items) {
    return {std::move(caption), {}, MenuMark::None, false, std::move(items)};
}

class PopupMenu {
public:
    PopupMenu();

    // Shows `commands` at a screen point with `owner` in the foreground, at
    // the scale of the monitor there, and once the menu has closed runs the
    // chosen command, if any. Measuring and drawing arrive at `owner`
    // meanwhile: pass them to MeasureItem and DrawItem.
    void OpenAt(HWND owner, POINT place, const std::vector<MenuCommand>& commands);
    bool MeasureItem(MEASUREITEMSTRUCT& item);
    bool DrawItem(const DRAWITEMSTRUCT& item);

private:
    // Adds `command` to `menu`; a command that acts gets the next id, its
    // place in `chosenById`.
    static void Append(HMENU menu, const MenuCommand& command, std::vector<const MenuCommand*>& chosenById);
    void UseScale(DisplayScale scale);
    int px(int units) const { return scale_.Pixels(units); }

    DisplayScale scale_;
    GdiObject<HFONT> font_;
    GdiObject<HBRUSH> background_;
};
