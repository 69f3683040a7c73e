// The probe's reading of a shell shortcut (.lnk), as the Start menu reads it.
#pragma once

// Prints the target, arguments, working folder and icon (file and index) of
// the shortcut, tab-separated. Nonzero when the shell cannot read it.
int PrintShortcut(const wchar_t* file);
