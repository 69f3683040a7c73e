// A fake message pump whose every wait lasts the whole time asked and is
// written down, so a PumpWait(n) reads "wait n" among the other calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "fakes/fake_message_pump.h"

class RecordingPump : public FakeMessagePump {
public:
    explicit RecordingPump(std::function<void(std::string)> log) : log_(std::move(log)) { step = UINT64_MAX; }

    void WaitForMessage(uint64_t milliseconds) override {
        FakeMessagePump::WaitForMessage(milliseconds);
        log_("wait " + std::to_string(milliseconds));
        if (duringWait) duringWait();
    }

    // Runs after each wait: what the messages dispatched meanwhile would do.
    std::function<void()> duringWait;

private:
    std::function<void(std::string)> log_;
};
