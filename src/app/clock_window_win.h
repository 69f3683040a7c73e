// The clock window: the colour-keyed top-level window that shows the clock
// image. It creates the program's parts and connects them, and it is the
// one place where the tick, the menu, the mouse and Windows' own messages
// arrive (HandleMessage) and are handed to the part that owns each job:
//   SettingsKeeper   the settings record, its files, start with Windows
//   ClockFace        the scene: hands, skin, info panel
//   ClockOnDesktop   the frame window, fades, drag, corners, stay on top
//   TrayIcon, PopupMenu   the notification-area icon and the menu (its
//                         commands: MenuCommands, clock_menu_win.cpp)
//   AlarmActions     sounds, chimes, the alarms and what they do
//   Tick             the per-second duties, run by the tick timer
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "alarms/alarm_actions_win.h"
#include "alarms/alarm_message_win.h"
#include "app/clock_access_win.h"
#include "app/tick.h"
#include "face/clock_face.h"
#include "face/gdi_text_rasterizer_win.h"
#include "face/skin_selection.h"
#include "gfx/text_ahead.h"
#include "platform/busy_mark.h"
#include "platform/message_pump_win.h"
#include "platform/timer_win.h"
#include "platform/visibility_watch_win.h"
#include "platform/window_win.h"
#include "settings/load_settings.h"
#include "settings/settings_keeper_win.h"
#include "settings/settings_page_host.h"
#include "settings/settings_page_win.h"
#include "window/clock_on_desktop_win.h"
#include "window/display_geometry.h"
#include "window/popup_menu_win.h"
#include "window/tray.h"
#include "window/tray_icon_win.h"

class ClockWindow : public Window,
                    public SettingsPageHost,
                    private TickDuties,
                    private SkinSelectionHost,
                    private SettingsLoadEffects,
                    private ClockOnDesktopOwner,
                    private TrayPressHost {
public:
    ClockWindow(SettingsPageWindow& settingsPage, AlarmMessageWindow& alarmMessage);
    ~ClockWindow() override;

    // The hidden window, not yet placed or sized; measures the screen.
    void Create();
    // Start-up: the screen checks, the settings, the place, the frame, the
    // clock image, the fade-in, the tick timer and its first tick, and last
    // the tray icon. A start that fails shows why and ends the program.
    void Start();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;

private:
    // The menu's commands, in the order shown (clock_menu_win.cpp).
    std::vector<MenuCommand> MenuCommands();
    void OpenMakerSite();
    void OpenHelpPage();
    void ToggleStayOnTop();
    // The menu's "Exit" and every close request: once, and one that comes
    // while start-up waits (its fade, an open menu) at start-up's end.
    void Exit();
    // The Windows session ends: all of Exit but its wait and fade, since
    // Windows may end the process as soon as the message is answered.
    void EndSession();
    // The wake timers cancelled, the tick stopped, the tray icon removed
    // and the message loop told to end.
    void FinishRun(bool fadeOut);

    void OnTick();
    // A balloon when Windows will not wake the computer for an alarm.
    void NoticeWakeReadiness();
    // Sets the tick timer for the next run (NextTickDelay).
    void ArmTickTimer();
    // The display went off or the session was locked (true), or back (false).
    void OnVisibilityChange(bool nothingToPaint);
    void OnDisplayChange();
    // Windows moved the window onto a monitor of another scale (or the
    // scale changed): both windows and the clock image at the new one.
    void OnDpiChanged(int dpi, const RECT& suggested);
    // The monitor with the largest part of the clock window.
    ScreenRect ClockMonitor() const;
    void OnTrayPress(MouseButton button);
    void OnMousePress(UINT message, LPARAM lParam);
    void EndProgram();
    // Has the first tick's panel lines drawn ahead.
    void PrepareFirstPanel();
    // The window's place goes into the settings, then the settings file is saved.
    void SavePlaceAndSettings();
    // A balloon on the tray icon the first time a save fails in this run.
    void TellSaveFailure();

    // Several of the interfaces below ask for the same thing; one method
    // serves them all.
    // TickDuties, SkinSelectionHost and SettingsPageHost
    void RedrawInfoPanel() override;
    // TickDuties and SkinSelectionHost
    void PlayClick() override;
    // SkinSelectionHost and SettingsPageHost
    void SaveSettingsAndRearmWake() override;
    // SettingsPageHost and SettingsLoadEffects
    void ApplyStartWithWindows() override;

    // TickDuties
    void UpdateTrayTooltip(uint16_t hour, uint16_t minute) override;
    void CheckAlarms(const ClockReading& reading) override;
    void CheckChimes(uint16_t hour, uint16_t minute, uint16_t second) override;
    void TurnHands(const HandAngles& angles, bool showSecondHand) override;
    void ShowHands(bool showSecondHand) override;
    void HideTaskbarButton() override;
    void SetTimerInterval(unsigned milliseconds) override;

    // SkinSelectionHost
    uint8_t& SkinIndex() override { return settings_.Record().skinIndex; }
    void ApplySkin() override;

    // SettingsLoadEffects
    void ApplyStayOnTop(bool on) override;
    bool StartsWithWindows() const override { return settings_.StartsWithWindows(); }
    bool IsOnAMonitor(int32_t left, int32_t top) const override;

    // SettingsPageHost
    ClockSettings& Settings() override { return settings_.Record(); }
    void PageAccepted() override { NoticeWakeReadiness(); }
    void AlarmSwitched() override;
    void SaveAlarmPaths() override;
    void SetSecondHandVisible(bool visible) override;
    void SmoothMotionSwitched() override;

    // ClockOnDesktopOwner
    const Bitmap32* ClockImage() override { return face_.Image(); }
    bool PageOrAlarmVisible() override;
    void OpenMenuAt(ScreenPoint place) override;

    // TrayPressHost
    void RestoreClockWindow() override;

    SettingsPageWindow& settingsPage_;
    AlarmMessageWindow& alarmMessage_;

    enum class RunState { Starting, Running, Ending };
    RunState state_ = RunState::Starting;
    bool exitAsked_ = false;  // during start-up

    int32_t screenWidth_ = 0;
    int32_t screenHeight_ = 0;
    std::wstring programFolder_;  // ends in a backslash
    // Every size and place of the clock at the scale it is shown at.
    DisplayGeometry geometry_ = GeometryAt(DisplayScale{});

    BusyMark busy_;
    WindowsMessagePump pump_;
    SettingsKeeper settings_;
    GdiTextRasterizer screenText_;
    TextAhead text_{screenText_};
    ClockFace face_{text_};
    WheelNotches wheel_;
    ClockOnDesktop desktop_{*this, busy_, pump_, settings_.Record().windowLeft, settings_.Record().windowTop};
    TrayIcon tray_;
    TrayTooltip trayTooltip_;
    PopupMenu menu_;
    AlarmActions alarms_{settings_.Record(), alarmMessage_, [this] { SavePlaceAndSettings(); },
                         [this] { return ClockMonitor(); }};
    Tick tick_{busy_};
    Timer tickTimer_{1, FirstTickInterval};
    // Once, a while after start-up: the power library is not loaded before
    // the clock stands.
    Timer readinessTimer_{2, 3000};
    VisibilityWatch visibility_;
    ClockAccess access_;  // what screen readers read: the name and the time
};
