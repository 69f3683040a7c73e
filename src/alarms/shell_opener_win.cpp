#include "alarms/shell_opener_win.h"

#include <objbase.h>

#include "alarms/power_actions_win.h"

namespace {

// Posted to the opener's own window; wParam is the ShellOpenPurpose.
constexpr UINT ShellOpenFailedMessage = WM_APP + 0x520;

// Long enough for a program to be started on a busy machine, short enough
// that an open hanging on a network share does not cancel the alarm's
// stand-by or power-off.
constexpr unsigned OpensBeforePowerChangeMilliseconds = 5000;

// The shell wants an apartment of its own on every thread that calls it.
void openInOrder(HWND owner, HWND reportWindow, const std::vector<ShellOpenRequest>& opens) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    for (const ShellOpenRequest& open : opens)
        if (!ShellOpen(owner, open.utf8Path))
            PostMessageW(reportWindow, ShellOpenFailedMessage, static_cast<WPARAM>(open.purpose), 0);
    if (SUCCEEDED(com)) CoUninitialize();
}

}  // namespace

ShellOpener::ShellOpener(std::function<void(ShellOpenPurpose)> failed)
    : failed_(std::move(failed)), window_([this](UINT message, WPARAM wParam, LPARAM) {
          if (message == ShellOpenFailedMessage) failed_(static_cast<ShellOpenPurpose>(wParam));
      }) {}

void ShellOpener::Open(std::vector<ShellOpenRequest> opens) {
    threads_.Start([owner = owner_, reportWindow = window_.Handle(), opens = std::move(opens)] {
        openInOrder(owner, reportWindow, opens);
    });
}

void ShellOpener::WaitUntilMade(MessagePump& pump) {
    threads_.WaitForAll(OpensBeforePowerChangeMilliseconds, pump);
}
