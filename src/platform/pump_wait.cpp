/*
 * Alternates dispatching and sleeping until the time is up; time spent in handlers counts too.
 */
#include "platform/pump_wait.h"

void PumpWait(unsigned milliseconds, MessagePump& pump) {
    const uint64_t start = pump.MonotonicMilliseconds();
    for (;;) {
        pump.DispatchPending();
        const uint64_t elapsed = pump.MonotonicMilliseconds() - start;
        if (elapsed >= milliseconds) return;
        // The return above keeps the difference positive: with 30 of 100 ms gone, it waits at most
        // 70.
        pump.WaitForMessage(milliseconds - elapsed);
    }
}
