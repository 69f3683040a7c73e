// The threads an alarm's shell opens run on, and a bounded wait for them:
// each ring's opens go to a detached thread of their own, so a slow open
// stops neither the tick nor the other alarm, yet a power action of the
// same tick can wait until they have been made.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "platform/pump_wait.h"

class OpenThreads {
public:
    // Runs work on a new detached thread and returns at once; when no
    // thread can be had, runs it here. The thread shares nothing with the
    // caller but a count, so work still running at exit neither holds the
    // exit up nor outlives anything it uses.
    void Start(std::function<void()> work);

    // Waits in PumpWait(10) steps, so window messages keep flowing, until
    // all work started so far has ended. Gives up after boundMilliseconds
    // (an open may hang as long as a network's time-out) or once the
    // program is ending. True when everything had ended.
    bool WaitForAll(unsigned boundMilliseconds, MessagePump& pump);

private:
    std::shared_ptr<std::atomic<int>> running_ = std::make_shared<std::atomic<int>>(0);
};
