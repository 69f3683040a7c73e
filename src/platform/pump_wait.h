// Waiting while the window messages keep flowing, timed on a clock that
// does not jump at midnight or when the user sets the time.
#pragma once

#include <cstdint>

class MessagePump {
public:
    virtual ~MessagePump() = default;
    // Dispatches every waiting window message.
    virtual void DispatchPending() = 0;
    // Milliseconds on a monotonic clock.
    virtual uint64_t MonotonicMilliseconds() = 0;
    // Returns when a message arrives or the time is up, whichever is first,
    // so the wait costs no processor time yet delays no message.
    virtual void WaitForMessage(uint64_t milliseconds) = 0;
    // The program is ending: nothing will be dispatched any more.
    virtual bool Ending() = 0;
};

// Dispatches at least once, also for 0, then until the time has passed.
void PumpWait(unsigned milliseconds, MessagePump& pump);
