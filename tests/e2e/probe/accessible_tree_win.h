// The probe's screen-reader view of a window: its accessible object as
// another process reaches it through AccessibleObjectFromWindow.
#pragma once

#include <windows.h>

// One line for the window's client object (child 0) and one for each
// child: id, role, name, states, value, default action, place on the
// screen, tab-separated; then "focus" and the focused child's id (or
// "none"). Nonzero when the window has no accessible object.
int PrintAccessibleTree(HWND window);

// Runs the default action of the window's child (0: the window itself).
int DoAccessibleAction(HWND window, long child);

// Gives the window's child the keyboard focus, as a screen reader does.
int TakeAccessibleFocus(HWND window, long child);

// Prints each focus, state-change and alert event of the window's process
// ("focus HWND CHILD", "state ...", "alert ...") for the given seconds;
// "watching" once the hook is set.
int PrintAccessibleEvents(HWND window, int seconds);
