// The alarm message window: a small picture near the lower right corner of
// the screen with the alarm time on it. Created hidden at start-up, shown
// only by a ringing alarm, hidden by a click on its picture or a choice of
// its popup menu (snooze or dismiss the alarms it shows).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "alarms/alarm_message.h"
#include "alarms/alarm_scheduler.h"
#include "platform/accessible_object_win.h"
#include "platform/owned_handle_win.h"
#include "platform/screen_rect.h"
#include "platform/window_win.h"

class AlarmMessageWindow : public Window, private AccessibleContent {
public:
    AlarmMessageWindow() = default;
    ~AlarmMessageWindow() override;

    // Creates the hidden window with its picture and the time's font.
    void Create();

    // Places the window on this monitor as it is at this moment, at that
    // monitor's scale, shows the time at opacity 0 and starts the fade from
    // the beginning. The alarm joins those the message shows until it is
    // hidden.
    void ShowAlarmMessage(AlarmKind alarm, uint8_t hour, uint8_t minute, const ScreenRect& monitor);

    // Called after a choice of the popup menu has hidden the window, with
    // the alarms the message showed.
    using ChoiceHandler = std::function<void(MessageChoice, const std::vector<AlarmKind>&)>;
    void SetChoiceHandler(ChoiceHandler handler) { choiceHandler_ = std::move(handler); }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;

private:
    void OnFadeTimer();
    void OnLeftButtonDown(POINT at);
    void OnLeftButtonUp(POINT at);
    void OnPictureClick();
    // The popup menu at a screen point, or below the time for the keyboard.
    void OnContextMenu(POINT at, bool fromKeyboard);
    void HideMessage();
    void SetOpacity(uint8_t alpha);
    // The picture and the font for the scale of this DPI.
    void ApplyScale(int dpi);
    void BringToFront();

    // Screen readers and the keyboard (alarm_message_access_win.cpp): an
    // alert named by the time, announced when it appears; Enter, Space and
    // Esc hide it as a click does.
    std::optional<LRESULT> HandleAccessMessage(UINT message, WPARAM wParam, LPARAM lParam);
    AccessibleItem AccessibleItemOf(int child) const override;
    int AccessibleFocus() const override;
    bool DoAccessibleAction(int child) override;
    bool TakeAccessibleFocus(int child) override;

    DisplayScale scale_;
    MessageLayout layout_ = AlarmMessageLayout(scale_);
    GdiObject<HBITMAP> picture_;  // the window's size
    GdiObject<HFONT> timeFont_;
    std::wstring timeText_ = L"00:00";
    MessageFade fade_;
    bool pressedOnPicture_ = false;
    std::vector<AlarmKind> alarmsShown_;
    ChoiceHandler choiceHandler_;
    AccessibleObjectOwner accessible_;
};
