// The two power actions of an alarm: suspend the computer, power it off.
// Their results are ignored by their callers.
#pragma once

#include <windows.h>

#include <string_view>

#include "alarms/suspend_entry.h"

// The system library's function, as SystemFunction finds it.
ProcAddress FindLibraryProc(std::string_view libraryName, std::string_view procName);

// SetSuspendState with the three flags; false when it is missing or failed.
// Returns when the system is running again.
bool SuspendMachine(bool hibernate, bool forceCritical, bool disableWakeEvent);

// Enables the shut-down privilege where it can, then ExitWindowsEx(flags);
// the only caller passes EWX_POWEROFF | EWX_FORCE.
bool ShutDownMachine(UINT flags);
