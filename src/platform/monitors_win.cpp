/*
 * Collects monitor rectangles through a system callback that fills the caller's vector, and
 * converts Win32 rectangles to ScreenRect.
 */
#include "platform/monitors_win.h"

namespace {

ScreenRect screenRectOf(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    // TRUE goes on to the next monitor, so one that cannot be queried is merely left out.
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    // The list is the local vector of Monitors, still alive because EnumDisplayMonitors makes its
    // callbacks before it returns.
    auto& monitors = *reinterpret_cast<std::vector<ScreenRect>*>(list);
    // The primary first: it decides where nothing else does.
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        monitors.insert(monitors.begin(), screenRectOf(info.rcMonitor));
    else
        monitors.push_back(screenRectOf(info.rcMonitor));
    return TRUE;
}

}  // namespace

std::vector<ScreenRect> Monitors() {
    std::vector<ScreenRect> monitors;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&monitors));
    if (monitors.empty()) monitors.push_back({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    return monitors;
}

ScreenRect WindowBounds(HWND window) {
    // Zeroed so that a failed GetWindowRect yields an empty rectangle and not random numbers.
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return screenRectOf(bounds);
}
