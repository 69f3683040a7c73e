// The three things an alarm can do outside the clock: hand a text to the
// shell, suspend the computer, power it off. Only a failed open is acted on
// by its callers; the power actions' results are ignored.
#pragma once

#include <windows.h>

#include <string_view>

#include "alarms/suspend_entry.h"

// The whole UTF-8 text as one file name, no parameters, no quoting added,
// with the file's default action; the shell shows no error window. False
// when the shell could not open it (missing, no program for its type). May
// take as long as a network's time-out, so ShellOpener calls it on a thread
// of its own.
bool ShellOpen(HWND owner, std::string_view utf8Path);

// The system library's function, as SystemFunction finds it.
ProcAddress FindLibraryProc(std::string_view libraryName, std::string_view procName);

// SetSuspendState with the three flags; false when it is missing or failed.
// Returns when the system is running again.
bool SuspendMachine(bool hibernate, bool forceCritical, bool disableWakeEvent);

// Enables the shut-down privilege where it can, then ExitWindowsEx(flags);
// the only caller passes EWX_POWEROFF | EWX_FORCE.
bool ShutDownMachine(UINT flags);
