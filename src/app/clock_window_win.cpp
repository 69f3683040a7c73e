#include "app/clock_window_win.h"

#include <windowsx.h>

#include "platform/dib_win.h"
#include "platform/display_dpi_win.h"
#include "platform/local_clock_win.h"
#include "platform/message_loop_win.h"
#include "platform/monitors_win.h"
#include "platform/owned_handle_win.h"
#include "platform/program_path_win.h"
#include "platform/wide_text_win.h"
#include "platform/window_class_names.h"
#include "window/application_window_win.h"
#include "window/composite.h"
#include "window/dpi_change.h"
#include "window/monitor_placement.h"
#include "window/taskbar_button_win.h"

namespace {

// Presses on the tray icon arrive as this message, the mouse message in lParam.
constexpr UINT TrayCallbackMessage = WM_APP + 1;

MouseButton buttonOf(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN: return MouseButton::Left;
    case WM_MBUTTONDOWN: return MouseButton::Middle;
    default: return MouseButton::Right;
    }
}

}  // namespace

ClockWindow::ClockWindow(SettingsPageWindow& settingsPage, AlarmMessageWindow& alarmMessage)
    : settingsPage_(settingsPage), alarmMessage_(alarmMessage) {}

ClockWindow::~ClockWindow() = default;

void ClockWindow::Create() {
    CreateTopLevel({.className = ClockWindowClass,
                    .caption = L"Orlimo",
                    .style = WS_POPUP,
                    .exStyle = WS_EX_LAYERED,
                    .bounds = {0, 0, InitialWindowWidth, InitialWindowHeight},
                    .buffered = false});
    tickTimer_.Attach(Handle());
    readinessTimer_.Attach(Handle());
    desktop_.Attach(Handle());
    PassCloseRequestsTo(Handle());
    alarms_.SetOwner(Handle());
    screenWidth_ = GetSystemMetrics(SM_CXSCREEN);
    screenHeight_ = GetSystemMetrics(SM_CYSCREEN);
    const std::wstring exe = ExecutablePath();
    programFolder_ = exe.substr(0, exe.find_last_of(L'\\') + 1);
}

void ClockWindow::Start() {
    SetLayeredWindowAttributes(Handle(), ToColourRef(KeyColour), 0, LWA_COLORKEY);
    if (HDC dc = GetDC(Handle())) {
        const int bitsPerPixel = GetDeviceCaps(dc, BITSPIXEL);
        ReleaseDC(Handle(), dc);
        if (bitsPerPixel < 16) {
            ShowErrorBox(Handle(), L"Minimum color quality is 16 bits per pixel!");
            return EndProgram();
        }
    }
    if (screenWidth_ < 800 || screenHeight_ < 500) {
        ShowErrorBox(Handle(), L"Minimum video mode required is 800x500!");
        return EndProgram();
    }
    if (!settings_.OpenDataFolder()) {
        ShowErrorBox(Handle(), L"Please run Orlimo under Windows XP or Vista!");
        return EndProgram();
    }
    settings_.Load(screenWidth_, screenHeight_, *this);
    alarms_.ScheduleWake();

    // The scale of the monitor where the clock was left (the stored place
    // is in that monitor's pixels), then the place for the clock at that size.
    const ClockSettings& s = settings_.Record();
    geometry_ = GeometryAt(DisplayScale(MonitorDpi({s.windowLeft, s.windowTop, s.windowLeft + InitialWindowWidth,
                                                    s.windowTop + InitialWindowHeight})));
    face_.SetDisplayScale(geometry_.scale);
    // The default place centres the clock at 100 %; at another scale it is
    // centred at its own size.
    ScreenPoint stored{s.windowLeft, s.windowTop};
    if (stored == ScreenPoint{CentredOffset(screenWidth_, InitialWindowWidth),
                              CentredOffset(screenHeight_, InitialWindowHeight)})
        stored = {CentredOffset(screenWidth_, geometry_.windowWidth),
                  CentredOffset(screenHeight_, geometry_.windowHeight)};
    const ScreenPoint place = StartPlace(Monitors(), stored, geometry_.windowWidth, geometry_.windowHeight);
    SetWindowPos(Handle(), nullptr, place.x, place.y, geometry_.windowWidth, geometry_.windowHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ProcessMessages();

    if (!desktop_.CreateFrame(programFolder_, geometry_)) return EndProgram();

    face_.Load(s.skinIndex, [this](const IntRect& dirty) {
        const IntRect& image = geometry_.clockImage;
        const RECT area{image.left + dirty.left, image.top + dirty.top, image.left + dirty.right,
                        image.top + dirty.bottom};
        InvalidateRect(Handle(), &area, FALSE);
    });
    ProcessMessages();

    // The first panel's lines are drawn on a thread of their own once the
    // fade is under way, not beside its set-up: the screen font's first use
    // takes a while under Wine.
    desktop_.FadeIn([this] { PrepareFirstPanel(); });
    ProcessMessages();

    tick_.Start();
    tickTimer_.SetEnabled(true);
    // The first tick runs at once rather than a timer interval after the
    // fade: the clock is not whole on the screen until its hands are.
    OnTick();
    // The icon comes once the clock stands: a start that ends quietly
    // leaves nothing behind, not even for a moment in the tray. The shell
    // takes a while to take it, so it comes after the first tick's hands.
    tray_.Add(Handle(), TrayCallbackMessage);
    TellSaveFailure();  // the start-up load's save
    readinessTimer_.SetEnabled(true);
    visibility_.Start(Handle());
    state_ = RunState::Running;
    if (exitAsked_) Exit();
}

void ClockWindow::EndProgram() { TerminateApplication(); }

void ClockWindow::PrepareFirstPanel() {
    const ClockReading now = ReadLocalClock();
    auto [lines, font] = face_.PanelToDraw(settings_.Record(), PanelDateOf(now), now.hour);
    std::vector<std::string> texts;
    for (const PanelLine& line : lines) texts.push_back(line.text);
    text_.Prepare(std::move(texts), font);
}

LRESULT ClockWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETOBJECT:
        if (LRESULT object = access_.Answer(Handle(), wParam, lParam)) return object;
        break;
    case WM_TIMER:
        if (wParam == tickTimer_.Id()) OnTick();
        if (wParam == readinessTimer_.Id()) {
            readinessTimer_.SetEnabled(false);
            NoticeWakeReadiness();
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
        OnMousePress(message, lParam);
        return 0;
    case WM_MOUSEMOVE:
        desktop_.MouseMoved();
        return 0;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
        desktop_.MouseReleased();
        return 0;
    case WM_CANCELMODE:
        desktop_.CaptureLost();
        break;
    case WM_MOUSEWHEEL:
        wheel_.Add(*this, pump_, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case TrayCallbackMessage:
        switch (static_cast<UINT>(lParam)) {
        case WM_LBUTTONDOWN: OnTrayPress(MouseButton::Left); break;
        case WM_MBUTTONDOWN: OnTrayPress(MouseButton::Middle); break;
        case WM_RBUTTONDOWN: OnTrayPress(MouseButton::Right); break;
        default: break;
        }
        return 0;
    case WM_MEASUREITEM:
        if (menu_.MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return TRUE;
        break;
    case WM_DRAWITEM:
        if (menu_.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
        break;
    case WM_CLOSE:  // every close request is the menu's "Exit"
        Exit();
        return 0;
    case WM_DISPLAYCHANGE:
        OnDisplayChange();
        break;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_POWERBROADCAST:
        if (const auto nothingToPaint = visibility_.OnMessage(message, wParam, lParam))
            OnVisibilityChange(*nothingToPaint);
        alarms_.OnPowerBroadcast(wParam);
        return TRUE;
    case WM_WTSSESSION_CHANGE:
        if (const auto nothingToPaint = visibility_.OnMessage(message, wParam, lParam))
            OnVisibilityChange(*nothingToPaint);
        return 0;
    case WM_TIMECHANGE:
        alarms_.ScheduleWake();
        ArmTickTimer();  // the next run follows the new time
        return 0;
    case WM_SETTINGCHANGE:  // among others, a new time zone
        alarms_.ScheduleWake();
        break;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // Log-off or shut-down ends the program without a close request.
        // (The alarm's own power-off saves before it asks.)
        if (wParam) EndSession();
        return 0;
    default:
        if (message == TrayIcon::TaskbarCreatedMessage()) {
            tray_.AddAgain();
            return 0;
        }
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

// Each pixel is drawn once, the see-through colour only around the clock
// image, so the window paints straight to the screen without flicker.
void ClockWindow::Paint(HDC dc, const RECT& client) {
    const IntRect& place = geometry_.clockImage;
    const RECT image{place.left, place.top, place.right, place.bottom};
    const RECT around[] = {{client.left, client.top, client.right, image.top},
                           {client.left, image.bottom, client.right, client.bottom},
                           {client.left, image.top, image.left, image.bottom},
                           {image.right, image.top, client.right, image.bottom}};
    const Bitmap32* picture = face_.Image();
    const GdiObject<HBRUSH> seeThrough(CreateSolidBrush(ToColourRef(KeyColour)));
    for (const RECT& strip : around)
        if (strip.right > strip.left && strip.bottom > strip.top) FillRect(dc, &strip, seeThrough.Get());
    if (!picture) FillRect(dc, &image, seeThrough.Get());
    if (picture) PaintBitmap(dc, *picture, image.left, image.top);
}

void ClockWindow::OnTick() {
    try {
        tick_.Run(ReadLocalClock(), settings_.Record(), *this);
    } catch (const std::exception&) {
        // A failed duty must not stop the clock; the busy mark is already clear.
    }
    ArmTickTimer();
}

// Re-armed after every run, from a reading taken after the run's work, so
// the time the duties took does not move the next run past its second.
// The busy mark is held here only by a drag or a tray press the tick skipped.
// The steady cadence of smooth motion runs on by itself: setting it again
// on each of its 16 runs a second would cost a call to the system each time.
void ClockWindow::ArmTickTimer() {
    const TickPace pace{.smoothMotion = SmoothMotionOn(settings_.Record()),
                        .nothingToPaint = tick_.NothingToPaint(),
                        .firstTickPending = tick_.FirstTickPending(),
                        .held = busy_.Held()};
    // Smooth motion's runs take no second reading of the clock for this.
    const std::optional<unsigned> paced = PacedTickDelay(pace);
    if (paced == TickInterval && tickTimer_.Interval() == TickInterval) return;
    tickTimer_.SetCoalescableInterval(paced ? *paced : NextTickDelay(ReadLocalClock(), pace));
}

// Dark: the tick slows to what its unseen duties need. Seen again: the
// current time is painted at once.
void ClockWindow::OnVisibilityChange(bool nothingToPaint) {
    tick_.SetNothingToPaint(nothingToPaint);
    if (nothingToPaint) ArmTickTimer();
    else OnTick();
}

void ClockWindow::OnMousePress(UINT message, LPARAM lParam) {
    desktop_.PressOnClockWindow(buttonOf(message), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

void ClockWindow::OnTrayPress(MouseButton button) {
    if (!RestoreFromTray(busy_, pump_, *this)) return;
    if (button == MouseButton::Right) {
        POINT pointer{};
        GetCursorPos(&pointer);
        OpenMenuAt({pointer.x, pointer.y});
    }
}

void ClockWindow::OpenMenuAt(ScreenPoint place) { menu_.OpenAt(Handle(), {place.x, place.y}, MenuCommands()); }

void ClockWindow::NoticeWakeReadiness() {
    if (const auto notice = alarms_.CheckWakeReadiness())
        tray_.ShowWarning(Widen(notice->title), Widen(notice->text));
}

void ClockWindow::Exit() {
    // taskkill and the like send a close request to each of the program's
    // windows; those that arrive during the wait and fade below find it ending.
    if (state_ == RunState::Starting) exitAsked_ = true;
    if (state_ != RunState::Running) return;
    state_ = RunState::Ending;
    SavePlaceAndSettings();
    FinishRun(true);
}

void ClockWindow::EndSession() {
    if (state_ == RunState::Ending) return;  // saved already
    SavePlaceAndSettings();
    if (state_ == RunState::Starting) {
        exitAsked_ = true;
        return;
    }
    state_ = RunState::Ending;
    FinishRun(false);
}

void ClockWindow::FinishRun(bool fadeOut) {
    alarms_.CancelWake();  // a clock that has ended wakes nothing
    visibility_.Stop();
    tickTimer_.SetEnabled(false);
    if (fadeOut) {
        ::PumpWait(120, pump_);
        desktop_.FadeOut();
    }
    // While the loop still runs: this class never sees its window's WM_DESTROY.
    tray_.Remove();
    TerminateApplication();
}

// A monitor unplugged or made smaller may leave the clock where no one can
// see it; it comes back onto the nearest monitor, and that place is kept.
void ClockWindow::OnDisplayChange() {
    if (const auto place = PlaceAfterMonitorChange(Monitors(), WindowBounds(Handle()))) {
        desktop_.MoveTo(*place);
        SavePlaceAndSettings();
    }
}

void ClockWindow::OnDpiChanged(int dpi, const RECT& suggested) {
    const DpiChangePlan plan =
        PlanDpiChange(geometry_.scale, dpi, {suggested.left, suggested.top, suggested.right, suggested.bottom});
    if (plan.redraw) {
        const DisplayGeometry geometry = GeometryAt(plan.scale);
        if (!desktop_.ChangeScale(programFolder_, geometry, plan.window)) return;
        geometry_ = geometry;
        face_.SetDisplayScale(plan.scale);  // repaints the whole clock image
    } else {
        desktop_.MoveTo({plan.window.left, plan.window.top});
    }
    InvalidateRect(Handle(), nullptr, FALSE);
}

ScreenRect ClockWindow::ClockMonitor() const {
    const std::vector<ScreenRect> monitors = Monitors();
    return monitors[MonitorOfWindow(monitors, WindowBounds(Handle()))];
}

bool ClockWindow::IsOnAMonitor(int32_t left, int32_t top) const { return OnAMonitor(Monitors(), {left, top}); }

void ClockWindow::SavePlaceAndSettings() {
    RECT bounds;
    GetWindowRect(Handle(), &bounds);
    settings_.Record().windowLeft = bounds.left;
    settings_.Record().windowTop = bounds.top;
    SaveSettingsAndRearmWake();
}

void ClockWindow::RedrawInfoPanel() {
    face_.RedrawInfoPanel(settings_.Record(), tick_.Panel(), tick_.FirstTickPending(), ReadLocalClock().hour);
}

void ClockWindow::PlayClick() { alarms_.PlayClick(); }

void ClockWindow::SaveSettingsAndRearmWake() {
    settings_.SaveSettings();
    TellSaveFailure();
    alarms_.ScheduleWake();
}

void ClockWindow::TellSaveFailure() {
    // Told once the icon is there; a failure at exit goes with the icon.
    if (!tray_.Added() || state_ == RunState::Ending) return;
    if (const auto failure = settings_.TakeFailureToTell())
        tray_.ShowWarning(L"Orlimo", Widen(SaveFailureNotice(*failure)));
}

void ClockWindow::AlarmSwitched() { alarms_.ScheduleWake(); }

void ClockWindow::ApplyStartWithWindows() { settings_.ApplyStartWithWindows(); }

void ClockWindow::UpdateTrayTooltip(uint16_t hour, uint16_t minute) {
    if (const auto text = trayTooltip_.TextIfChanged(settings_.Record().recurrent, hour, minute))
        tray_.SetTooltip(Widen(*text));
}

void ClockWindow::CheckAlarms(const ClockReading& reading) { alarms_.CheckAlarms(reading); }

void ClockWindow::CheckChimes(uint16_t hour, uint16_t minute, uint16_t second) {
    alarms_.CheckChimes(hour, minute, second);
}

void ClockWindow::TurnHands(const HandAngles& angles, bool showSecondHand) { face_.TurnHands(angles, showSecondHand); }

void ClockWindow::ShowHands(bool showSecondHand) {
    face_.ShowHands(showSecondHand);
    // Painted now, not after the rest of the first tick: its click opens the
    // sound device, which takes a while the first time, and the clock is
    // not whole on the screen until its hands are.
    UpdateWindow(Handle());
    ShowPaintedPixels();
}

void ClockWindow::HideTaskbarButton() { RemoveTaskbarButton(Handle()); }

void ClockWindow::SetTimerInterval(unsigned milliseconds) { tickTimer_.SetInterval(milliseconds); }

void ClockWindow::ApplySkin() { face_.ApplySkin(settings_.Record().skinIndex); }

void ClockWindow::ApplyStayOnTop(bool on) { desktop_.SetStayOnTop(on); }

void ClockWindow::SaveAlarmPaths() {
    settings_.SaveAlarmPaths();
    TellSaveFailure();
}

void ClockWindow::SetSecondHandVisible(bool visible) { face_.SetSecondHandVisible(visible); }

void ClockWindow::SmoothMotionSwitched() { ArmTickTimer(); }

bool ClockWindow::PageOrAlarmVisible() { return settingsPage_.Visible() || alarmMessage_.Visible(); }

void ClockWindow::RestoreClockWindow() {
    if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
    if (!Visible()) Show();
    SetForegroundWindow(Handle());
}
