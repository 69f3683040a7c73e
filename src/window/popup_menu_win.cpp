#include "window/popup_menu_win.h"

#include "face/skins.h"
#include "platform/display_dpi_win.h"
#include "platform/high_contrast_win.h"
#include "platform/wide_text_win.h"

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
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void frame(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
}

// Drawn for 96 DPI; `px` scales each length.
void drawMark(HDC dc, const RECT& box, bool radio, COLORREF colour, const DisplayScale& scale) {
    const auto px = [&](int units) { return scale.Pixels(units); };
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    if (radio) {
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
    DeleteObject(brush);
    DeleteObject(pen);
}

void drawArrow(HDC dc, const RECT& item, COLORREF colour, const DisplayScale& scale) {
    const auto px = [&](int units) { return scale.Pixels(units); };
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    const int x = item.right - px(12);
    const int cy = (item.top + item.bottom) / 2;
    // A triangle pointing right, each column a pixel shorter at both ends.
    for (int i = 0; i < px(4); ++i) {
        MoveToEx(dc, x + i, cy - px(3) + i, nullptr);
        LineTo(dc, x + i, cy + px(4) - i);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

// The menu's own colours, or the user's system colours in high contrast.
struct MenuColours {
    COLORREF menu, column, select, selectBorder, text, selectText, checked;
};

MenuColours menuColours() {
    if (!HighContrastOn())
        return {MenuColour, IconBackColour, SelectColour, SelectBorderColour, FontColour, SelectFontColour, CheckedColour};
    const COLORREF menu = GetSysColor(COLOR_MENU);
    return {menu, menu, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_MENUTEXT), GetSysColor(COLOR_MENUTEXT),
            GetSysColor(COLOR_HIGHLIGHTTEXT), menu};
}

UINT itemOf(MenuId id) { return static_cast<UINT>(id); }

UINT skinItem(int index) { return itemOf(MenuId::SelectFirstSkin) + static_cast<UINT>(index); }

}  // namespace

std::optional<uint8_t> SkinOfMenuItem(MenuId id) {
    const UINT item = itemOf(id);
    if (item < skinItem(0) || item >= skinItem(SkinCount)) return std::nullopt;
    return static_cast<uint8_t>(item - skinItem(0));
}

PopupMenu::PopupMenu() {
    UseScale(DisplayScale{});
    background_ = CreateSolidBrush(MenuColour);
    menu_ = CreatePopupMenu();
    skins_ = CreatePopupMenu();
    for (int i = 0; i < SkinCount; ++i)
        AppendItem(skins_, static_cast<MenuId>(skinItem(i)), Widen(Skins[i].caption).c_str(), Mark::Radio);
    corners_ = CreatePopupMenu();
    AppendItem(corners_, MenuId::MoveToTopRight, L"Top-Right", Mark::None);
    AppendItem(corners_, MenuId::MoveToBottomRight, L"Bottom-Right", Mark::None);
    AppendItem(corners_, MenuId::MoveToTopLeft, L"Top-Left", Mark::None);
    AppendItem(corners_, MenuId::MoveToBottomLeft, L"Bottom-Left", Mark::None);

    AppendItem(menu_, MenuId::ShowSettingsPage, L"Settings page", Mark::None);
    AppendItem(menu_, MenuId::None, L"Select skin", Mark::None, skins_);
    AppendItem(menu_, MenuId::OpenMakerSite, L"Quillfen site", Mark::None);
    AppendItem(menu_, MenuId::None, L"Position", Mark::None, corners_);
    AppendItem(menu_, MenuId::ToggleStayOnTop, L"Stay on top", Mark::Check);
    AppendItem(menu_, MenuId::OpenHelpPage, L"Help file", Mark::None);
    AppendItem(menu_, MenuId::Exit, L"Exit", Mark::None);

    MENUINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIM_BACKGROUND | MIM_APPLYTOSUBMENUS;
    info.hbrBack = background_;
    SetMenuInfo(menu_, &info);
}

PopupMenu::~PopupMenu() {
    DestroyMenu(menu_);  // and its submenus
    DeleteObject(background_);
    DeleteObject(font_);
}

void PopupMenu::AppendItem(HMENU menu, MenuId id, const wchar_t* caption, Mark mark, HMENU submenu) {
    items_.push_back(std::make_unique<Item>(Item{caption, mark, submenu != nullptr}));
    InsertItem(menu, GetMenuItemCount(menu), id, *items_.back(), submenu);
}

void PopupMenu::InsertItem(HMENU menu, int position, MenuId id, const Item& item, HMENU submenu) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    // The caption is kept as the item's text too, although the item is
    // drawn by the program: screen readers read menus by their texts.
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA | MIIM_STRING | (submenu ? MIIM_SUBMENU : 0u);
    info.fType = MFT_OWNERDRAW | (item.mark == Mark::Radio ? MFT_RADIOCHECK : 0u);
    info.dwTypeData = const_cast<wchar_t*>(item.caption.c_str());
    info.wID = itemOf(id);
    info.hSubMenu = submenu;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(&item);
    InsertMenuItemW(menu, static_cast<UINT>(position), TRUE, &info);
}

void PopupMenu::SetLeadingItems(const std::vector<LeadingItem>& items) {
    for (const auto& [id, item] : leading_) DeleteMenu(menu_, itemOf(id), MF_BYCOMMAND);
    leading_.clear();
    for (const LeadingItem& wanted : items) {
        leading_.emplace_back(wanted.id, std::make_unique<Item>(Item{wanted.caption, Mark::None, false}));
        InsertItem(menu_, static_cast<int>(leading_.size()) - 1, wanted.id, *leading_.back().second, nullptr);
    }
}

void PopupMenu::UseScale(DisplayScale scale) {
    if (font_ && scale == scale_) return;
    scale_ = scale;
    if (font_) DeleteObject(font_);
    font_ = CreateFontW(-px(11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    // Windows keeps an owner-drawn item's size until the item changes; a
    // type set again makes it ask once more.
    for (HMENU menu : {menu_, skins_, corners_}) {
        if (!menu) continue;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE;
            if (GetMenuItemInfoW(menu, i, TRUE, &info)) SetMenuItemInfoW(menu, i, TRUE, &info);
        }
    }
}

void PopupMenu::CheckSkin(uint8_t index) {
    CheckMenuRadioItem(skins_, skinItem(0), skinItem(SkinCount - 1), skinItem(ShownSkin(index)), MF_BYCOMMAND);
}

void PopupMenu::CheckStayOnTop(bool on) {
    CheckMenuItem(menu_, itemOf(MenuId::ToggleStayOnTop), MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

MenuId PopupMenu::TrackAt(HWND owner, POINT place) {
    // The menu closes on a click elsewhere only when its owner is in the foreground.
    SetForegroundWindow(owner);
    UseScale(DisplayScale(MonitorDpi({place.x, place.y, place.x + 1, place.y + 1})));
    MENUINFO ground{};  // the menu's margins, around the items
    ground.cbSize = sizeof(ground);
    ground.fMask = MIM_BACKGROUND | MIM_APPLYTOSUBMENUS;
    ground.hbrBack = HighContrastOn() ? GetSysColorBrush(COLOR_MENU) : background_;
    SetMenuInfo(menu_, &ground);
    const auto command = static_cast<MenuId>(TrackPopupMenuEx(
        menu_, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, place.x, place.y, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    return command;
}

bool PopupMenu::MeasureItem(MEASUREITEMSTRUCT& m) {
    if (m.CtlType != ODT_MENU || !m.itemData) return false;
    const Item& item = *reinterpret_cast<const Item*>(m.itemData);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font_);
    SIZE text{};
    GetTextExtentPoint32W(dc, item.caption.c_str(), static_cast<int>(item.caption.size()), &text);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    m.itemWidth = static_cast<UINT>(px(ColumnWidth + TextGap + RightSpace) + text.cx);
    const int height = metrics.tmHeight + px(9);
    m.itemHeight = static_cast<UINT>(height > px(22) ? height : px(22));
    return true;
}

bool PopupMenu::DrawItem(const DRAWITEMSTRUCT& d) {
    if (d.CtlType != ODT_MENU || !d.itemData) return false;
    const Item& item = *reinterpret_cast<const Item*>(d.itemData);
    HDC dc = d.hDC;
    const RECT r = d.rcItem;
    const bool selected = (d.itemState & ODS_SELECTED) != 0;
    const bool checked = (d.itemState & ODS_CHECKED) != 0;

    const MenuColours colours = menuColours();
    fill(dc, r, colours.menu);
    const int column = px(ColumnWidth), icon = px(IconWidth);
    fill(dc, {r.left, r.top, r.left + column, r.bottom}, colours.column);
    if (selected) {
        fill(dc, r, colours.select);
        frame(dc, r, colours.selectBorder);
    }
    const COLORREF textColour = selected ? colours.selectText : colours.text;
    if (checked && item.mark != Mark::None) {
        const int top = (r.top + r.bottom - icon) / 2;
        const RECT box{r.left + (column - icon) / 2, top, r.left + (column + icon) / 2, top + icon};
        fill(dc, box, colours.checked);
        frame(dc, box, colours.selectBorder);
        drawMark(dc, box, item.mark == Mark::Radio, textColour, scale_);
    }
    HGDIOBJ oldFont = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColour);
    RECT text{r.left + px(ColumnWidth + TextGap), r.top, r.right - px(RightSpace), r.bottom};
    DrawTextW(dc, item.caption.c_str(), static_cast<int>(item.caption.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    if (item.submenu) {
        drawArrow(dc, r, textColour, scale_);
        // Keeps the system from drawing its own arrow over ours.
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    return true;
}
