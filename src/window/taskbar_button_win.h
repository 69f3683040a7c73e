// The program's taskbar button goes at the first tick: from then on the
// clock lives in the notification area only.
#pragma once

#include <windows.h>

// Gives the window the hidden application window as its owner, which keeps
// the shell from ever giving it a button again, and has the shell drop the
// button it has now. The window stays as it is: no hiding, no flicker.
void RemoveTaskbarButton(HWND window);
