// PopupMenu1: every command of the program, opened from the tray icon or by
// a right press on the clock. Drawn by its owner in a flat look: light
// face, a grey column for the check marks, a pale blue frame on the item
// under the pointer.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

enum MenuCommand : UINT {
    Settings1 = 100,
    FirstSkinItem = 110,  // Default1 ... Light41: skin 0 to 9
    Quillfen1 = 130,
    opRight1 = 140,
    BottomRight1,
    opLeft1,
    BottomLeft1,
    Stay1 = 150,
    Helpfile1 = 160,
    Exit1 = 170,
};

class PopupMenu {
public:
    PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    ~PopupMenu();

    // The radio mark on skin `index`'s item.
    void CheckSkin(int index);
    void CheckStayOnTop(bool on);
    bool SkinChecked(int index) const;
    bool StayOnTopChecked() const;

    // Opens at a screen point with `owner` in the foreground and returns
    // the chosen command, 0 when none. Measuring and drawing arrive at
    // `owner` meanwhile: pass them to MeasureItem and DrawItem.
    UINT TrackAt(HWND owner, POINT place);
    bool MeasureItem(MEASUREITEMSTRUCT& item);
    bool DrawItem(const DRAWITEMSTRUCT& item);

private:
    enum class Mark { None, Check, Radio };
    struct Item {
        std::wstring caption;
        Mark mark = Mark::None;
        bool submenu = false;
    };
    void append(HMENU menu, UINT id, const wchar_t* caption, Mark mark, HMENU submenu = nullptr);

    HMENU menu_ = nullptr;
    HMENU skins_ = nullptr;
    HFONT font_ = nullptr;
    HBRUSH background_ = nullptr;
    std::vector<std::unique_ptr<Item>> items_;
};
