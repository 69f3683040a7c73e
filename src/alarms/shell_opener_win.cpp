#include "alarms/shell_opener_win.h"

#include <objbase.h>

#include <system_error>
#include <thread>

#include "alarms/power_actions_win.h"

namespace {

// Posted to the opener's own window; wParam is the ShellOpenPurpose.
constexpr UINT ShellOpenFailedMessage = WM_APP + 0x520;

// The shell wants an apartment of its own on every thread that calls it.
void openInOrder(HWND owner, HWND reportWindow, const std::vector<ShellOpenRequest>& opens) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    for (const ShellOpenRequest& open : opens)
        if (!ShellOpen(owner, open.Utf8Path))
            PostMessageW(reportWindow, ShellOpenFailedMessage, static_cast<WPARAM>(open.Purpose), 0);
    if (SUCCEEDED(com)) CoUninitialize();
}

}  // namespace

ShellOpener::ShellOpener(std::function<void(ShellOpenPurpose)> failed)
    : failed_(std::move(failed)), window_([this](UINT message, WPARAM wParam, LPARAM) {
          if (message == ShellOpenFailedMessage) failed_(static_cast<ShellOpenPurpose>(wParam));
      }) {}

void ShellOpener::Open(std::vector<ShellOpenRequest> opens) {
    try {
        std::thread(openInOrder, owner_, window_.Handle(), opens).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the opens are made here, and the tick waits for them.
        openInOrder(owner_, window_.Handle(), opens);
    }
}
