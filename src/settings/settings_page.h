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
    virtual void ShowSwitch(PageSwitch control, SwitchLook look) = 0;
    // Texts are UTF-8.
    virtual void SetEditText(PageEdit control, std::string_view text) = 0;
    virtual std::string EditText(PageEdit control) const = 0;
    // Gives the keyboard focus to a box; the page may not be on the screen yet.
    virtual void FocusEdit(PageEdit control) = 0;
    // The open-file dialog: the chosen full path, or nothing when cancelled.
    virtual std::optional<std::string> ChooseFile(FileChooser chooser) = 0;
    virtual void HidePage() = 0;
};

class SettingsPage {
public:
    SettingsPage(SettingsPageHost& host, SettingsPageView& view) : host_(host), view_(view) {}

    // Fills every control from the settings and parks the keyboard off the page.
    void Fill();

    // Any mouse button pressed on a switch: toggles its field at once.
    void ToggleSwitch(PageSwitch control);

    // A click on a picture button: one of the commands below, or an action word.
    void ClickButton(PageButton control);

    // A confirmed choice goes into its field at once, not only at the save.
    void ChooseRecurrentProgram();
    void ChooseRecurrentSound();
    void ChooseOneTimeSound();
    void ChooseOneTimeProgram();
    // Takes the typed texts into the settings, writes both files and hides the page.
    void Save();

private:
    uint8_t& FieldOf(PageSwitch control);
    SwitchLook LookOf(PageSwitch control);
    void ChooseInto(FileChooser chooser, std::string& field, PageEdit box);

    SettingsPageHost& host_;
    SettingsPageView& view_;
};
