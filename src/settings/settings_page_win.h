// The settings page window: one picture with the switches and the flat
// buttons drawn into it, and borderless edit boxes laid over it. What the
// controls do is SettingsPage's; this class shows it and feeds it the mouse.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/accessible_object_win.h"
#include "platform/owned_handle_win.h"
#include "platform/window_win.h"
#include "settings/flat_buttons.h"
#include "settings/page_access.h"
#include "settings/settings_page.h"
#include "settings/settings_page_image.h"

class SettingsPageWindow : public Window, private SettingsPageView, private AccessibleContent {
public:
    SettingsPageWindow();
    ~SettingsPageWindow() override;

    // The main window, whose settings the page edits.
    void Attach(SettingsPageHost& host);
    // Creates the hidden page with its edit boxes and tooltips, and shows it
    // when it was asked for before.
    void Create();
    // The menu's "Settings page": shows and fills the page at the scale of
    // the monitor it opens on, or only brings it to the front when it is
    // open already. The page is made last in start-up, but the menu can
    // open inside it (a right press on the frame during the fade-in): a
    // page asked for before it exists opens once it is made.
    void ShowPage();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;

private:
    // SettingsPageView
    void ShowSwitch(PageSwitch control, SwitchLook look) override;
    void SetEditText(PageEdit control, std::string_view text) override;
    std::string EditText(PageEdit control) const override;
    void FocusEdit(PageEdit control) override;
    std::optional<std::string> ChooseFile(FileChooser chooser) override;
    void HidePage() override;

    void OnCreate();
    // The page turning visible: fresh buttons and every control filled.
    void OnShow();
    void OnMouseDown(int x, int y, bool left);
    void OnMouseMove(int x, int y);
    void OnLeftButtonUp(int x, int y);
    void CreateEdits();
    void CreateTooltips();
    // Size, controls, edit font, tooltips and pictures at the scale of this DPI.
    void ApplyScale(int dpi);
    PageRect placeOf(PageRect units) const { return PagePlaceAt(units, scale_); }
    void PlaceOnFirstShow();
    void BringToFront();
    void RepaintButtons();
    void RepaintArea(const PageRect& area);
    HWND edit(PageEdit control) const { return edits_[static_cast<int>(control)]; }
    // The keyboard and screen readers (settings_page_access_win.cpp).
    // A message only they handle, or nothing.
    std::optional<LRESULT> HandleAccessMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A key on the page or in a box; false when it is the box's to type.
    bool OnKey(WPARAM key);
    void MoveFocus(int index);
    void OnEditFocused(HWND box);
    LRESULT AnswerEditObject(HWND box, WPARAM wParam, LPARAM lParam);
    void RunControl(int index);
    void ShowKeyboardCues();
    void OnSwitchShown(PageSwitch control);
    void RepaintFocus();
    void RepaintAround(const PageRect& units);
    void DrawRings(HDC dc);
    RECT ScreenPlaceOf(int index) const;
    std::optional<PageControlKind> FocusedKind() const;
    // AccessibleContent: child i + 1 is the control at i in PageReadingOrder.
    int AccessibleChildCount() const override;
    AccessibleItem AccessibleItemOf(int child) const override;
    int AccessibleFocus() const override;
    int AccessibleChildAt(POINT screen) const override;
    bool DoAccessibleAction(int child) override;
    bool TakeAccessibleFocus(int child) override;
    static LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    SettingsPageHost* host_ = nullptr;
    DisplayScale scale_;
    std::unique_ptr<SettingsPage> page_;
    std::optional<PagePictures> pictures_;
    PageLook look_;
    FlatButtons buttons_;
    Bitmap32 canvas_;
    bool canvasStale_ = true;
    std::array<HWND, PageEditCount> edits_{};
    std::array<WNDPROC, PageEditCount> editProcs_{};
    std::array<std::wstring, FileChooserCount> lastChoices_;  // each chooser opens on its last choice
    HWND tooltips_ = nullptr;
    GdiObject<HFONT> editFont_;
    GdiObject<HBRUSH> editBrush_;
    HWND lastFocus_ = nullptr;
    bool placed_ = false;
    bool askedBeforeCreated_ = false;
    bool trackingLeave_ = false;
    std::optional<int> focus_;  // in PageReadingOrder; nothing while the parking box holds the keyboard
    bool keyboardCues_ = false;   // the focus rectangle, shown once the keyboard was used
    AccessibleObjectOwner accessible_;
    std::array<AccessibleChildView, PageEditCount> editViews_;
    std::array<AccessibleObjectOwner, PageEditCount> editObjects_;
};
