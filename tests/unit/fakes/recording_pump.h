// A MessagePump on a clock of its own: every wait for a message lasts the
// whole time asked and is written down, so a PumpWait(n) reads "wait n".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/pump_wait.h"

class RecordingPump : public MessagePump {
public:
    explicit RecordingPump(std::function<void(std::string)> log) : log_(std::move(log)) {}

    void DispatchPending() override {}
    uint64_t MonotonicMilliseconds() override { return now_; }
    void WaitForMessage(uint64_t milliseconds) override {
        now_ += milliseconds;
        log_("wait " + std::to_string(milliseconds));
        if (duringWait) duringWait();
    }

    // Runs after each wait: what the messages dispatched meanwhile would do.
    std::function<void()> duringWait;

private:
    std::function<void(std::string)> log_;
    uint64_t now_ = 0;
};
