// The alarm message window: a small picture near the lower right corner of
// the screen with the alarm time on it. Created hidden at start-up, shown
// only by a ringing alarm, hidden only by a click on its picture.
#pragma once

#include <cstdint>
#include <string>

#include "alarms/alarm_message.h"
#include "platform/screen_rect.h"
#include "platform/window_win.h"

class AlarmMessageWindow : public Window {
public:
    AlarmMessageWindow() = default;
    ~AlarmMessageWindow() override;

    // Creates the hidden window with its picture and the time's font.
    void Create();

    // Places the window on this monitor as it is at this moment, at that
    // monitor's scale, shows the time at opacity 0 and starts the fade from
    // the beginning.
    void ShowAlarmMessage(uint8_t hour, uint8_t minute, const ScreenRect& monitor);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;

private:
    void OnFadeTimer();
    void OnLeftButtonDown(POINT at);
    void OnLeftButtonUp(POINT at);
    void OnPictureClick();
    void SetOpacity(uint8_t alpha);
    // The picture and the font for the scale of this DPI.
    void applyScale(int dpi);
    void BringToFront();

    DisplayScale scale_;
    MessageLayout layout_ = AlarmMessageLayout(scale_);
    HBITMAP picture_ = nullptr;  // the window's size
    HFONT timeFont_ = nullptr;
    std::wstring timeText_ = L"00:00";
    MessageFade fade_;
    bool pressedOnPicture_ = false;
};
