// Whether anyone can see the screen: Windows tells a window when the
// display goes off or on (a power setting notification) and when the
// session is locked or unlocked. While either keeps the screen dark, a
// clock has nothing to paint. Both registrations are found at run time;
// where one is missing, or the system never sends it, the screen counts
// as seen.
#pragma once

#include <windows.h>

#include <optional>

class VisibilityWatch {
public:
    VisibilityWatch() = default;
    VisibilityWatch(const VisibilityWatch&) = delete;
    VisibilityWatch& operator=(const VisibilityWatch&) = delete;
    ~VisibilityWatch() { Stop(); }

    // Asks for both notifications to `window`.
    void Start(HWND window);
    void Stop();

    // A message to the window that changed whether there is nothing to
    // paint: the new answer; any other message: nothing.
    std::optional<bool> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool NothingToPaint() const { return displayOff_ || locked_; }

private:
    HWND window_ = nullptr;
    HPOWERNOTIFY display_ = nullptr;
    bool session_ = false;
    bool displayOff_ = false;
    bool locked_ = false;
};
