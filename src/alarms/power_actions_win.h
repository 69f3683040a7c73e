// The three things an alarm can do outside the clock: hand a text to the
// shell, suspend the computer, power it off. Nothing here reports a failure;
// the callers ignore the results.
#pragma once

#include <windows.h>

#include <string_view>

#include "alarms/suspend_entry.h"

// The whole UTF-8 text as one file name, no parameters, no quoting added,
// with the file's default action; the shell shows no error window.
void ShellOpen(HWND owner, std::string_view utf8Path);

// GetModuleHandle, else LoadLibrary (kept loaded), then GetProcAddress.
ProcAddress FindLibraryProc(std::string_view libraryName, std::string_view procName);

// SetSuspendState with the three flags; false when it is missing or failed.
// Returns when the system is running again.
bool SuspendMachine(bool hibernate, bool forceCritical, bool disableWakeEvent);

// Enables the shut-down privilege where it can, then ExitWindowsEx(flags);
// the only caller passes EWX_POWEROFF | EWX_FORCE.
bool ShutDownMachine(UINT flags);
