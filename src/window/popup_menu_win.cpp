/*
 * Turns a tree of commands into a native popup menu whose items the program draws itself. OpenAt
 * picks the scale and font, builds the menu through Append and then blocks while it is tracked;
 * during that time the owner window's measure and draw messages are to reach MeasureItem and
 * DrawItem. Menu items carry a pointer to their command, not a copy, so the caller's commands must
 * stay alive and unmoved until the call returns. Measuring and drawing share scale_, font_ and the
 * same unscaled lengths, which keeps the measured width in step with the painted layout.
 */
#include "window/popup_menu_win.h"

#include "platform/display_dpi_win.h"
#include "platform/high_contrast_win.h"

namespace {

constexpr COLORREF FontColour = RGB(0x37, 0x37, 0x37);
constexpr COLORREF MenuColour = RGB(0xF0, 0xF0, 0xF0);
constexpr COLORREF IconBackColour = RGB(0xBE, 0xBD, 0xB8);
constexpr COLORREF SelectColour = RGB(0xD1, 0xEE, 0xF1);
constexpr COLORREF SelectBorderColour = RGB(0x40, 0x41, 0x42);
constexpr COLORREF SelectFontColour = RGB(0x18, 0x38, 0x67);
constexpr COLORREF CheckedColour = RGB(0xF0, 0xF0, 0xF0);
constexpr int IconWidth = 16;
constexpr int ColumnWidth = IconWidth + 8;  // the check-mark column
constexpr int TextGap = 8;                  // column to caption
constexpr int RightSpace = 20;              // room for the submenu arrow

void fill(HDC dc, const RECT& r, COLORREF colour) {
    const GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &r, brush.Get());
}

void frame(HDC dc, const RECT& r, COLORREF colour) {
    const GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FrameRect(dc, &r, brush.Get());
}

// Drawn for 96 DPI; `px` scales each length.
void drawMark(HDC dc, const RECT& box, bool radio, COLORREF colour, const DisplayScale& scale) {
    const auto px = [&](int units) { return scale.Pixels(units); };
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    const GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    // The old objects go back in before pen and brush leave scope, because GDI does not delete a
    // pen or brush that is still selected.
    HGDIOBJ oldPen = SelectObject(dc, pen.Get());
    HGDIOBJ oldBrush = SelectObject(dc, brush.Get());
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    if (radio) {
        // Ellipse leaves out the right and bottom edges, so -3 and +4 give a circle 7 pixels wide
        // centred on cx, cy at 96 DPI.
        Ellipse(dc, cx - px(3), cy - px(3), cx + px(4), cy + px(4));
    } else {
        // A tick two pixels thick (at 96 DPI).
        for (int dy = 0; dy < px(2); ++dy) {
            MoveToEx(dc, cx - px(4), cy - px(1) + dy, nullptr);
            LineTo(dc, cx - px(1), cy + px(2) + dy);
            LineTo(dc, cx + px(5), cy - px(4) + dy);
        }
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}

void drawArrow(HDC dc, const RECT& item, COLORREF colour, const DisplayScale& scale) {
    const auto px = [&](int units) { return scale.Pixels(units); };
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    HGDIOBJ old = SelectObject(dc, pen.Get());
    const int x = item.right - px(12);
    const int cy = (item.top + item.bottom) / 2;
    // A triangle pointing right, each column a pixel shorter at both ends.
    for (int i = 0; i < px(4); ++i) {
        // LineTo stops short of its end point: at 96 DPI the four columns are 7, 5, 3 and 1 pixels
        // tall.
        MoveToEx(dc, x + i, cy - px(3) + i, nullptr);
        LineTo(dc, x + i, cy + px(4) - i);
    }
    SelectObject(dc, old);
}

// The menu's own colours, or the user's system colours in high contrast.
struct MenuColours {
    COLORREF menu, column, select, selectBorder, text, selectText, checked;
};

// Asked at each DrawItem, so a switch of contrast mode shows at the next paint. In high contrast
// the column and the mark's box take the menu colour and so blend in.
MenuColours menuColours() {
    if (!HighContrastOn())
        return {MenuColour, IconBackColour, SelectColour, SelectBorderColour, FontColour, SelectFontColour, CheckedColour};
    const COLORREF menu = GetSysColor(COLOR_MENU);
    return {menu, menu, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_MENUTEXT), GetSysColor(COLOR_MENUTEXT),
            GetSysColor(COLOR_HIGHLIGHTTEXT), menu};
}

}  // namespace

PopupMenu::PopupMenu() : background_(CreateSolidBrush(MenuColour)) { UseScale(DisplayScale{}); }

// Calls itself for submenus, depth first, with one chosenById for the whole tree. With A, a
// submenu holding B and C, then D, the ids are A 1, B 2, C 3, D 4; the submenu's own item gets
// none.
void PopupMenu::Append(HMENU menu, const MenuCommand& command, std::vector<const MenuCommand*>& chosenById) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    // The caption is kept as the item's text too, although the item is
    // drawn by the program: screen readers read menus by their texts.
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_DATA | MIIM_STRING;
    info.fType = MFT_OWNERDRAW | (command.mark == MenuMark::Radio ? MFT_RADIOCHECK : 0u);
    info.fState = command.marked ? MFS_CHECKED : MFS_UNCHECKED;
    info.dwTypeData = const_cast<wchar_t*>(command.caption.c_str());
    info.dwItemData = reinterpret_cast<ULONG_PTR>(&command);
    MenuHandle submenu;
    if (command.submenu.empty()) {
        chosenById.push_back(&command);
        info.fMask |= MIIM_ID;
        info.wID = static_cast<UINT>(chosenById.size());  // 0 stays "nothing chosen"
    } else {
        submenu.Reset(CreatePopupMenu());
        for (const MenuCommand& inner : command.submenu) Append(submenu.Get(), inner, chosenById);
        info.fMask |= MIIM_SUBMENU;
        info.hSubMenu = submenu.Get();
    }
    // An inserted submenu belongs to its parent menu and is destroyed with it, so the handle gives
    // it up; after a failed insert the handle keeps it.
    if (InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info)) submenu.Release();
}

void PopupMenu::UseScale(DisplayScale scale) {
    if (font_ && scale == scale_) return;
    scale_ = scale;
    // scale_ has to be set first because px reads it. A negative height asks for the character
    // height, without internal leading.
    font_.Reset(CreateFontW(-px(11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif"));
}

void PopupMenu::OpenAt(HWND owner, POINT place, const std::vector<MenuCommand>& commands) {
    // Built at each opening, so the items measure themselves at this scale.
    UseScale(DisplayScale(MonitorDpi({place.x, place.y, place.x + 1, place.y + 1})));
    const MenuHandle menu(CreatePopupMenu());
    std::vector<const MenuCommand*> chosenById;
    for (const MenuCommand& command : commands) Append(menu.Get(), command, chosenById);
    MENUINFO ground{};  // the menu's margins, around the items
    ground.cbSize = sizeof(ground);
    // The setting reaches the submenus attached by now, so this comes after the Append loop.
    ground.fMask = MIM_BACKGROUND | MIM_APPLYTOSUBMENUS;
    ground.hbrBack = HighContrastOn() ? GetSysColorBrush(COLOR_MENU) : background_.Get();
    SetMenuInfo(menu.Get(), &ground);

    // The menu closes on a click elsewhere only when its owner is in the foreground.
    SetForegroundWindow(owner);
    // Blocks until the menu closes. TPM_RETURNCMD gives back the chosen id in place of a
    // WM_COMMAND message, and 0 when nothing was chosen.
    const UINT chosen = static_cast<UINT>(TrackPopupMenuEx(
        menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, place.x, place.y, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    // Id 1 is place 0. The action runs only after tracking has ended, and an empty one is skipped.
    if (chosen > 0 && chosen <= chosenById.size() && chosenById[chosen - 1]->action) chosenById[chosen - 1]->action();
}

bool PopupMenu::MeasureItem(MEASUREITEMSTRUCT& m) {
    if (m.CtlType != ODT_MENU || !m.itemData) return false;
    const MenuCommand& item = *reinterpret_cast<const MenuCommand*>(m.itemData);
    const ScreenDc dc(GetDC(nullptr));
    HGDIOBJ old = SelectObject(dc.Get(), font_.Get());
    SIZE text{};
    GetTextExtentPoint32W(dc.Get(), item.caption.c_str(), static_cast<int>(item.caption.size()), &text);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);
    SelectObject(dc.Get(), old);
    // 24 + 8 + 20 = 52 units plus the caption: 60 pixels of text make 112 at 96 DPI.
    m.itemWidth = static_cast<UINT>(px(ColumnWidth + TextGap + RightSpace) + text.cx);
    const int height = metrics.tmHeight + px(9);
    // At 96 DPI a font 13 high gives 13 + 9 = 22, the minimum; one 16 high gives 25.
    m.itemHeight = static_cast<UINT>(height > px(22) ? height : px(22));
    return true;
}

bool PopupMenu::DrawItem(const DRAWITEMSTRUCT& d) {
    if (d.CtlType != ODT_MENU || !d.itemData) return false;
    const MenuCommand& item = *reinterpret_cast<const MenuCommand*>(d.itemData);
    HDC dc = d.hDC;
    const RECT r = d.rcItem;
    const bool selected = (d.itemState & ODS_SELECTED) != 0;
    const bool checked = (d.itemState & ODS_CHECKED) != 0;

    const MenuColours colours = menuColours();
    // Painted back to front: the selection covers the check-mark column too, and mark and caption
    // go on top.
    fill(dc, r, colours.menu);
    const int column = px(ColumnWidth), icon = px(IconWidth);
    fill(dc, {r.left, r.top, r.left + column, r.bottom}, colours.column);
    if (selected) {
        fill(dc, r, colours.select);
        frame(dc, r, colours.selectBorder);
    }
    const COLORREF textColour = selected ? colours.selectText : colours.text;
    if (checked && item.mark != MenuMark::None) {
        // In an item 22 high at 96 DPI the 16-pixel box sits 3 below the top and 4 in from the
        // left of the 24-pixel column.
        const int top = (r.top + r.bottom - icon) / 2;
        const RECT box{r.left + (column - icon) / 2, top, r.left + (column + icon) / 2, top + icon};
        fill(dc, box, colours.checked);
        frame(dc, box, colours.selectBorder);
        drawMark(dc, box, item.mark == MenuMark::Radio, textColour, scale_);
    }
    HGDIOBJ oldFont = SelectObject(dc, font_.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColour);
    RECT text{r.left + px(ColumnWidth + TextGap), r.top, r.right - px(RightSpace), r.bottom};
    DrawTextW(dc, item.caption.c_str(), static_cast<int>(item.caption.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    if (!item.submenu.empty()) {
        drawArrow(dc, r, textColour, scale_);
        // Keeps the system from drawing its own arrow over ours.
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    return true;
}
