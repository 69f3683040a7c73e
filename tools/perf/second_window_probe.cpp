// The least a colour-keyed layered window of the clock's size costs when it
// repaints a hands-sized area once a second and wakes only then: its timer
// is set, at every run, for just after the next second of the wall clock
// turns. make perf counts the context switches of the clock against it.
#include <windows.h>

namespace {

constexpr UINT_PTR TimerId = 1;
constexpr unsigned AfterTheSecond = 10;                // milliseconds past the turn
constexpr RECT Area{40, 60, 290, 400};                 // about the hands' old and new boxes
constexpr int AreaWidth = Area.right - Area.left;
constexpr int AreaHeight = Area.bottom - Area.top;

HDC pictures[2];
int frame;
WORD lastSecond = 60;

void ArmForTheNextSecond(HWND window) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    SetTimer(window, TimerId, 1000 - now.wMilliseconds + AfterTheSecond, nullptr);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER: {
        SYSTEMTIME now;
        GetLocalTime(&now);
        if (now.wSecond != lastSecond) {
            lastSecond = now.wSecond;
            ++frame;
            InvalidateRect(window, &Area, FALSE);
        }
        ArmForTheNextSecond(window);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        BitBlt(dc, Area.left, Area.top, AreaWidth, AreaHeight, pictures[frame & 1], 0, 0, SRCCOPY);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"second";
    windowClass.hbrBackground = CreateSolidBrush(RGB(255, 0, 255));
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(WS_EX_LAYERED, L"second", L"second", WS_POPUP, 400, 200, 334, 494, nullptr,
                                  nullptr, instance, nullptr);
    SetLayeredWindowAttributes(window, RGB(255, 0, 255), 0, LWA_COLORKEY);
    ShowWindow(window, SW_SHOWNOACTIVATE);

    HDC screen = GetDC(window);
    for (int i = 0; i < 2; ++i) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), AreaWidth, -AreaHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        auto* pixels = static_cast<DWORD*>(bits);
        for (int y = 0; y < AreaHeight; ++y)
            for (int x = 0; x < AreaWidth; ++x) pixels[y * AreaWidth + x] = (x + y + i * 7) % 13 ? 0x303030 : 0xc0c0c0;
        pictures[i] = CreateCompatibleDC(screen);
        SelectObject(pictures[i], bitmap);
    }
    ReleaseDC(window, screen);

    ArmForTheNextSecond(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
