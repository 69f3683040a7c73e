// The Win32 side of PumpWait: dispatch, a monotonic clock, and a wait that
// wakes on the next message.
#pragma once

#include "platform/pump_wait.h"

class WindowsMessagePump : public MessagePump {
public:
    void DispatchPending() override;
    uint64_t MonotonicMilliseconds() override;
    void WaitForMessage(uint64_t milliseconds) override;
    bool Ending() override;
};
