// The probe's reading of a shell shortcut (.lnk), as the Start menu reads it.
#pragma once

// Prints the target, arguments, working folder and icon (file and index) of
// the shortcut, tab-separated. Nonzero when the shell cannot read it.
int PrintShortcut(const wchar_t* file);

// Writes the small icon the shell shows for the file as a top-down 32-bit
// BMP, drawn over white. Nonzero when the shell has none.
int WriteSmallShellIcon(const wchar_t* file, const wchar_t* picture);
