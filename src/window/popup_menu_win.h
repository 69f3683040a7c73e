// The popup menu: every command of the program, opened from the tray icon or
// by a right press on the clock. Drawn by its owner in a flat look: light
// face, a grey column for the check marks, a pale blue frame on the item
// under the pointer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/display_scale.h"

// The menu's commands. The skins' items follow SelectFirstSkin, one per skin.
enum class MenuId : UINT {
    None = 0,  // the menu closed without a choice
    ShowSettingsPage = 100,
    SelectFirstSkin = 110,
    OpenMakerSite = 130,
    MoveToTopRight = 140,
    MoveToBottomRight,
    MoveToTopLeft,
    MoveToBottomLeft,
    ToggleStayOnTop = 150,
    OpenHelpPage = 160,
    Exit = 170,
    CancelRecurrentSnooze = 180,  // shown only while that alarm is snoozed
    CancelOneTimeSnooze,
};

// The skin a skin item selects; nothing for the other commands.
std::optional<uint8_t> SkinOfMenuItem(MenuId id);

class PopupMenu {
public:
    PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    ~PopupMenu();

    // The radio mark on skin `index`'s item.
    void CheckSkin(uint8_t index);
    void CheckStayOnTop(bool on);

    // Items shown above all others until set again (the pending snoozes'
    // "Cancel snooze"); none by default.
    struct LeadingItem {
        MenuId id;
        std::wstring caption;
    };
    void SetLeadingItems(const std::vector<LeadingItem>& items);

    // Opens at a screen point with `owner` in the foreground, at the scale
    // of the monitor there, and returns the chosen command. Measuring and
    // drawing arrive at `owner` meanwhile: pass them to MeasureItem and
    // DrawItem.
    MenuId TrackAt(HWND owner, POINT place);
    bool MeasureItem(MEASUREITEMSTRUCT& item);
    bool DrawItem(const DRAWITEMSTRUCT& item);

private:
    enum class Mark { None, Check, Radio };
    struct Item {
        std::wstring caption;
        Mark mark = Mark::None;
        bool submenu = false;
    };
    void AppendItem(HMENU menu, MenuId id, const wchar_t* caption, Mark mark, HMENU submenu = nullptr);
    void InsertItem(HMENU menu, int position, MenuId id, const Item& item, HMENU submenu);
    // The font for the scale, and every item measured again.
    void UseScale(DisplayScale scale);
    int px(int units) const { return scale_.Pixels(units); }

    HMENU menu_ = nullptr;
    HMENU skins_ = nullptr;
    HMENU corners_ = nullptr;
    DisplayScale scale_;
    HFONT font_ = nullptr;
    HBRUSH background_ = nullptr;
    std::vector<std::unique_ptr<Item>> items_;
    std::vector<std::pair<MenuId, std::unique_ptr<Item>>> leading_;
};
