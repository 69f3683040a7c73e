// A message pump on a monotonic clock that the test moves: each wait
// advances it by at most `step`, and each dispatch runs what the test put
// in the queue, as a real dispatch runs the handlers of waiting messages.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/pump_wait.h"

class FakeMessagePump : public MessagePump {
public:
    void DispatchPending() override {
        ++dispatches;
        if (onDispatch) onDispatch();
    }
    uint64_t MonotonicMilliseconds() override { return now; }
    bool Ending() override { return ending; }
    void WaitForMessage(uint64_t milliseconds) override {
        ++waits;
        longestWait = std::max(longestWait, milliseconds);
        now += std::min<uint64_t>(milliseconds, step);
    }

    uint64_t now = 0;
    bool ending = false;
    uint64_t step = 3;
    std::function<void()> onDispatch;
    int dispatches = 0;
    int waits = 0;
    uint64_t longestWait = 0;
};
