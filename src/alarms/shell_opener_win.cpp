#include "alarms/shell_opener_win.h"

#include <objbase.h>
#include <shellapi.h>

#include <string>
#include <string_view>

#include "platform/wide_text_win.h"

namespace {

// Posted to the opener's own window; wParam is the ShellOpenPurpose.
constexpr UINT ShellOpenFailedMessage = WM_APP + 0x520;

// Long enough for a program to be started on a busy machine, short enough
// that an open hanging on a network share does not cancel the alarm's
// stand-by or power-off.
constexpr unsigned OpensBeforePowerChangeMilliseconds = 5000;

// The whole UTF-8 text as one file name, no parameters, no quoting added,
// with the file's default action; the shell shows no error window. False
// when the shell could not open it (missing, no program for its type). May
// take as long as a network's time-out, so it runs on a thread of its own.
bool openWithShell(HWND owner, std::string_view utf8Path) {
    const std::wstring file = Widen(utf8Path);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // No error window for a failed open; and the call finishes its work
    // before it returns, since the thread that asks may end right after.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.hwnd = owner;
    info.lpVerb = nullptr;  // the file type's default action
    info.lpFile = file.c_str();
    info.lpParameters = nullptr;
    info.lpDirectory = nullptr;
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) != FALSE;
}

// The shell wants an apartment of its own on every thread that calls it.
void openInOrder(HWND owner, HWND reportWindow, const std::vector<ShellOpenRequest>& opens) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    for (const ShellOpenRequest& open : opens)
        if (!openWithShell(owner, open.utf8Path))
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
