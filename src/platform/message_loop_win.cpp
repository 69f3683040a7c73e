/*
 * Pumps the thread's messages, either until none is waiting or until the program ends. Both loops
 * test one shared flag before fetching another message, so a handler that calls
 * TerminateApplication stops even a nested loop once it returns.
 */
#include "platform/message_loop_win.h"

#include <windows.h>

namespace {
bool terminated = false;
}

void TerminateApplication() {
    terminated = true;
    PostQuitMessage(0);
}

bool ApplicationTerminated() { return terminated; }

void ProcessMessages() {
    MSG message;
    while (!terminated && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // The peek has already removed WM_QUIT, so an outer GetMessageW would not see it; the flag
        // carries the end to RunMessageLoop.
        if (message.message == WM_QUIT) {
            terminated = true;
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void ShowPaintedPixels() {
    GdiFlush();
    MSG message;
    // A range no message uses: the look always finds nothing.
    PeekMessageW(&message, nullptr, WM_APP + 0x3FFF, WM_APP + 0x3FFF, PM_NOREMOVE);
}

void RunMessageLoop() {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 on an error; both end the loop.
    while (!terminated && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
