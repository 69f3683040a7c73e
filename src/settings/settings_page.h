// What the settings page does, apart from the window that shows it: filling
// the controls from the settings, the switches that act at once, the file
// choosers, the action words and the save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_page_host.h"
#include "settings/settings_page_layout.h"

// The window side: shows what the page decides and reports what the user typed.
class SettingsPageView {
public:
    virtual ~SettingsPageView() = default;
    virtual void ShowSwitch(PageSwitch control, PagePicture picture) = 0;
    // Texts are UTF-8.
    virtual void SetEditText(PageEdit control, std::string_view text) = 0;
    virtual std::string EditText(PageEdit control) const = 0;
    // Gives the keyboard focus to a box; the page may not be on the screen yet.
    virtual void FocusEdit(PageEdit control) = 0;
    // The open-file dialog: the chosen full path, or nothing when cancelled.
    virtual std::optional<std::string> ChooseFile(PageDialog dialog) = 0;
    virtual void HidePage() = 0;
};

class SettingsPage {
public:
    SettingsPage(SettingsPageHost& host, SettingsPageView& view) : host_(host), view_(view) {}

    // Fills every control from the settings and gives Edit2 the focus.
    void FormShow();

    // Any mouse button pressed on a switch: toggles its field at once.
    void SwitchMouseDown(PageSwitch control);

    // A click on a picture button.
    void ButtonClick(PageButton control);

    // The choosers, the action words and the save.
    void LbSpeedButton1Click();
    void LbSpeedButton2Click();
    void LbSpeedButton3Click();
    void LbSpeedButton4Click();
    void LbSpeedButton5Click();

private:
    uint8_t& fieldOf(PageSwitch control);
    PagePicture lookOf(PageSwitch control);
    void chooseInto(PageDialog dialog, std::string& field, PageEdit box);

    SettingsPageHost& host_;
    SettingsPageView& view_;
};
