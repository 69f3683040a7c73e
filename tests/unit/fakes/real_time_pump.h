// A message pump on the real monotonic clock whose waits really sleep, for
// waits on work that other threads do in real time. It has no messages;
// it counts the dispatches a wait makes.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/pump_wait.h"

class RealTimePump : public MessagePump {
public:
    void DispatchPending() override { ++dispatches; }
    uint64_t MonotonicMilliseconds() override {
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
    }
    void WaitForMessage(uint64_t milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<uint64_t>(milliseconds, 5)));
    }
    bool Ending() override { return false; }

    std::atomic<int> dispatches = 0;
};
