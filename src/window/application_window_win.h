// A hidden window that owns the clock window and the frame window: the
// program's own stand-in for an application window. The shell gives no
// taskbar button to an owned window (Windows and Wine's taskbar alike), so
// once both are owned the program lives in the notification area only.
#pragma once

#include <windows.h>

// Created on first use, never shown; it lives as long as the process.
HWND ApplicationWindow();

// The window that decides about ending the program. A close request to the
// hidden window (or to another window that is not its own to close) is
// passed on to it: taskkill, an installer's restart manager and some tray
// tools send one to every top-level window of the process, in an order of
// their own.
void PassCloseRequestsTo(HWND window);
// Posts a close request to that window, when there is one.
void RequestApplicationClose();
