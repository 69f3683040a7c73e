// A hidden window that owns the clock window and the frame window: the
// program's own stand-in for an application window. The shell gives no
// taskbar button to an owned window (Windows and Wine's taskbar alike), so
// once both are owned the program lives in the notification area only.
#pragma once

#include <windows.h>

// Created on first use, never shown; it lives as long as the process.
HWND ApplicationWindow();
