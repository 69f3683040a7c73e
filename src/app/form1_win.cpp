#include "app/form1_win.h"

#include "app/placement.h"
#include "platform/wide_text_win.h"
#include "settings/data_folder_win.h"

namespace {

constexpr COLORREF ColorKey = RGB(255, 0, 255);  // clFuchsia: see-through
constexpr int ClockImageLeft = 22;
constexpr int ClockImageTop = 19;
constexpr int ClockImageWidth = 286;
constexpr int ClockImageHeight = 449;

std::wstring exePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

TForm1::TForm1() : AutoRunner1(runKey_, Narrow(exePath())) {}

TForm1::~TForm1() = default;

void TForm1::Create() {
    CreateForm({.className = L"TForm1",
                .caption = L"Orlimo",
                .style = WS_POPUP,
                .exStyle = WS_EX_LAYERED,
                .bounds = {0, 0, InitialWindowWidth, InitialWindowHeight}});
    FormCreate();
}

void TForm1::FormCreate() {
    busy_ = false;
    Dragging = false;
    SetLayeredWindowAttributes(Handle(), ColorKey, 0, LWA_COLORKEY);

    ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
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

    SetBounds(StartEdge(settings_.WindowLeft, InitialWindowWidth, ScreenWidth),
              StartEdge(settings_.WindowTop, InitialWindowHeight, ScreenHeight),
              InitialWindowWidth, InitialWindowHeight);
    ProcessMessages();

    const std::wstring path = exePath();
    ProgramFolder = path.substr(0, path.find_last_of(L'\\') + 1);
    FirstTick = true;

    Show();
    ProcessMessages();
}

void TForm1::EndQuietly() { TerminateApplication(); }

void TForm1::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    SetWindowPos(Handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::SavePlace() {
    RECT bounds;
    GetWindowRect(Handle(), &bounds);
    settings_.WindowLeft = bounds.left;
    settings_.WindowTop = bounds.top;
    p016();
}

void TForm1::p016() {
    if (store_) store_->p016(settings_);
}

void TForm1::Exit1Click() {
    SavePlace();
    TerminateApplication();
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:  // WMclose: every close request is the menu's "Exit"
        Exit1Click();
        return 0;
    default:
        return Form::HandleMessage(message, wParam, lParam);
    }
}

void TForm1::Paint(HDC dc, const RECT& client) {
    HBRUSH key = CreateSolidBrush(ColorKey);
    FillRect(dc, &client, key);
    DeleteObject(key);
    // The clock image's own bitmap: opaque black.
    const RECT clockImage{ClockImageLeft, ClockImageTop, ClockImageLeft + ClockImageWidth,
                          ClockImageTop + ClockImageHeight};
    FillRect(dc, &clockImage, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void TForm1::ApplyAutoRun() { AutoRunner1.SetAutoRun(settings_.AutoRun != 0); }

void TForm1::ApplyStayOnTop(bool on) {
    SetWindowPos(Handle(), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The skin menu arrives with the face; until then there are no marks to set.
void TForm1::UpdateSkinMarks() {}
