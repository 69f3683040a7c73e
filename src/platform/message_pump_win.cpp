/*
 * Adapts the thread's message queue and the performance counter to the interface that PumpWait
 * drives.
 */
#include "platform/message_pump_win.h"

#include <windows.h>

#include "platform/message_loop_win.h"

void WindowsMessagePump::DispatchPending() { ProcessMessages(); }

uint64_t WindowsMessagePump::MonotonicMilliseconds() {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    // Whole seconds and the remainder are scaled apart, so the full count is never multiplied by
    // 1000 and cannot overflow that way. At 10,000,000 ticks a second, 25,000,000 gives 2000 + 500
    // = 2500.
    return static_cast<uint64_t>(now.QuadPart / frequency * 1000 + now.QuadPart % frequency * 1000 / frequency);
}

void WindowsMessagePump::WaitForMessage(uint64_t milliseconds) {
    // MWMO_INPUTAVAILABLE also returns for input that an earlier peek saw but left in the queue;
    // without it the wait could sleep on.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
}

bool WindowsMessagePump::Ending() { return ApplicationTerminated(); }
