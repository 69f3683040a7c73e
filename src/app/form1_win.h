// The main clock window: owns the settings, the clock scene, the sounds and
// the alarms; runs start-up, the tick and the exit. Its duties are split
// over form_create_win.cpp, tick_duties_win.cpp and alarm_effects_win.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "alarms/alarm_scheduler.h"
#include "alarms/chimes.h"
#include "alarms/sound_bank.h"
#include "alarms/sound_failure_notice_win.h"
#include "alarms/wave_output_win.h"
#include "platform/busy_mark.h"
#include "app/tick.h"
#include "face/clock_scene.h"
#include "face/gdi_text_rasterizer_win.h"
#include "face/skin_selection.h"
#include "settings/ansi_code_page_win.h"
#include "settings/data_folder_files_win.h"
#include "platform/window_win.h"
#include "settings/run_key_win.h"
#include "platform/timer_win.h"
#include "settings/auto_runner.h"
#include "settings/clock_settings.h"
#include "settings/load_settings.h"
#include "settings/settings_page_host.h"
#include "settings/settings_store.h"
#include "window/clock_windows.h"
#include "window/drag.h"
#include "window/frame_window_win.h"
#include "window/placement_commands.h"
#include "window/popup_menu_win.h"
#include "window/tray.h"
#include "window/tray_icon_win.h"

// Only pointers to these two are kept here, so their headers are needed just where their methods
// are called.
class SettingsPageWindow;
class AlarmMessageWindow;

// The private bases are roles in which this object hands itself to its own parts: the tick, the
// drag, the fades and the alarm scheduler call back through them. Private inheritance keeps
// outside code from using those roles, while SettingsPageHost is public so that the window can be
// passed on as the page's host.
class ClockWindow : public Window,
               public SettingsPageHost,
               private SettingsLoadEffects,
               private TickDuties,
               private SkinSelectionHost,
               private AlarmEffects,
               private ClockWindows,
               private DragInput,
               private TrayPressHost,
               private FrameMouse {
public:
    // Makes no window yet. Create must follow before anything that uses Handle().
    ClockWindow();
    ~ClockWindow() override;

    // Creates the window and runs FormCreate.
    void Create();
    // The other two windows, created after this one.
    void Attach(SettingsPageWindow* settingsPage, AlarmMessageWindow* alarmWindow);

    void Exit1Click();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;

private:
    // Can end the program half-way, for instance on a screen smaller than 800x500. The store, the
    // scene and PF may then still be empty, which is why their users test them first.
    void FormCreate();
    void EndQuietly();
    // Leaves scene_ empty when the pictures cannot be loaded; Paint then shows the key colour
    // alone.
    void CreateClockImage();
    void SavePlaceAndSettings();
    void OnTimer();

    // SettingsLoadEffects
    void ApplyStartWithWindows() override;
    // Loading the settings is given this object before the frame window is created, so PF can
    // still be null here.
    void ApplyStayOnTop(bool on) override;

    // TickDuties
    void UpdateTrayTooltip(uint16_t hour, uint16_t minute) override;
    void CheckAlarms(const ClockReading& reading) override;
    void CheckChimes(uint16_t hour, uint16_t minute, uint16_t second) override;
    void TurnHands(const HandAngles& angles, bool showSecondHand) override;
    void ShowHands(bool showSecondHand) override;
    void HideTaskbarButton() override;
    void SetTimerInterval(unsigned milliseconds) override;

    // TickDuties and SkinSelectionHost
    void RedrawInfoPanel() override;
    void PlayClick() override;
    void UpdateSkinMarks() override;

    // SkinSelectionHost
    uint8_t& SkinIndex() override { return settings_.SkinIndex; }
    void SaveSettings() override;
    void ApplySkin() override;

    // AlarmEffects
    bool StartAlarmPlayer() override;
    void ShellOpen(std::string_view utf8Path) override;
    void SuspendMachine(bool hibernate) override;
    void ShutDownMachine() override;
    void ShowAlarmMessage(uint8_t hour, uint8_t minute) override;

    // The desktop window (desktop_window_win.cpp): frame, fades, drag, corners.
    bool CreateFrameWindow();
    Bitmap32 ReadOwnPixels();
    // True means the message is dealt with and result is the answer to return. False sends it on
    // to the base class.
    bool HandleDesktopMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void MouseDown(PressSource sender, MouseButton button, int x, int y);
    void CornerClick(Corner corner);
    void Stay1Click();
    void SetTopmost(HWND window, bool on);

    // ClockWindows
    Bitmap32 ComposeClockImage() override;
    void ShowInFrame(const Bitmap32& image, uint8_t alpha) override;
    void ShowFrameBitmap(uint8_t alpha) override;
    void SetMainAlpha(bool on, uint8_t value) override;
    void ShowMain(bool activate) override;
    void HideMain() override;
    void BringMainToFront() override;
    void ShowFrame() override;
    void BringFrameToFront() override;
    ScreenPoint MainPlace() override;
    ScreenPoint FramePlace() override;
    void MoveMain(ScreenPoint place) override;
    void MoveFrame(ScreenPoint place) override;
    void DispatchPending() override;
    // Inside this class the name hides the Windows function, so code that wants that one must
    // write ::Sleep.
    void Sleep(unsigned milliseconds) override;

    // DragInput (PumpWait serves TrayPressHost too)
    void PumpWait(int milliseconds) override;
    ScreenPoint Pointer() override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    bool ButtonDown(MouseButton button) override;
    bool PageOrAlarmVisible() override;
    void OpenMenuAt(ScreenPoint place) override;

    // FrameMouse: PF's presses go to the same handlers
    void FrameMouseDown(MouseButton button, int x, int y) override;
    void FrameMouseMove() override;
    void FrameMouseUp() override;
    void FrameCaptureLost() override;

    // The tray icon and the menu (tray_menu_win.cpp).
    bool HandleTrayAndMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Called near the end of FormCreate, after the fade-in and before the timer is switched on.
    void AddTrayIcon();
    void CoolTrayIcon1MouseDown(MouseButton button);
    void RestoreMainWindow() override;
    void MenuCommand(UINT command);
    void Settings1Click();
    void Quillfen1Click();
    void Helpfile1Click();

    // SettingsPageHost (settings_page_host_win.cpp); ApplyStartWithWindows, SaveSettings and RedrawInfoPanel above serve it too
    ClockSettings& Settings() override { return settings_; }
    void SaveAlarmPaths() override;
    void ShowSecondHand(bool visible) override;
    int PixelsPerInch() const override { return ScreenPixelsPerInch; }

    // alarms_ and drag_ are built from this record, so it must stay declared ahead of them:
    // members are constructed in the order they are declared and destroyed in reverse.
    ClockSettings settings_;
    // Size of the primary screen in pixels, measured in FormCreate; zero until then.
    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    // 96 is the Windows value for 100 percent scaling. It stands until FormCreate has asked the
    // screen.
    int32_t ScreenPixelsPerInch = 96;
    std::wstring ProgramFolder;  // ends in a backslash
    // Shared by tick_ and drag_, and therefore declared before both. A tick that finds it held
    // returns without doing its work.
    BusyMark busy_;
    // Handed to drag_ on construction, so it has to come first.
    bool Dragging = false;
    Tick tick_{busy_};
    // The first number is the timer's id, which HandleMessage compares with wParam to recognise
    // the tick.
    Timer Timer1{1, FirstTickInterval};

    // Must precede AutoRunner1, whose construction receives it.
    RunKeyWin runKey_;
    AutoRunner AutoRunner1;
    SystemAnsiCodePage codePage_;
    // The store is built on this object. Declared first, it is destroyed last and so outlives the
    // store.
    std::unique_ptr<DataFolderFilesWin> dataFiles_;
    std::unique_ptr<SettingsStore> store_;

    // The scene is constructed from these pictures, so they must be loaded before it and be
    // destroyed after it.
    std::optional<ScenePictures> pictures_;
    std::unique_ptr<ClockScene> scene_;  // ClockImage and its layers
    GdiTextRasterizer textRasterizer_;
    WheelNotches wheel_;

    // The output and the notice come before the sound bank, which takes both when it is
    // constructed.
    WaveOutputWin waveOutput_;
    SoundFailureNoticeWin soundNotice_;
    SoundBank soundBank_{waveOutput_, soundNotice_};
    ChimeMarks chimeMarks_;
    // Receives this object while the members below are not yet constructed, so its constructor
    // must not call back into the window.
    AlarmScheduler alarms_{settings_, *this};

    // Not owned. Both pointers stay null until Attach, which runs after Create and so after the
    // whole start-up; PageOrAlarmVisible tests them for that reason.
    SettingsPageWindow* Form2 = nullptr;
    AlarmMessageWindow* Form3 = nullptr;

    Bitmap32 FrameBitmap;             // the frame image, premultiplied
    // Set by CreateFrameWindow once the frame image has loaded.
    std::unique_ptr<FrameWindow> PF;  // the frame window under this one
    Drag drag_{busy_, Dragging, settings_.WindowLeft, settings_.WindowTop};
    // Exit1Click removes the icon explicitly before it asks the program to end.
    TrayIcon CoolTrayIcon1;
    PopupMenu PopupMenu1;
};
