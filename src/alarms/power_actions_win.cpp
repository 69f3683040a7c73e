/*
 * Carries out the two power changes through functions that Windows exports. Suspending uses an
 * address found at run time: SuspendMachine asks a SuspendEntry, which asks SystemProcFinder,
 * which passes the names on to the free FindLibraryProc. Shutting down uses no lookup of this
 * kind; it adjusts the process token and then calls ExitWindowsEx.
 */
#include "alarms/power_actions_win.h"

#include <string>

#include "platform/owned_handle_win.h"
#include "platform/system_function_win.h"
#include "platform/wide_text_win.h"

namespace {

class SystemProcFinder : public LibraryProcFinder {
public:
    ProcAddress FindLibraryProc(std::string_view libraryName, std::string_view procName) override {
        // The leading :: picks the free function; without it the name would mean this method,
        // which would call itself without end.
        return ::FindLibraryProc(libraryName, procName);
    }
};

using SetSuspendStateProc = BOOLEAN(WINAPI*)(BOOLEAN, BOOLEAN, BOOLEAN);

// A true flag goes over as a byte with all bits set.
BOOLEAN suspendFlag(bool on) { return on ? static_cast<BOOLEAN>(0xFF) : static_cast<BOOLEAN>(0); }

}  // namespace

ProcAddress FindLibraryProc(std::string_view libraryName, std::string_view procName) {
    // Through void(*)(): the one function pointer type every other converts to cleanly.
    return SystemFunction<ProcAddress>(Widen(libraryName).c_str(), std::string(procName).c_str());
}

bool SuspendMachine(bool hibernate, bool forceCritical, bool disableWakeEvent) {
    // Both statics outlast the call, so an address found once serves later calls. entry keeps a
    // reference to finder, so finder has to be declared first.
    static SystemProcFinder finder;
    static SuspendEntry entry(finder);
    const ProcAddress address = entry.Get();
    if (!address) return false;
    const auto setSuspendState = reinterpret_cast<SetSuspendStateProc>(address);
    return setSuspendState(suspendFlag(hibernate), suspendFlag(forceCritical),
                           suspendFlag(disableWakeEvent)) != 0;
}

bool ShutDownMachine(UINT flags) {
    HANDLE opened = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &opened)) {
        const KernelHandle token(opened);
        TOKEN_PRIVILEGES privileges{};
        // A privilege is known by name, but the token wants its LUID, which Windows assigns anew
        // at each start.
        if (LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) {
            privileges.PrivilegeCount = 1;
            privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
            TOKEN_PRIVILEGES previous{};
            DWORD returnedLength = 0;
            AdjustTokenPrivileges(token.Get(), FALSE, &privileges, sizeof(privileges), &previous,
                                  &returnedLength);
        }
    }
    // Asked for even when the privilege could not be enabled.
    return ExitWindowsEx(flags, 0) != 0;
}
