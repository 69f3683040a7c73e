// Start-up: the display checks, the data folder and the settings, the
// window's place, the frame window, the clock image and its scene, the
// fade-in, and last the tick.
#include "app/form1_win.h"

#include "app/clock_image_win.h"
#include "app/placement.h"
#include "platform/program_path_win.h"
#include "settings/data_folder_win.h"
#include "window/fades.h"

void ClockWindow::EndQuietly() { TerminateApplication(); }

void ClockWindow::FormCreate() {
    busy_.Clear();
    Dragging = false;
    SetLayeredWindowAttributes(Handle(), ColorKey, 0, LWA_COLORKEY);

    ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    alarms_.RecurrentFired = false;
    alarms_.OneTimeFired = false;
    chimeMarks_ = {};
    settings_.TellHours = 1;

    if (HDC dc = GetDC(Handle())) {
        const int bitsPerPixel = GetDeviceCaps(dc, BITSPIXEL);
        ReleaseDC(Handle(), dc);
        if (bitsPerPixel < 16) {
            ShowErrorBox(Handle(), L"Minimum color quality is 16 bits per pixel!");
            return EndQuietly();
        }
    }
    if (ScreenWidth < 800 || ScreenHeight < 500) {
        ShowErrorBox(Handle(), L"Minimum video mode required is 800x500!");
        return EndQuietly();
    }
    const auto dataFolder = PrepareDataFolder();
    if (!dataFolder) {
        ShowErrorBox(Handle(), L"Please run Orlimo under Windows XP or Vista!");
        return EndQuietly();
    }
    dataFiles_ = std::make_unique<DataFolderFilesWin>(*dataFolder);
    store_ = std::make_unique<SettingsStore>(*dataFiles_, codePage_);

    if (HDC screen = GetDC(nullptr)) {
        ScreenPixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }

    LoadSettings(settings_, ScreenWidth, ScreenHeight, *store_, *this);
    store_->ReadAlarmPaths(settings_);

    SetWindowPos(Handle(), nullptr, StartEdge(settings_.WindowLeft, InitialWindowWidth, ScreenWidth),
                 StartEdge(settings_.WindowTop, InitialWindowHeight, ScreenHeight),
                 InitialWindowWidth, InitialWindowHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    ProcessMessages();

    const std::wstring exe = ExecutablePath();
    ProgramFolder = exe.substr(0, exe.find_last_of(L'\\') + 1);
    tick_.FirstTick = true;

    if (!CreateFrameWindow()) return EndQuietly();

    CreateClockImage();
    if (scene_) scene_->BuildScene(settings_.SkinIndex);
    ProcessMessages();

    ShowFrameBitmap(0);
    FadeInClock(*this, 200);
    ProcessMessages();

    // The icon comes once the clock stands: a start that ends quietly
    // leaves nothing behind, not even for a moment in the tray.
    AddTrayIcon();
    Timer1.SetEnabled(true);
}
