// The DPI queries, each found at run time in the system's libraries.
#include "platform/display_dpi_win.h"

#include "platform/owned_handle_win.h"
#include "platform/system_function_win.h"

namespace {

using DpiForWindow = UINT(WINAPI*)(HWND);
using DpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using MetricsForDpi = int(WINAPI*)(int, UINT);

constexpr int BaseDpi = 96;
constexpr int EffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

// The fallback of both DPI queries: the whole screen's value, or 96 when there is no device
// context or it reports nothing usable.
int screenDpi() {
    int dpi = 0;
    if (const ScreenDc screen(GetDC(nullptr)); screen) dpi = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    return dpi > 0 ? dpi : BaseDpi;
}

}  // namespace

int WindowDpi(HWND window) {
    // Static, so the lookup happens at the first call only; a missing function is remembered too.
    static const auto forWindow = SystemFunction<DpiForWindow>(L"user32.dll", "GetDpiForWindow");
    // A missing function, a null window and a failed query all end as 0, which selects the
    // screen's DPI.
    const UINT dpi = forWindow && window ? forWindow(window) : 0;
    return dpi > 0 ? static_cast<int>(dpi) : screenDpi();
}

int MonitorDpi(const ScreenRect& area) {
    static const auto forMonitor = SystemFunction<DpiForMonitor>(L"shcore.dll", "GetDpiForMonitor");
    const RECT r{area.left, area.top, area.right, area.bottom};
    UINT x = 0, y = 0;
    // Windows reports equal horizontal and vertical effective DPI, so y alone is enough.
    if (forMonitor && SUCCEEDED(forMonitor(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), EffectiveDpi, &x, &y)) &&
        y > 0)
        return static_cast<int>(y);
    return screenDpi();
}

int SystemMetricAt(int index, int dpi) {
    static const auto forDpi = SystemFunction<MetricsForDpi>(L"user32.dll", "GetSystemMetricsForDpi");
    // Without the function the dpi argument has no effect.
    return forDpi ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}
